/*
 * Turns Boost.Describe metadata into per-type tables of type-erased callables that are looked up
 * at run time by std::type_index. Register walks the described members of T in four passes
 * (instance fields, static fields, instance methods, static methods), wraps each usable one in
 * lambdas that cast an untyped target back to T and convert through ReflectedValue, then hands the
 * finished table to Add. The compile-time helpers between the class and Register decide which
 * methods qualify and how arguments and results cross over. A type must be registered before it is
 * looked up, because Find answers null for an unknown one.
 */
#pragma once

#include "engine/core/process_state.h"
#include "game/framework/reflection/reflected_value.h"

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <vector>

namespace veloria {

/// What the developer panel can reach of one type: its described fields and methods, private ones included.
struct TypeReflection {
    // For an instance field, target must be the address of an object of exactly the registered
    // type, since the lambdas cast it from void without a check. For a static field it is ignored
    // and may be null.
    struct Field {
        std::string name;
        bool isStatic = false;
        bool isPublic = false;
        std::function<ReflectedValue(const void* target)> get;
        std::function<void(void* target, const ReflectedValue& value)> set;
    };
    struct Method {
        std::string name;
        bool isStatic = false;
        bool isPublic = false;
        std::function<ReflectedValue(void* target, std::span<const ReflectedValue> arguments)> invoke;
    };

    std::string name;
    // Direct bases alone, whatever their access; more distant ancestors are reached through the
    // bases' own tables.
    std::vector<std::type_index> bases;
    std::vector<Field> fields;
    std::vector<Method> methods;
};

/// The tables of every type registered for reflection, so that a target is read by its actual type. A type
/// describes its members with Boost.Describe (private ones too) and registers once:
///     ReflectionRegistry::Register<BaffsContainer>("BaffsContainer");
/// Members whose type has no reflected form (references to other objects) are left out of the table.
class ReflectionRegistry {
public:
    template <class T>
    static void Register(std::string name);

    // Null when the type is not registered. The pointer leads into the vector of tables, so
    // registering another type may invalidate it; use it at once rather than keep it.
    [[nodiscard]] static const TypeReflection* Find(std::type_index type);
    /// The names of the registered types that derive from `base`, directly or not, in registration order.
    [[nodiscard]] static std::vector<std::string> DerivedTypeNames(std::type_index base);

private:
    // A vector rather than a map, because DerivedTypeNames reports types in the order they were
    // registered.
    struct Tables {
        std::vector<std::pair<std::type_index, TypeReflection>> types;
    };
    static Tables& State() { return engine::Global<Tables>::Get(); }
    static void Add(std::type_index type, TypeReflection reflection);
};

namespace reflection_detail {

// Left undefined on purpose of the specializations below: a pointer form that none of them matches
// stops compilation.
template <class F>
struct MethodTraits;
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...)> {
    using Result = R;
    using Arguments = std::tuple<std::decay_t<A>...>;
};
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {};
template <class R, class... A>
struct MethodTraits<R (*)(A...)> {
    using Result = R;
    using Arguments = std::tuple<std::decay_t<A>...>;
};

// Checks the count before it converts anything, then unpacks the span by index. For parameters
// (int, bool) the span must hold two values, an int32 and then a bool; an int64 in the first place
// throws, because FromReflected does not convert between kinds.
template <class Arguments, class Call>
ReflectedValue CallWith(std::span<const ReflectedValue> arguments, Call call) {
    constexpr std::size_t count = std::tuple_size_v<Arguments>;
    if (arguments.size() != count)
        throw ReflectionError("The method takes " + std::to_string(count) + " arguments");
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return call(FromReflected<std::tuple_element_t<I, Arguments>>(arguments[I])...);
    }(std::make_index_sequence<count>());
}

// A void call cannot be passed to ToReflected, so it runs on its own and yields the empty
// alternative, which is the variant's default state.
template <class Result, class Call>
ReflectedValue ResultOf(Call call) {
    if constexpr (std::is_void_v<Result>) {
        call();
        return {};
    } else {
        return ToReflected(call());
    }
}

// True when the result is void or reflectable and each decayed parameter is reflectable. A const
// std::string& parameter therefore counts as std::string, and a method without parameters is
// judged by its result, as the fold over an empty pack is true.
template <class F>
constexpr bool kReflectableMethod = [] {
    using Traits = MethodTraits<F>;
    using Result = std::decay_t<typename Traits::Result>;
    bool ok = std::is_void_v<Result> || Reflectable<Result>;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ok = ok && (Reflectable<std::tuple_element_t<I, typename Traits::Arguments>> && ...);
    }(std::make_index_sequence<std::tuple_size_v<typename Traits::Arguments>>());
    return ok;
}();

template <class T, unsigned Modifiers, class Visit>
void ForEachMember(Visit visit) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, Modifiers>>(visit);
}

}  // namespace reflection_detail

template <class T>
void ReflectionRegistry::Register(std::string name) {
    namespace bd = boost::describe;
    using namespace reflection_detail;
    TypeReflection table;
    table.name = std::move(name);
    boost::mp11::mp_for_each<bd::describe_bases<T, bd::mod_any_access>>(
        [&](auto base) { table.bases.emplace_back(typeid(typename decltype(base)::type)); });

    // Inherited members are not requested, so the table holds just what T itself describes; a
    // field of a base is found in the base's table, not here.
    ForEachMember<T, bd::mod_any_access>([&](auto member) {
        using Pointer = std::remove_cv_t<decltype(decltype(member)::pointer)>;
        using Field = std::remove_cvref_t<decltype(std::declval<T&>().*member.pointer)>;
        // Const fields are skipped as well, because the set lambda assigns to the member and would
        // not compile for them.
        if constexpr (Reflectable<Field> &&
                      !std::is_const_v<
                          std::remove_reference_t<decltype(std::declval<T&>().*member.pointer)>>) {
            // Being constexpr, the pointer is usable in the lambdas without a capture.
            constexpr Pointer pointer = decltype(member)::pointer;
            table.fields.push_back(
                {member.name, false, (member.modifiers & bd::mod_public) != 0,
                 [](const void* target) { return ToReflected(static_cast<const T*>(target)->*pointer); },
                 [](void* target, const ReflectedValue& value) {
                     // The conversion throws before the assignment, so a value of the wrong kind
                     // leaves the field as it was.
                     static_cast<T*>(target)->*pointer = FromReflected<Field>(value);
                 }});
        }
    });
    ForEachMember<T, bd::mod_any_access | bd::mod_static>([&](auto member) {
        using Field = std::remove_cvref_t<decltype(*member.pointer)>;
        if constexpr (Reflectable<Field> &&
                      !std::is_const_v<std::remove_reference_t<decltype(*member.pointer)>>) {
            constexpr auto pointer = decltype(member)::pointer;
            table.fields.push_back(
                {member.name, true, (member.modifiers & bd::mod_public) != 0,
                 [](const void*) { return ToReflected(*pointer); },
                 [](void*, const ReflectedValue& value) { *pointer = FromReflected<Field>(value); }});
        }
    });
    ForEachMember<T, bd::mod_any_access | bd::mod_function>([&](auto member) {
        using Pointer = std::remove_cv_t<decltype(decltype(member)::pointer)>;
        // The test must be if constexpr: for a method that fails it, the conversions in the body
        // would not compile.
        if constexpr (kReflectableMethod<Pointer>) {
            constexpr Pointer pointer = decltype(member)::pointer;
            using Traits = MethodTraits<Pointer>;
            table.methods.push_back({member.name, false, (member.modifiers & bd::mod_public) != 0,
                                     [](void* target, std::span<const ReflectedValue> arguments) {
                                         // The converted arguments live as the lambda's own copies
                                         // and are passed on as lvalues. A method that takes a
                                         // non-const reference changes that copy, and the caller's
                                         // span stays untouched.
                                         return CallWith<typename Traits::Arguments>(
                                             arguments, [target](auto... values) {
                                                 return ResultOf<typename Traits::Result>([&] {
                                                     return (static_cast<T*>(target)->*pointer)(values...);
                                                 });
                                             });
                                     }});
        }
    });
    ForEachMember<T, bd::mod_any_access | bd::mod_static | bd::mod_function>([&](auto member) {
        using Pointer = std::remove_cv_t<decltype(decltype(member)::pointer)>;
        if constexpr (kReflectableMethod<Pointer>) {
            constexpr Pointer pointer = decltype(member)::pointer;
            using Traits = MethodTraits<Pointer>;
            table.methods.push_back(
                {member.name, true, (member.modifiers & bd::mod_public) != 0,
                 [](void*, std::span<const ReflectedValue> arguments) {
                     return CallWith<typename Traits::Arguments>(arguments, [](auto... values) {
                         return ResultOf<typename Traits::Result>([&] { return pointer(values...); });
                     });
                 }});
        }
    });
    Add(typeid(T), std::move(table));
}

}  // namespace veloria
