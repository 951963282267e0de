/*
 * Scans the whole table on each call, so entries need no order by level and an empty table gives
 * empty results.
 */
#include "game/startup/design/equipment_resolver.h"

#include <algorithm>

namespace veloria {

std::vector<std::string> EquipmentResolver::GetAvailableEquipmentForCurrentLevel(
    std::int32_t level, const std::set<std::string>& leaveOut) const {
    std::vector<std::string> names;
    for (const auto& entry : _listOfEquipment) {
        // With a repeated name, one entry within `level` is enough to list it, at the place of the
        // first entry that qualifies.
        if (entry.LevelRequire > level || leaveOut.contains(entry.EquipmentName)) continue;
        if (std::find(names.begin(), names.end(), entry.EquipmentName) == names.end()) {
            names.push_back(entry.EquipmentName);
        }
    }
    return names;
}

std::string EquipmentResolver::GetAvailableEquipmentLVL(const std::string& name) const {
    for (auto it = _listOfEquipment.rbegin(); it != _listOfEquipment.rend(); ++it) {
        // Widened before adding 1, so that even INT32_MAX cannot overflow; a stored 4 is shown as
        // "5".
        if (it->EquipmentName == name) return std::to_string(static_cast<std::int64_t>(it->LevelRequire) + 1);
    }
    return {};
}

}  // namespace veloria
