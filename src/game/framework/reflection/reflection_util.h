#pragma once

#include "game/framework/reflection/reflection_registry.h"

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace veloria {

// The developer panel's reach into services without public setters. Targets are looked up by their actual
// type, which must be registered (`ReflectionRegistry::Register`). As the panel expects, reading and writing
// fields and calling methods find only non-public members, and static fields only when asked; a member that
// is not there, or a value of the wrong kind, throws `ReflectionError`.

namespace reflection_detail {

const TypeReflection& TableOf(std::type_index type);
const TypeReflection::Field& FindField(const TypeReflection& table, std::string_view name, bool instance,
                                       bool statics, bool publicToo);
const TypeReflection::Method& FindMethod(const TypeReflection& table, std::string_view name, bool isStatic);

/// The address of the whole object, which the table of its actual type expects.
template <class T>
void* MostDerived(T& target) {
    if constexpr (std::is_polymorphic_v<T>) {
        return const_cast<void*>(dynamic_cast<const void*>(&target));
    } else {
        return const_cast<void*>(static_cast<const void*>(&target));
    }
}

}  // namespace reflection_detail

/// Whether the target's type has a field of that name, public or not, instance or static; false for no
/// target.
template <class T>
[[nodiscard]] bool DoesFieldExist(const T* target, std::string_view fieldName) {
    if (!target) return false;
    const auto* table = ReflectionRegistry::Find(typeid(*target));
    if (!table) return false;
    for (const auto& field : table->fields) {
        if (field.name == fieldName) return true;
    }
    return false;
}

template <class T>
[[nodiscard]] ReflectedValue GetFieldValueFromTarget(const T& target, std::string_view fieldName,
                                                     bool isStatic = false) {
    const auto& table = reflection_detail::TableOf(typeid(target));
    return reflection_detail::FindField(table, fieldName, true, isStatic, false)
        .get(reflection_detail::MostDerived(target));
}

/// The field's value as an R (bool, a number, an enumeration or a text).
template <class R, class T>
[[nodiscard]] R GetFieldValueFromTarget(const T& target, std::string_view fieldName, bool isStatic = false) {
    return FromReflected<R>(GetFieldValueFromTarget(target, fieldName, isStatic));
}

template <class T>
void SetFieldValueOnTarget(T& target, const ReflectedValue& value, std::string_view fieldName,
                           bool isStatic = false) {
    const auto& table = reflection_detail::TableOf(typeid(target));
    reflection_detail::FindField(table, fieldName, true, isStatic, false)
        .set(reflection_detail::MostDerived(target), value);
}

/// Writes a non-public static field of a registered type. An instance field cannot be written without an
/// instance, so `isStatic` false throws.
void SetFieldValueOnTarget(const std::type_info& type, const ReflectedValue& value,
                           std::string_view fieldName, bool isStatic = true);

template <class T>
ReflectedValue InvokeMethod(T& target, std::string_view methodName,
                            std::span<const ReflectedValue> arguments = {}) {
    const auto& table = reflection_detail::TableOf(typeid(target));
    return reflection_detail::FindMethod(table, methodName, false)
        .invoke(reflection_detail::MostDerived(target), arguments);
}

template <class R, class T>
R InvokeMethod(T& target, std::string_view methodName, std::span<const ReflectedValue> arguments = {}) {
    return FromReflected<R>(InvokeMethod(target, methodName, arguments));
}

ReflectedValue InvokeStaticMethod(std::type_index type, std::string_view methodName,
                                  std::span<const ReflectedValue> arguments = {});

/// The names of the registered types derived from `base`, joined by ", ".
[[nodiscard]] std::string GetDerivedTypesAsString(std::type_index base);

}  // namespace veloria
