/*
 * Runs a whole balance import between the design folder and the sheets. The assets and the
 * snapshots are loaded into memory first, a BalanceParser then overwrites their fields from the
 * pages, and the results go back to files of the same names. The handles are the link between the
 * steps: the parser finds its targets through them, and their field text before and after the run
 * shows which assets changed. File output starts after the parser has succeeded, so a failed load
 * or parse leaves the folder as it was.
 */
#include "game/devtools/balance/balance_import.h"

#include "engine/data/json_describe.h"
#include "game/boosts/buffs/baffs_handler.h"
#include "game/devtools/balance/balance_parser.h"
#include "game/framework/balance/balance_snapshots_container.h"
#include "game/framework/balance/design_asset.h"
#include "game/framework/balance/migration_rewards_config.h"
#include "game/salon/equipment/construction_config.h"
#include "game/salon/equipment/equipment_configs.h"
#include "game/salon/equipment/equipment_prefabs_container.h"
#include "game/salon/services/service_data.h"
#include "game/startup/design/areas_costs_handler.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/design/employee_progress_handler.h"
#include "game/startup/design/equipment_prices_handler.h"
#include "game/startup/design/equipment_property_handler.h"
#include "game/startup/design/gd_math_helper.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/formulas/formulas_container.h"
#include "platform/atomic_file.h"

#include <memory>
#include <tuple>
#include <vector>

namespace veloria {

namespace {

// Text that does not parse is returned as it came, without the added line break.
std::string Pretty(std::string_view json) {
    const auto value = engine::ParseJson(json);
    return value ? engine::WriteJson(*value, {.indent = 2}) + "\n" : std::string(json);
}

/// The assets the sheets fill, each loaded from its file when there is one.
struct ImportedAssets {
    FormulasContainer formulas;
    LevelsHandler levels;
    GDMathHelper prices;
    MigrationRewardsConfig migration;
    EmployeeProgressHandler employees;
    EquipmentPropertyHandler properties;
    EquipmentPricesHandler equipmentPrices;
    AreasCostsHandler areaCosts;
    CustomerServicesHandler services;
    SerializedBaffs baffs;
    ConstructionConfig construction;
    EquipmentsConfigs equipment;
    EquipmentPrefabsContainer templates;
    // Filled in the order of Load; ImportBalance pairs them by index with their earlier text.
    std::vector<std::unique_ptr<IDesignAsset>> handles;

    template <class T>
    bool Add(const std::filesystem::path& folder, const std::string& name, T& asset, std::string& error) {
        // The name serves twice: "LevelsHandler" is read from LevelsHandler.json and is also the
        // key under which the parse functions ask for the asset, so both must change together.
        const auto file = folder / (name + ".json");
        // A missing file is no error: the asset keeps its default state and still gets a handle,
        // so a sheet can fill it and create the file.
        if (std::filesystem::exists(file) && !LoadDesignAsset(file, asset, &error)) return false;
        handles.push_back(std::make_unique<DescribedAsset<T>>(name, asset));
        return true;
    }

    bool Load(const std::filesystem::path& folder, std::string& error) {
        // The chain stops at the first asset that fails to load, so the error text is the one for
        // that asset.
        return Add(folder, "FormulasContainer", formulas, error) &&
               Add(folder, "LevelsHandler", levels, error) && Add(folder, "GDMathHelper", prices, error) &&
               Add(folder, "MigrationRewardsConfig", migration, error) &&
               Add(folder, "EmployeeProgressHandler", employees, error) &&
               Add(folder, "EquipmentPropertyHandler", properties, error) &&
               Add(folder, "EquipmentPricesHandler", equipmentPrices, error) &&
               Add(folder, "AreasCostsHandler", areaCosts, error) &&
               Add(folder, "CustomerServicesHandler", services, error) &&
               Add(folder, "BaffsHandler", baffs, error) &&
               Add(folder, "ConstructionConfig", construction, error) &&
               Add(folder, "EquipmentsConfigs", equipment, error) &&
               Add(folder, "EquipmentPrefabsContainer", templates, error);
    }
};

}  // namespace

bool ImportBalance(const std::filesystem::path& designFolder, const BalanceParserSettings& settings,
                   GoogleSheetLoader& loader, std::string& error) {
    ImportedAssets assets;
    if (!assets.Load(designFolder, error)) return false;
    // Kept apart from the other assets because no parse function targets it; the parser receives
    // it separately.
    BalanceSnapshotsContainer snapshots;
    const auto snapshotsFile = designFolder / "BalanceSnapshotsContainer.json";
    if (std::filesystem::exists(snapshotsFile) && !LoadDesignAsset(snapshotsFile, snapshots, &error))
        return false;

    DesignAssets targets;
    // The map holds bare pointers into the handles, so the assets must outlive the parser; being
    // declared earlier, they do.
    for (const auto& handle : assets.handles) targets[handle->AssetName()] = handle.get();
    std::vector<std::string> before;
    // This has to be taken before the run, as the parser changes the assets in place.
    for (const auto& handle : assets.handles) before.push_back(handle->FieldJson());
    BalanceParser parser(settings, targets, snapshots);
    if (!parser.Run(loader, error)) return false;

    // Only the assets a sheet changed are written, so hand-kept files keep their layout.
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    for (std::size_t i = 0; i < assets.handles.size(); ++i) {
        const auto& handle = assets.handles[i];
        if (handle->FieldJson() == before[i]) continue;
        files.emplace_back(designFolder / (handle->AssetName() + ".json"), Pretty(handle->FieldJson()));
    }
    // The snapshots are written after a successful run even when no asset changed.
    files.emplace_back(snapshotsFile, Pretty(engine::ToJsonText(snapshots)));
    for (const auto& [file, text] : files) {
        // The first file that cannot be written ends the loop, and the error names that file.
        if (const auto written = platform::WriteFileAtomically(file, text); !written.Ok()) {
            error = file.filename().string() + ": " + written.error;
            return false;
        }
    }
    return true;
}

}  // namespace veloria
