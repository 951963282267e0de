#include "app/installers/configs_installer.h"

#include "app/design_assets.h"
#include "game/devtools/production_dev_config.h"
#include "game/framework/balance/balance_snapshots_container.h"
#include "game/framework/balance/migration_rewards_config.h"
#include "game/startup/design/gd_math_helper.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/formulas/formulas_container.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/remote_config.h"

namespace veloria {

void ConfigsInstaller::InstallBindings(engine::Container& container) {
    if (DesignAssets* assets = container.TryResolve<DesignAssets>()) {
        // The assets of the lootboxes, offers, customer services, dialogue portraits, random events,
        // equipment, tutorial, bundles, common config, to-do lists, mini games, construction, boosts, daily
        // rewards, fortune wheel, products, milestones, rigs, checkpoints, sounds, influencers, big events
        // and chained rewards bind among these, in the same order, as their owners add them.
        container.Bind<BalanceSnapshotsContainer>().FromInstance(assets->BalanceSnapshots());
        container.Bind<LevelsHandler>().FromInstance(assets->Levels());
        container.Bind<GDMathHelper>().FromInstance(assets->MathHelper()).As<IAppliedBalanceHandler>();
        container.Bind<FormulasContainer>()
            .FromInstance(assets->Formulas())
            .As<IFormulasContainer, IAppliedBalanceHandler>();
        container.Bind<MigrationRewardsConfig>()
            .FromInstance(assets->MigrationRewards())
            .As<IMigrationRewardsConfig>();
    } else {
        engine::log::Error("The game's design data is not available to this scene");
    }
    container.Bind<ProductionDevConfig>().NotAsSelf().As<IDevConfig>().Lazily();
}

}  // namespace veloria
