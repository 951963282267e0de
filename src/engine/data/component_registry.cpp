/*
 * Looks up registered component types by name or by class; the returned pointers refer to entries
 * inside the map and stay valid as more types are added.
 */
#include "engine/data/component_registry.h"

#include <algorithm>

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    // Filled during static initialisation and read-only afterwards: type information, not game state.
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::Find(const Component& component) const {
    const std::type_index type = typeid(component);
    // The map is keyed by name, so finding a class means scanning; an entry for its base class
    // does not match.
    for (const auto& [name, entry] : _types)
        if (entry.type == type) return &entry;
    return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = _types.find(std::string(name));
    return it == _types.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : _types) names.push_back(name);
    // Hash map order is unspecified, so sorting keeps the list stable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
