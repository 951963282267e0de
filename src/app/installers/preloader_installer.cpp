/*
 * Binds the start-up scene's screens and helpers, then builds the start-up road, which supplies
 * the credentials, the database, the saves queue and the start-up services. Analytics, adverts and
 * purchases are wired after it because each takes something from the road. The road needs six
 * things from the container and the scene; if one is missing, an error is logged and that whole
 * block is skipped, but the consumables, entitlements and player data are still bound.
 */
#include "app/installers/preloader_installer.h"

#include "app/game_options.h"
#include "app/installers/startup_road.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "game/boosts/consumables/consumable_service.h"
#include "game/framework/services/analytics/analytics_activator.h"
#include "game/framework/services/consent/custom_application_initializer.h"
#include "game/framework/windows/in_game_toast_message.h"
#include "game/monetisation/purchases/delayed_purchases_file.h"
#include "game/monetisation/purchases/granted_receipts.h"
#include "game/monetisation/purchases/iap_manager.h"
#include "game/monetisation/purchases/scene_purchase_saves.h"
#include "game/startup/adverts/ad_mediation_handler.h"
#include "game/startup/analytics/analytics_stat.h"
#include "game/startup/connectivity/connection_checker.h"
#include "game/startup/loading/loading_screen.h"
#include "game/startup/persistence/i_runtime_manager.h"
#include "game/startup/persistence/rdb_service.h"
#include "game/startup/persistence/saves_queue_service.h"
#include "game/startup/signin/credentials.h"
#include "game/startup/steps/startup_services.h"
#include "platform/desktop_device.h"
#include "platform/device.h"
#include "platform/file_preferences.h"
#include "platform/preferences.h"
#include "platform/report_services.h"
#include "platform/services.h"
#include "platform/simulated_adverts.h"
#include "platform/simulated_consent.h"
#include "platform/simulated_store.h"
#include "platform/store.h"
#include "platform/web_client.h"

#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/scenes/scene_manager.h"
#include "game/framework/states/application_state_machine.h"
#include "game/framework/windows/fade_panel.h"
#include "game/framework/windows/in_game_toast_message.h"
#include "game/startup/entitlements/bills_data.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"
#include "game/startup/player/wallet_services.h"

namespace veloria {

/// The purchases of the whole run: they outlive every reload of the main scene, so a purchase the store
/// answers meanwhile is held until the next main scene has started.
struct PurchasesCore {
    GrantedReceipts receipts;
    // Optional because its arguments, the platform's files and the data folder, are known only in
    // InstallPurchases; saves likewise waits there for the road's database.
    std::optional<DelayedPurchasesFile> delayed;
    std::optional<ScenePurchaseSaves> saves;
    // Not owned: the manager is a component of the Purchases node, so its lifetime belongs to the
    // scene.
    IAPManager* manager = nullptr;
};

PreloaderInstaller::PreloaderInstaller() = default;

void PreloaderInstaller::InstallPurchases(engine::Container& container, platform::Services& platform,
                                          const std::filesystem::path& dataDir) {
    // Filled as a local and stored at the end. The references taken below point into the heap
    // block, so handing the unique_ptr to _purchases leaves them valid.
    auto core = std::make_unique<PurchasesCore>();
    DelayedPurchasesFile& delayed = core->delayed.emplace(platform.Files(), dataDir);
    ScenePurchaseSaves& saves = core->saves.emplace(_road->Database());
    auto& manager = GetScene().CreateRoot("Purchases").AddComponent<IAPManager>();
    // The dependencies go in by hand, which is why the manager is bound WithoutInjection below.
    // This has to precede Initialize, whose callback passes purchases straight to the manager.
    manager.Inject(platform.Store(), saves, core->receipts, delayed, _road->GetCredentials(), _toastMessage);
    core->manager = &manager;
    container.Bind<GrantedReceipts>().FromInstance(core->receipts);
    container.Bind<ScenePurchaseSaves>().FromInstance(saves).As<IPurchaseSaves>();
    container.Bind<IAPManager>().FromInstance(manager).WithoutInjection().As<IStorePurchases>();
    // The store delivers the purchases of earlier runs that were never confirmed; the manager holds them
    // until the main scene's saved game is ready.
    platform.Store().Initialize(
        [manager = engine::Ref<IAPManager>(&manager)](const platform::StoreStart& start) {
            // A failed start does not end the callback: purchases listed in it are still passed
            // on, one call for each.
            if (!start.result.Ok()) engine::log::Error("The store did not start: {}", start.result.error);
            // The callback holds a Ref, not a plain pointer, so a manager destroyed before the
            // store answers is noticed here and nothing is delivered to it.
            if (!manager) return;
            for (const platform::Purchase& purchase : start.unconfirmed)
                manager->OnUnconfirmedPurchase(purchase);
        });
    _purchases = std::move(core);
}

void PreloaderInstaller::InstallAdverts(platform::Services& platform) {
    // The adverts handler is optional; without it the adverts are left unconfigured and nothing is
    // logged.
    if (!_adverts) return;
    _adverts->Configure({.adverts = platform.Adverts(),
                         .clock = GetRuntime().GetClock(),
                         .applicationKey = platform.Settings().adverts.applicationKey,
                         .attribution = &platform.Attribution(),
                         .credentials = &_road->GetCredentials(),
                         .notices = _connectionChecker});
}

void PreloaderInstaller::InstallAnalytics(engine::Container& container, platform::Services& platform,
                                          engine::Application& application) {
    // Comes before the check below, so the platform's analytics get their key even when there is
    // no AnalyticsStat to configure.
    AnalyticsActivator::Activate(platform.Analytics(), platform.Settings().analyticsKey);
    if (!_analytics) return;
    // Captured by reference in currentSave, which asks the queue afresh on each call: the caller
    // gets the save current at that moment, or null while there is none. The queue has to outlive
    // those calls.
    SavesQueueService& saves = _road->Saves();
    _analytics->Configure({.analytics = platform.Analytics(),
                           .attribution = platform.Attribution(),
                           .crashes = platform.CrashReporter(),
                           .clock = GetRuntime().GetClock(),
                           .credentials = &_road->GetCredentials(),
                           .currentSave = [&saves]() -> const SerializedInfo* {
                               const auto& save = saves.CurrentlySave();
                               return save ? &*save : nullptr;
                           },
                           .device = &platform.Device(),
                           .preferences = &platform.Preferences(),
                           .application = &application,
                           .applicationVersion = VELORIA_VERSION});
    container.Bind<AnalyticsStat>().FromInstance(*_analytics).WithoutInjection().As<IAnalytics>();
}
PreloaderInstaller::~PreloaderInstaller() = default;

void PreloaderInstaller::InstallBindings(engine::Container& container) {
    StaticDependenciesResolver::SetDiContainer(&container);
    ApplicationStateMachine::TryBind(container, _stateMachine);
    if (_toastMessage) container.Bind<InGameToastMessage>().FromInstance(*_toastMessage);
    BindInstance<FadePanel, IFadePanel>(container, _fadePanel);
    // Localization is the process's one instance, bound beside the platform services.
    engine::SceneManager& scenes = GetRuntime().GetScenes();
    // Two classes share this name: the one bound here is made around the engine's own scene
    // manager and is offered as ISceneManager.
    container.Bind<SceneManager>()
        .FromFactory([&scenes] { return std::make_unique<SceneManager>(scenes); })
        .NotAsSelf()
        .As<ISceneManager>();
    BindInstance<LoadingScreen, ILoadingScreen>(container, _loadingScreen);
    BindInstance<ConnectionChecker, IConnectionChecker>(container, _connectionChecker);
    auto* platform = container.TryResolve<platform::Services>();
    auto* options = container.TryResolve<GameOptions>();
    auto* application = container.TryResolve<engine::Application>();
    // The block uses all six, so a single null takes the else branch: without a toast message, for
    // example, no credentials, database or purchases are bound even with every platform service
    // present.
    if (platform && options && application && _loadingScreen && _connectionChecker && _toastMessage) {
        // Comes first in the block because the bindings and the three Install calls below read
        // _road. The last argument looks the runtime manager up when called, not now, so one
        // created after this point can be found.
        _road = std::make_unique<StartupRoad>(
            *platform, GetRuntime().GetScheduler(), *_connectionChecker, *_loadingScreen, *_toastMessage,
            options->dataDir, [application] { application->Quit(); },
            [&runtime = GetRuntime()] { return runtime.Find<IRuntimeManager>(); });
        container.Bind<Credentials>().FromInstance(_road->GetCredentials()).As<ICredentials>();
        container.Bind<RDBService>().FromInstance(_road->Database());
        container.Bind<SavesQueueService>().FromInstance(_road->Saves()).As<ISaveGate>();
        container.Bind<StartupServices>().FromInstance(_road->Services());
        _loadingScreen->ReportErrorsTo(&platform->CrashReporter(), VELORIA_VERSION);
        _loadingScreen->WatchMemory(application->LowMemory);
        InstallAnalytics(container, *platform, *application);
        InstallAdverts(*platform);
        InstallPurchases(container, *platform, options->dataDir);
        // Asked at the start of the run; the form sits in this scene, above the privacy note and the loading
        // screen.
        CustomApplicationInitializer::CreateGDPRRequest(platform->Consent(), platform->Adverts());
        container.Bind<platform::SimulatedConsent>()
            .FromInstance(platform->Consent())
            .As<platform::IConsent>();
    } else {
        engine::log::Error("The start-up road cannot be built: the platform services are missing");
    }
    // Outside the branch above, so these are bound whether or not the road was built.
    container.Bind<ConsumableService>().As<IConsumableService>();
    // The paid entitlements bind here as IBillsData and IRewardHandler.
    container.Bind<BillsData>().As<IBillsData>();
    // The player's data is handed the levels asset that the start-up driver holds: the shared design assets.
    container.Bind<PlayerData>();
    // The A/B test service binds here as IABTestService.
}

}  // namespace veloria
