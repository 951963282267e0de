#pragma once

#include "engine/core/ref.h"
#include "engine/data/value_parse.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

struct BuildContext;

/// How scene files create a component type and set its fields. Fields come from one Boost.Describe line in
/// the class; a field that points at a component (`Button* _buyButton`, or `Ref<Button>`) is a reference,
/// bound after the template is built to the node whose id is the field's name without its underscore
/// ("buyButton"), unless the element names another id in an attribute of that name.
struct ComponentType {
    std::string name;
    std::function<Component&(Node&)> add;
    /// Sets a plain field from an attribute. Returns false with a reason when the attribute is unknown or its
    /// text does not fit the field.
    std::function<bool(Component&, std::string_view key, std::string_view value, BuildContext&,
                       std::string& error)>
        setAttribute;
    /// Binds every reference field; `find` gives the node for an id (or null).
    std::function<bool(Component&, const std::function<Node*(std::string_view)>& find,
                       const std::function<std::string_view(std::string_view field)>& idFor,
                       std::string& error)>
        bindReferences;
    std::function<void(Component&, const Container&)> inject;
    /// Binds a component of this type in a container under its own type (a scene object bound by reference).
    std::function<void(Component&, Container&)> bindInstance;
    std::type_index type = typeid(void);
};

/// Every component type that scene files may name. Types register themselves from their own .cpp with
/// VELORIA_COMPONENT(Type), so adding a component touches no central list.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <class T>
    bool Register(std::string name);

    [[nodiscard]] const ComponentType* Find(std::string_view name) const;
    /// The registered type of a component, by its class; null for an unregistered class.
    [[nodiscard]] const ComponentType* Find(const Component& component) const;
    [[nodiscard]] std::vector<std::string> Names() const;

private:
    std::unordered_map<std::string, ComponentType> _types;
};

namespace detail {

inline std::string_view FieldKey(std::string_view member) {
    return member.starts_with('_') ? member.substr(1) : member;
}

template <class T>
struct ReferenceTarget {
    using Type = void;
};
template <class T>
    requires std::is_base_of_v<Component, T>
struct ReferenceTarget<T*> {
    using Type = T;
};
template <class T>
struct ReferenceTarget<Ref<T>> {
    using Type = T;
};

template <class M>
constexpr bool IsReference = !std::is_void_v<typename ReferenceTarget<M>::Type>;

/// Parses an attribute into a plain field, or uses the component's own `SetAttribute` hook first.
template <class T>
bool SetDescribedField(T& object, std::string_view key, std::string_view value, std::string& error) {
    bool found = false, ok = false;
    using Members = boost::describe::describe_members<T, boost::describe::mod_any_access |
                                                             boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        if (found || FieldKey(member.name) != key) return;
        found = true;
        using M = std::remove_cvref_t<decltype(object.*member.pointer)>;
        if constexpr (IsReference<M>) {
            ok = true;  // an id for the reference: read when references are bound
        } else {
            if (auto parsed = ParseValue<M>(value)) {
                object.*member.pointer = std::move(*parsed);
                ok = true;
            } else {
                error = "\"" + std::string(value) + "\" does not fit " + std::string(key);
            }
        }
    });
    if (!found) error = "no attribute " + std::string(key);
    return ok;
}

template <class T>
bool BindDescribedReferences(T& object, const std::function<Node*(std::string_view)>& find,
                             const std::function<std::string_view(std::string_view)>& idFor,
                             std::string& error) {
    bool ok = true;
    using Members = boost::describe::describe_members<T, boost::describe::mod_any_access |
                                                             boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        using M = std::remove_cvref_t<decltype(object.*member.pointer)>;
        if constexpr (IsReference<M>) {
            using Target = typename ReferenceTarget<M>::Type;
            const std::string_view id = idFor(FieldKey(member.name));
            if (id.empty()) return;  // set to nothing on purpose
            Node* node = find(id);
            Target* target = node ? node->GetComponent<Target>() : nullptr;
            if (!target) {
                if (ok)
                    error = "no node \"" + std::string(id) + "\" with the component for " +
                            std::string(FieldKey(member.name));
                ok = false;
                return;
            }
            object.*member.pointer = M(target);
        }
    });
    return ok;
}

template <class T>
concept HasAttributeHook = requires(T& t, std::string_view s, BuildContext& c, std::string& e) {
    { t.SetAttribute(s, s, c, e) } -> std::same_as<bool>;
};

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

}  // namespace detail

template <class T>
bool ComponentRegistry::Register(std::string name) {
    ComponentType type;
    type.name = name;
    type.add = [](Node& node) -> Component& { return node.AddComponent<T>(); };
    type.setAttribute = [](Component& component, std::string_view key, std::string_view value,
                           BuildContext& context, std::string& error) {
        auto& object = static_cast<T&>(component);
        if constexpr (detail::HasAttributeHook<T>) {
            if (object.SetAttribute(key, value, context, error)) return true;
            if (!error.empty()) return false;
        }
        if constexpr (detail::Described<T>) {
            return detail::SetDescribedField(object, key, value, error);
        } else {
            error = "no attribute " + std::string(key);
            return false;
        }
    };
    type.bindReferences = [](Component& component, const std::function<Node*(std::string_view)>& find,
                             const std::function<std::string_view(std::string_view)>& idFor,
                             std::string& error) {
        if constexpr (detail::Described<T>) {
            return detail::BindDescribedReferences(static_cast<T&>(component), find, idFor, error);
        } else {
            return true;
        }
    };
    type.inject = [](Component& component, const Container& container) {
        container.Inject(static_cast<T&>(component));
    };
    type.bindInstance = [](Component& component, Container& container) {
        container.Bind<T>().FromInstance(static_cast<T&>(component));
    };
    type.type = typeid(T);
    _types.emplace(std::move(name), std::move(type));
    return true;
}

}  // namespace engine

/// Registers a component type for scene files under its class name.
#define VELORIA_COMPONENT(Type)                                    \
    [[maybe_unused]] static const bool veloria_registered_##Type = \
        ::engine::ComponentRegistry::Instance().Register<Type>(#Type)
