#include "app/installers/startup_road.h"

#include "game/startup/connectivity/connection_checker.h"
#include "game/startup/persistence/rdb_service.h"
#include "game/startup/persistence/saves_queue_service.h"
#include "game/startup/signin/credentials.h"
#include "game/startup/steps/startup_services.h"
#include "platform/backend_services.h"
#include "platform/desktop_device.h"
#include "platform/file_preferences.h"
#include "platform/file_writer.h"
#include "platform/report_services.h"
#include "platform/services.h"

namespace veloria {

StartupRoad::StartupRoad(platform::Services& platform, engine::Scheduler& scheduler,
                         ConnectionChecker& notices, ILoadingScreen& loading, InGameToastMessage& toast,
                         const std::filesystem::path& dataFolder, std::function<void()> quit,
                         std::function<IRuntimeManager*()> runtimeManager) {
    notices.Inject(&platform.Web(), &toast);
    _credentials = std::make_unique<Credentials>(Credentials::Services{
        platform.GameService(), platform.Authentication(), platform.Database(), notices, scheduler,
        &platform.CrashReporter(), &platform.Analytics(), &platform.Device()});
    Credentials* credentials = _credentials.get();
    _database = std::make_unique<RDBService>(
        RDBService::Services{platform.Database(), platform.Files(), *credentials, notices, dataFolder,
                             VELORIA_VERSION, &platform.Preferences(), &platform.Web(), &platform.Device(),
                             [credentials](const std::string& token) { credentials->OnGetFCMToken(token); },
                             &platform.Authentication()});
    _database->UseToast(&toast);
    // The runtime manager belongs to the salon's simulation; until it exists the queue pauses nothing.
    if (!runtimeManager) runtimeManager = [] { return nullptr; };
    _saves = std::make_unique<SavesQueueService>(
        SavesQueueService::Services{scheduler, *_database, notices, std::move(runtimeManager), quit});
    _credentials->UseSaveGate(_saves.get());
    _services = std::make_unique<StartupServices>(StartupServices{
        scheduler, loading, notices, *credentials, *_database, *_saves, platform.Authentication(),
        platform.Storage(), platform.Web(), platform.RemoteConfig(), platform.Device(), std::move(quit),
        StartupSettings{.applicationVersion = VELORIA_VERSION}});
}

StartupRoad::~StartupRoad() = default;

}  // namespace veloria
