#pragma once

#include "game/salon/model/area_settings.h"
#include "game/salon/model/equipment_slot.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace veloria {

/// The salon as designed: its areas in their fixed order and the places of its floor plan.
struct SalonLayout {
    std::vector<AreaSettings> areas;
    std::vector<SlotLayout> slots;

    /// Reads the areas' design file and the slots of the floor plan; nothing, with the reason, when either
    /// cannot be read.
    static std::optional<SalonLayout> Load(const std::filesystem::path& areasFile,
                                           const std::filesystem::path& planFile, std::string* error);
};

}  // namespace veloria
