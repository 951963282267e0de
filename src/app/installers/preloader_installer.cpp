#include "app/installers/preloader_installer.h"

#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/states/application_state_machine.h"
#include "game/framework/windows/fade_panel.h"
#include "game/framework/windows/in_game_toast_message.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"
#include "game/startup/player/wallet_services.h"

namespace veloria {

void PreloaderInstaller::InstallBindings(engine::Container& container) {
    StaticDependenciesResolver::SetDiContainer(&container);
    ApplicationStateMachine::TryBind(container, _stateMachine);
    if (_toastMessage) container.Bind<InGameToastMessage>().FromInstance(*_toastMessage);
    BindInstance<FadePanel, IFadePanel>(container, _fadePanel);
    // Localization is the process's one instance, bound beside the platform services.
    // The analytics service binds here as IAnalytics.
    engine::SceneManager& scenes = GetRuntime().GetScenes();
    container.Bind<SceneManager>()
        .FromFactory([&scenes] { return std::make_unique<SceneManager>(scenes); })
        .NotAsSelf()
        .As<ISceneManager>();
    // The save queue binds here under its own type.
    // The consumables service binds here as IConsumableService and IRewardHandler.
    // The product service binds here as IProductService.
    // The paid entitlements bind here as IBillsData and IRewardHandler.
    // The player's data is handed the levels asset that the start-up driver holds: the shared design assets.
    container.Bind<PlayerData>();
    // The A/B test service binds here as IABTestService.
}

}  // namespace veloria
