#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

/// Called once every binding of a container has been constructed and injected, in binding order.
class Initializable {
public:
    virtual ~Initializable() = default;
    virtual void Initialize() = 0;
};

/// Called when the container that created the object is disposed, newest binding first.
class Disposable {
public:
    virtual ~Disposable() = default;
    virtual void Dispose() = 0;
};

class Container;

/// A dependency resolved on first use, for services that are needed late or that would form a cycle.
template <class T>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(const Container* container) : _container(container) {}
    T& Get() const;
    T* operator->() const { return &Get(); }

private:
    const Container* _container = nullptr;
    mutable T* _value = nullptr;
};

/// A compile-time name for an id-bound dependency: `Inject(Named<Camera, "mainCam"> camera)`.
template <std::size_t N>
struct FixedName {
    char text[N]{};
    constexpr FixedName(const char (&s)[N]) { std::copy_n(s, N, text); }  // NOLINT
    [[nodiscard]] constexpr std::string_view View() const { return {text, N - 1}; }
};

template <class T, FixedName Name>
struct Named {
    T* value = nullptr;
    T* operator->() const { return value; }
    T& operator*() const { return *value; }
};

/// A dependency the service works without: the one form of optional injection. Every use says, beside the
/// parameter, why the service may be absent.
template <class T>
class Optional {
public:
    Optional() = default;
    explicit Optional(T* value) : _value(value) {}
    [[nodiscard]] T* Get() const { return _value; }
    explicit operator bool() const { return _value != nullptr; }
    T* operator->() const { return _value; }
    T& operator*() const { return *_value; }

private:
    T* _value = nullptr;
};

/// The readable name of a type ("veloria::IBillsData").
[[nodiscard]] std::string TypeName(std::type_index type);

class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What an object needs that nothing binds: the object's type and each missing type, all at once.
class MissingBindings : public ResolveError {
public:
    MissingBindings(std::string object, std::vector<std::string> missing);
    [[nodiscard]] const std::string& Object() const { return _object; }
    [[nodiscard]] const std::vector<std::string>& Missing() const { return _missing; }

private:
    std::string _object;
    std::vector<std::string> _missing;
};

/// Wires services. A binding names a concrete type, the contracts (its own type and interfaces) it is found
/// under, and where the instance comes from; `Build` then constructs every eager binding, injects them all
/// and initialises them, in binding order, so cycles need no tricks. A service asks for what it needs with a
/// member
///     void Inject(ISalonContainer& salon, Optional<IFormulasService> formulas,
///                 std::vector<IRewardHandler*> handlers, Lazy<IShop> shop);
/// References are required: an object whose required types are not all bound is not injected, and
/// `MissingBindings` names every one it lacks. `Optional<T>` is for the few dependencies a service does
/// without; vectors take every binding in order (this container's after its parent's). A child container
/// sees its parent's bindings.
class Container {
public:
    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    ~Container() { Dispose(); }
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    template <class T>
    class BindingBuilder;

    /// Starts a binding of T, created by the container (default-constructed) unless `FromInstance` is given.
    template <class T>
    BindingBuilder<T> Bind();

    /// Constructs, injects and initialises every eager binding not yet built. Safe to call again after adding
    /// more bindings. Bindings that lack a required type are left uninjected, and one `ResolveError` then
    /// names every binding and what it lacks.
    void Build();

    /// Calls Dispose on created Disposable services (newest first) and frees what the container owns.
    void Dispose();

    template <class T>
    [[nodiscard]] T& Resolve(std::string_view id = {}) const {
        if (T* found = TryResolve<T>(id)) return *found;
        throw ResolveError("Nothing is bound as " + TypeName(typeid(T)) +
                           (id.empty() ? "" : " with id " + std::string(id)));
    }

    template <class T>
    [[nodiscard]] T* TryResolve(std::string_view id = {}) const {
        for (const Container* c = this; c; c = c->_parent) {
            for (const auto& binding : c->_bindings) {
                if (binding->id == id && binding->Matches(typeid(T)))
                    return static_cast<T*>(c->Instance(*binding, typeid(T)));
            }
        }
        return nullptr;
    }

    /// Whether anything here or in a parent is bound as T, without creating it.
    template <class T>
    [[nodiscard]] bool Binds(std::string_view id = {}) const {
        for (const Container* c = this; c; c = c->_parent) {
            for (const auto& binding : c->_bindings) {
                if (binding->id == id && binding->Matches(typeid(T))) return true;
            }
        }
        return false;
    }

    /// Every binding under T: the parent's first, then this container's, each in binding order.
    template <class T>
    [[nodiscard]] std::vector<T*> ResolveAll() const {
        std::vector<T*> all = _parent ? _parent->ResolveAll<T>() : std::vector<T*>{};
        for (const auto& binding : _bindings) {
            if (binding->Matches(typeid(T))) all.push_back(static_cast<T*>(Instance(*binding, typeid(T))));
        }
        return all;
    }

    /// Calls `object.Inject(...)` with resolved arguments, if it has one; extra arguments fill parameters of
    /// their own types first. Throws `MissingBindings`, without calling it, when a required type is unbound.
    template <class T, class... Extra>
    void Inject(T& object, Extra&... extra) const;

    /// Creates a T (not bound anywhere), injects it and initialises it.
    template <class T, class... Extra>
    [[nodiscard]] std::unique_ptr<T> Instantiate(Extra&... extra) const {
        auto object = std::make_unique<T>();
        Inject(*object, extra...);
        if constexpr (std::is_base_of_v<Initializable, T>) object->Initialize();
        return object;
    }

    [[nodiscard]] Container* Parent() const { return _parent; }

private:
    struct Binding {
        std::type_index concrete = typeid(void);
        std::vector<std::pair<std::type_index, void* (*)(void*)>> contracts;  // contract and upcast
        std::string id;
        bool eager = true;
        bool fromInstance = false;
        void* instance = nullptr;
        std::shared_ptr<void> owned;
        std::function<std::shared_ptr<void>()> create;
        std::function<void(void*, const Container&)> inject;
        std::function<void(void*)> initialize;
        std::function<void(void*)> dispose;
        enum class Stage { Declared, Constructed, Injected, Initialized } stage = Stage::Declared;

        [[nodiscard]] bool Matches(std::type_index type) const {
            return std::any_of(contracts.begin(), contracts.end(),
                               [&](const auto& c) { return c.first == type; });
        }
        [[nodiscard]] void* Cast(std::type_index type) const {
            for (const auto& [contract, upcast] : contracts) {
                if (contract == type) return upcast(instance);
            }
            return nullptr;
        }
    };

    void* Instance(Binding& binding, std::type_index as) const;
    void Construct(Binding& binding) const;
    void InjectBinding(Binding& binding) const;

    template <class Arg, class... Extra>
    static decltype(auto) ResolveArgument(const Container& container, std::tuple<Extra*...>& extra);
    /// Adds the name of Arg's type to `missing` when Arg is required and nothing binds it.
    template <class Arg, class... Extra>
    void CheckArgument(std::vector<std::string>& missing) const;
    /// What an object wired before `Build` asks for through `Lazy` and nothing binds yet: a later binding
    /// may still provide it, so `Build` checks it once everything is bound.
    struct DeferredNeed {
        std::string object;
        std::string type;
        std::function<bool(const Container&)> bound;
    };

    Container* _parent;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::vector<Binding*> _created;  // in construction order, for disposal
    bool _building = false;
    bool _built = false;
    mutable std::vector<DeferredNeed> _deferred;
    mutable std::vector<DeferredNeed>
        _pendingLazy;  // the current object's deferred needs, while it is checked
};

template <class T>
class Container::BindingBuilder {
public:
    BindingBuilder(Container& container, Binding& binding) : _container(container), _binding(binding) {}

    /// Also finds the service under each of these interfaces.
    template <class... Interfaces>
    BindingBuilder& As() {
        (Add<Interfaces>(), ...);
        return *this;
    }
    /// Finds it only under the interfaces listed with `As`, not under its own type.
    BindingBuilder& NotAsSelf() {
        std::erase_if(_binding.contracts,
                      [](const auto& c) { return c.first == std::type_index(typeid(T)); });
        return *this;
    }
    BindingBuilder& FromInstance(T& instance) {
        _binding.instance = &instance;
        _binding.fromInstance = true;
        _binding.stage = Binding::Stage::Constructed;
        return *this;
    }
    /// An instance that was wired by hand: Build does not call its `Inject` again.
    BindingBuilder& WithoutInjection() {
        _binding.inject = [](void*, const Container&) {};
        return *this;
    }
    /// Created on first resolve instead of by Build.
    BindingBuilder& Lazily() {
        _binding.eager = false;
        return *this;
    }
    BindingBuilder& WithId(std::string id) {
        _binding.id = std::move(id);
        return *this;
    }
    /// Creates the instance with a factory instead of default construction.
    BindingBuilder& FromFactory(std::function<std::unique_ptr<T>()> factory) {
        _binding.create = [factory] {
            return std::shared_ptr<void>(factory().release(), [](void* p) { delete static_cast<T*>(p); });
        };
        return *this;
    }

private:
    template <class I>
    void Add() {
        static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>,
                      "a service is bound only as what it is");
        _binding.contracts.emplace_back(typeid(I),
                                        [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); });
    }
    Container& _container;
    Binding& _binding;
};

// ---- templates
// ---------------------------------------------------------------------------------------------

namespace detail {

template <class T>
struct InjectSignature;
template <class C, class R, class... Args>
struct InjectSignature<R (C::*)(Args...)> {
    using Arguments = std::tuple<Args...>;
};

template <class T>
concept HasInject = requires { &T::Inject; };

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T*>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsLazy : std::false_type {};
template <class T>
struct IsLazy<Lazy<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<Optional<T>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsNamed : std::false_type {};
template <class T, FixedName N>
struct IsNamed<Named<T, N>> : std::true_type {
    using Element = T;
    static constexpr auto name = N;
};

template <class Wanted, class... Extra>
constexpr bool ExtraProvides() {
    return (std::is_same_v<std::remove_cvref_t<Wanted>, Extra> || ...);
}

}  // namespace detail

template <class T>
Container::BindingBuilder<T> Container::Bind() {
    auto binding = std::make_unique<Binding>();
    binding->concrete = typeid(T);
    binding->contracts.emplace_back(typeid(T), [](void* p) { return p; });
    if constexpr (std::is_default_constructible_v<T>) {
        binding->create = [] {
            return std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        };
    }
    binding->inject = [](void* p, const Container& container) { container.Inject(*static_cast<T*>(p)); };
    if constexpr (std::is_base_of_v<Initializable, T>) {
        binding->initialize = [](void* p) { static_cast<T*>(p)->Initialize(); };
    }
    if constexpr (std::is_base_of_v<Disposable, T>) {
        binding->dispose = [](void* p) { static_cast<T*>(p)->Dispose(); };
    }
    Binding& ref = *binding;
    _bindings.push_back(std::move(binding));
    return BindingBuilder<T>(*this, ref);
}

template <class Arg, class... Extra>
decltype(auto) Container::ResolveArgument(const Container& container, std::tuple<Extra*...>& extra) {
    using Plain = std::remove_cvref_t<Arg>;
    if constexpr (detail::ExtraProvides<Plain, Extra...>()) {
        return static_cast<Arg>(*std::get<Plain*>(extra));
    } else if constexpr (detail::IsOptional<Plain>::value) {
        return Plain(container.TryResolve<typename detail::IsOptional<Plain>::Element>());
    } else if constexpr (std::is_pointer_v<Plain>) {
        return container.TryResolve<std::remove_pointer_t<Plain>>();
    } else if constexpr (detail::IsVector<Plain>::value) {
        return container.ResolveAll<typename detail::IsVector<Plain>::Element>();
    } else if constexpr (detail::IsLazy<Plain>::value) {
        return Plain(&container);
    } else if constexpr (detail::IsNamed<Plain>::value) {
        using Element = typename detail::IsNamed<Plain>::Element;
        return Plain{&container.Resolve<Element>(detail::IsNamed<Plain>::name.View())};
    } else {
        static_assert(std::is_lvalue_reference_v<Arg>,
                      "inject services by reference, pointer, vector, Lazy or Named");
        return static_cast<Arg>(container.Resolve<Plain>());
    }
}

template <class Arg, class... Extra>
void Container::CheckArgument(std::vector<std::string>& missing) const {
    using Plain = std::remove_cvref_t<Arg>;
    if constexpr (detail::ExtraProvides<Plain, Extra...>()) {
        return;
    } else if constexpr (detail::IsNamed<Plain>::value) {
        using Element = typename detail::IsNamed<Plain>::Element;
        constexpr auto name = detail::IsNamed<Plain>::name;
        if (!Binds<Element>(name.View()))
            missing.push_back(TypeName(typeid(Element)) + " with id " + std::string(name.View()));
    } else if constexpr (detail::IsLazy<Plain>::value) {
        using Element = typename detail::IsLazy<Plain>::Element;
        if (Binds<Element>()) return;
        if (_building || _built)
            missing.push_back(TypeName(typeid(Element)));
        else
            _pendingLazy.push_back(
                {{}, TypeName(typeid(Element)), [](const Container& c) { return c.Binds<Element>(); }});
    } else if constexpr (std::is_lvalue_reference_v<Arg> && !detail::IsVector<Plain>::value &&
                         !detail::IsOptional<Plain>::value) {
        if (!Binds<Plain>()) missing.push_back(TypeName(typeid(Plain)));
    }
}

template <class T, class... Extra>
void Container::Inject(T& object, Extra&... extra) const {
    if constexpr (detail::HasInject<T>) {
        using Arguments = typename detail::InjectSignature<decltype(&T::Inject)>::Arguments;
        std::vector<std::string> missing;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (CheckArgument<std::tuple_element_t<I, Arguments>, Extra...>(missing), ...);
        }(std::make_index_sequence<std::tuple_size_v<Arguments>>());
        std::vector<DeferredNeed> pending = std::move(_pendingLazy);
        _pendingLazy.clear();
        if (!missing.empty()) throw MissingBindings(TypeName(typeid(T)), std::move(missing));
        for (DeferredNeed& need : pending) {
            need.object = TypeName(typeid(T));
            _deferred.push_back(std::move(need));
        }
        std::tuple<Extra*...> provided{&extra...};
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            object.Inject(ResolveArgument<std::tuple_element_t<I, Arguments>>(*this, provided)...);
        }(std::make_index_sequence<std::tuple_size_v<Arguments>>());
    }
}

template <class T>
T& Lazy<T>::Get() const {
    if (!_value) _value = &_container->Resolve<T>();
    return *_value;
}

}  // namespace engine
