#pragma once

#include "game/salon/equipment/construction_config.h"
#include "game/salon/equipment/equipment_configs.h"
#include "game/salon/equipment/equipment_prefabs_container.h"
#include "game/salon/equipment/skin_configs.h"

#include <filesystem>
#include <string>

namespace veloria {

/// The equipment's design data as one bundle: the catalogue, the construction entries, the view templates
/// and the skin assets their looks come from. Balance snapshots may change the first two before the salon
/// is built; the templates are read once and never replaced, as models keep pointers to their looks.
struct EquipmentDesign {
    EquipmentsConfigs Configs;
    ConstructionConfig Construction;
    EquipmentPrefabsContainer Prefabs;
    SkinConfigLibrary Skins;

    /// Reads EquipmentsConfigs.json, ConstructionConfig.json, EquipmentPrefabsContainer.json and the skins/
    /// folder of the design folder. False, with every problem in `error`, when any part is missing or does
    /// not fit; what could be read is kept.
    bool Load(const std::filesystem::path& designFolder, std::string* error = nullptr);
};

}  // namespace veloria
