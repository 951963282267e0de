/*
 * Holds the run-time half of reflection: storing and searching the type tables, and the
 * non-template entry points that work from a type instead of an object. Each access goes from type
 * to table through TableOf, then from name to member through FindField or FindMethod, and finally
 * calls the stored function. Both steps throw ReflectionError when they find nothing, so callers
 * get references and need no null checks.
 */
#include "game/framework/reflection/reflection_util.h"

#include <fmt/format.h>

#include <algorithm>

namespace veloria {

// Registering a type again replaces its table but keeps its place, so the order seen by
// DerivedTypeNames does not change.
void ReflectionRegistry::Add(std::type_index type, TypeReflection reflection) {
    auto& types = State().types;
    const auto it =
        std::find_if(types.begin(), types.end(), [&](const auto& entry) { return entry.first == type; });
    if (it != types.end()) {
        it->second = std::move(reflection);
    } else {
        types.emplace_back(type, std::move(reflection));
    }
}

const TypeReflection* ReflectionRegistry::Find(std::type_index type) {
    for (const auto& [registered, table] : State().types) {
        if (registered == type) return &table;
    }
    return nullptr;
}

std::vector<std::string> ReflectionRegistry::DerivedTypeNames(std::type_index base) {
    // Takes itself as a parameter because a lambda cannot name itself. The climb passes through
    // registered types alone: if Leaf derives from Middle and Middle from Root, Leaf counts as
    // derived from Root only while Middle is registered, though Root itself need not be.
    const auto derives = [&](const TypeReflection& table, auto& self) -> bool {
        for (const auto& direct : table.bases) {
            if (direct == base) return true;
            if (const auto* parent = Find(direct); parent && self(*parent, self)) return true;
        }
        return false;
    };
    std::vector<std::string> names;
    for (const auto& [type, table] : State().types) {
        if (derives(table, derives)) names.push_back(table.name);
    }
    return names;
}

namespace reflection_detail {

const TypeReflection& TableOf(std::type_index type) {
    const auto* table = ReflectionRegistry::Find(type);
    if (!table)
        throw ReflectionError(fmt::format("The type {} is not registered for reflection", type.name()));
    return *table;
}

// A public field is passed over unless publicToo is set, and then the error reads as if the name
// did not exist.
const TypeReflection::Field& FindField(const TypeReflection& table, std::string_view name, bool instance,
                                       bool statics, bool publicToo) {
    for (const auto& field : table.fields) {
        if (field.name != name || (field.isPublic && !publicToo)) continue;
        if ((field.isStatic && statics) || (!field.isStatic && instance)) return field;
    }
    throw ReflectionError(fmt::format("Field with name {} not found in type {}", name, table.name));
}

// Arguments play no part in the choice: among overloads the first one in the table is returned,
// and its own argument check may then throw.
const TypeReflection::Method& FindMethod(const TypeReflection& table, std::string_view name, bool isStatic) {
    for (const auto& method : table.methods) {
        if (method.name == name && !method.isPublic && method.isStatic == isStatic) return method;
    }
    throw ReflectionError(fmt::format("Method with name {} not found in type {}", name, table.name));
}

}  // namespace reflection_detail

void SetFieldValueOnTarget(const std::type_info& type, const ReflectedValue& value,
                           std::string_view fieldName, bool isStatic) {
    const auto& table = reflection_detail::TableOf(type);
    if (!isStatic) {
        throw ReflectionError(
            fmt::format("Field with name {} of type {} needs an instance", fieldName, table.name));
    }
    // A null target is fine here, because with instance set to false the search can return just a
    // static field, whose setter ignores it.
    reflection_detail::FindField(table, fieldName, false, true, false).set(nullptr, value);
}

ReflectedValue InvokeStaticMethod(std::type_index type, std::string_view methodName,
                                  std::span<const ReflectedValue> arguments) {
    const auto& table = reflection_detail::TableOf(type);
    return reflection_detail::FindMethod(table, methodName, true).invoke(nullptr, arguments);
}

std::string GetDerivedTypesAsString(std::type_index base) {
    return fmt::format("{}", fmt::join(ReflectionRegistry::DerivedTypeNames(base), ", "));
}

}  // namespace veloria
