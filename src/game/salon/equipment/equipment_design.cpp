/*
 * Loads four design sources into the bundle, then gives the templates their skins, collecting
 * failures instead of stopping at the first.
 */
#include "game/salon/equipment/equipment_design.h"

#include "game/startup/design/design_asset_file.h"

namespace veloria {

bool EquipmentDesign::Load(const std::filesystem::path& designFolder, std::string* error) {
    bool ok = true;
    const auto note = [&](bool loaded, const std::string& problem) {
        if (loaded) return;
        ok = false;
        // Appends without clearing, so text the caller already had in error stays in front.
        if (error) *error += (error->empty() ? "" : "; ") + problem;
    };
    std::string problem;
    note(LoadDesignAsset(designFolder / "EquipmentsConfigs.json", Configs, &problem), problem);
    problem.clear();
    note(LoadDesignAsset(designFolder / "ConstructionConfig.json", Construction, &problem), problem);
    problem.clear();
    note(LoadDesignAsset(designFolder / "EquipmentPrefabsContainer.json", Prefabs, &problem), problem);
    problem.clear();
    note(Skins.Load((designFolder / "skins").string(), &problem), problem);
    problem.clear();
    // Must follow both the template and the skin load, since it joins their results; it runs even
    // if one of them failed.
    note(Prefabs.ApplySkins(Skins, &problem), problem);
    return ok;
}

}  // namespace veloria
