/*
 * Builds the salon's layout from two design files, the areas first and then the floor plan, and
 * converts each plan slot's textual kind to an EquipmentType. Loading is all or nothing: the first
 * failure returns nullopt.
 */
#include "game/salon/model/salon_layout.h"

#include "game/salon/views/salon_plan.h"
#include "game/startup/design/design_asset_file.h"

#include <boost/describe/enum_from_string.hpp>

namespace veloria {

std::optional<SalonLayout> SalonLayout::Load(const std::filesystem::path& areasFile,
                                             const std::filesystem::path& planFile, std::string* error) {
    SalonAreasConfig areas;
    if (!LoadDesignAsset(areasFile, areas, error)) return std::nullopt;
    const auto text = ReadDesignFile(planFile, error);
    if (!text) return std::nullopt;
    std::string reason;
    const auto plan = SalonPlan::Parse(*text, &reason);
    if (!plan) {
        if (error) *error = planFile.filename().string() + ": " + reason;
        return std::nullopt;
    }
    SalonLayout layout;
    layout.areas = std::move(areas.areas);
    for (const auto& slot : plan->slots) {
        EquipmentType type = EquipmentType::None;
        // The text has to match an enumerator's name exactly, including case. One unknown kind
        // rejects the whole layout, even if earlier slots converted, and the message names the
        // slot.
        if (!boost::describe::enum_from_string(slot.type.c_str(), type)) {
            if (error) *error = planFile.filename().string() + ": slot " + slot.id + " takes no known kind";
            return std::nullopt;
        }
        layout.slots.push_back({slot.area, type, slot.index, slot.allowed});
    }
    return layout;
}

}  // namespace veloria
