/*
 * Answers lookups on an equipment look's design data: its skins, named points and allowed places.
 * The searches are linear and the first match wins.
 */
#include "game/salon/equipment/equipment_view_template.h"

#include <algorithm>

namespace veloria {

// The pointers aim into the template's own skin list, so they dangle once SetSkins() replaces it.
std::vector<ISkin*> EquipmentViewTemplate::SkinPointers() {
    std::vector<ISkin*> skins;
    skins.reserve(_skins.size());
    for (Skin& skin : _skins) skins.push_back(&skin);
    return skins;
}

const EquipmentViewPoint* EquipmentViewTemplate::FindPoint(const std::string& name) const {
    const auto found = std::find_if(_points.begin(), _points.end(),
                                    [&](const EquipmentViewPoint& point) { return point._name == name; });
    return found == _points.end() ? nullptr : &*found;
}

bool EquipmentViewTemplate::CanBePlacedAt(const std::string& area) const {
    return std::any_of(_allowedPlaces.begin(), _allowedPlaces.end(),
                       [&](const EquipmentPlace& place) { return place._area == area; });
}

// With places A/0 and B/1, asking for area A and index 1 gives true.
bool EquipmentViewTemplate::CanBePlacedAt(const std::string& area, std::int32_t index) const {
    return CanBePlacedAt(area) &&
           std::any_of(_allowedPlaces.begin(), _allowedPlaces.end(),
                       [&](const EquipmentPlace& place) { return place._index == index; });
}

}  // namespace veloria
