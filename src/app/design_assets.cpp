/*
 * Loads the six design assets from JSON files and connects four of them to the balance snapshots
 * as named targets. The constructor creates the objects, fills them from files named after them,
 * sorts the levels and then passes the targets on. Failures are collected in the caller's list
 * instead of stopping the loading.
 */
#include "app/design_assets.h"

#include "game/framework/balance/balance_snapshots_container.h"
#include "game/framework/balance/design_asset.h"
#include "game/framework/balance/migration_rewards_config.h"
#include "game/salon/services/service_data.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/design/gd_math_helper.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/formulas/formulas_container.h"

namespace veloria {

namespace {

// A failed load adds its message and returns, so one construction can report every bad file. The
// asset object still exists afterwards, and the caller must check the list before relying on its
// contents.
template <class T>
void Load(const std::filesystem::path& designDir, const char* name, T& asset,
          std::vector<std::string>& errors) {
    std::string error;
    if (!LoadDesignAsset(designDir / (std::string(name) + ".json"), asset, &error)) errors.push_back(error);
}

// Wraps the asset that was loaded, not a copy made here, under the same name as its file.
template <class T>
std::unique_ptr<IDesignAsset> Target(const char* name, T& asset) {
    return std::make_unique<DescribedAsset<T>>(name, asset);
}

}  // namespace

DesignAssets::DesignAssets(const std::filesystem::path& designDir, std::vector<std::string>& errors)
    : _levels(std::make_unique<LevelsHandler>()),
      _mathHelper(std::make_unique<GDMathHelper>()),
      _formulas(std::make_unique<FormulasContainer>()),
      _migrationRewards(std::make_unique<MigrationRewardsConfig>()),
      _balanceSnapshots(std::make_unique<BalanceSnapshotsContainer>()),
      _services(std::make_unique<CustomerServicesHandler>()) {
    Load(designDir, "LevelsHandler", *_levels, errors);
    Load(designDir, "GDMathHelper", *_mathHelper, errors);
    Load(designDir, "FormulasContainer", *_formulas, errors);
    Load(designDir, "MigrationRewardsConfig", *_migrationRewards, errors);
    Load(designDir, "BalanceSnapshotsContainer", *_balanceSnapshots, errors);
    Load(designDir, "CustomerServicesHandler", *_services, errors);
    // Sorting waits until the levels are loaded and comes before the snapshots receive them as a
    // target.
    _levels->Sort();
    _targets.push_back(Target("LevelsHandler", *_levels));
    _targets.push_back(Target("GDMathHelper", *_mathHelper));
    _targets.push_back(Target("FormulasContainer", *_formulas));
    _targets.push_back(Target("MigrationRewardsConfig", *_migrationRewards));
    // These are plain pointers. The wrappers remain owned by _targets, which must keep them for as
    // long as the snapshots use them.
    std::vector<IDesignAsset*> targets;
    for (const auto& target : _targets) targets.push_back(target.get());
    _balanceSnapshots->SetTargets(targets);
}

// Defined here, where the asset types are complete, because unique_ptr needs the full type to
// delete its object.
DesignAssets::~DesignAssets() = default;

}  // namespace veloria
