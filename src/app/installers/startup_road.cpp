/*
 * Builds the start-up services as a chain in which each link takes references to earlier ones:
 * sign-in first, then the database over it, then the save queue over the database, and last the
 * bundle that the start-up steps work with. One link runs backwards, since sign-in gets the save
 * queue as its gate once the queue exists. Two helpers turn recorded file incidents into notice
 * keys and test the data folder's free space.
 */
#include "app/installers/startup_road.h"

#include "game/startup/connectivity/connection_checker.h"
#include "game/startup/persistence/rdb_service.h"
#include "game/startup/persistence/saves_queue_service.h"
#include "game/startup/signin/credentials.h"
#include "game/startup/steps/startup_services.h"
#include "platform/backend_services.h"
#include "platform/desktop_device.h"
#include "platform/file_incidents.h"
#include "platform/file_preferences.h"
#include "platform/file_writer.h"
#include "platform/report_services.h"
#include "platform/services.h"

namespace veloria {

namespace {

// Keeps the incidents' order and repeats, so two settings resets give the same key twice. The
// switch has no default: an incident without a case here adds no key.
std::vector<std::string> FileNotices(const platform::FileIncidents& incidents) {
    std::vector<std::string> keys;
    for (const auto& report : incidents.All()) {
        switch (report.incident) {
            case platform::FileIncident::SignInRestored:
                keys.emplace_back("FILE_SIGN_IN_RESTORED");
                break;
            case platform::FileIncident::SignInLost:
                keys.emplace_back("FILE_SIGN_IN_LOST");
                break;
            case platform::FileIncident::SettingsReset:
                keys.emplace_back("FILE_SETTINGS_RESET");
                break;
            case platform::FileIncident::CloudDataReset:
                keys.emplace_back("FILE_CLOUD_DATA_RESET");
                break;
        }
    }
    return keys;
}

/// Below this much free room in the data folder, signing in and saving cannot be relied on.
constexpr std::uintmax_t kLeastFreeBytes = std::uintmax_t{512} * 1024;

// The limit is 512 * 1024 = 524,288 bytes: 524,287 free bytes count as full, 524,288 do not. A
// failed query, such as one for a missing folder, counts as not full.
bool StorageFull(const std::filesystem::path& folder) {
    std::error_code error;
    const auto space = std::filesystem::space(folder, error);
    return !error && space.available < kLeastFreeBytes;
}

}  // namespace

StartupRoad::StartupRoad(platform::Services& platform, engine::Scheduler& scheduler,
                         ConnectionChecker& notices, ILoadingScreen& loading, InGameToastMessage& toast,
                         const std::filesystem::path& dataFolder, std::function<void()> quit,
                         std::function<IRuntimeManager*()> runtimeManager) {
    notices.Inject(platform.Web(), toast);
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
    // Copies quit, because the bundle built below takes the original by move; moving it here
    // already would leave the bundle nothing reliable to call.
    _saves = std::make_unique<SavesQueueService>(
        SavesQueueService::Services{scheduler, *_database, notices, std::move(runtimeManager), quit});
    // Sign-in cannot take the gate in its constructor: the queue needs the database, which in turn
    // needs sign-in.
    _credentials->UseSaveGate(_saves.get());
    // The incidents are read once, here, while free space is measured again on each call, through
    // a copy of the folder path that does not depend on the parameter's lifetime.
    _services = std::make_unique<StartupServices>(StartupServices{
        scheduler, loading, notices, *credentials, *_database, *_saves, platform.Authentication(),
        platform.Storage(), platform.Web(), platform.RemoteConfig(), platform.Device(), std::move(quit),
        StartupSettings{.applicationVersion = VELORIA_VERSION,
                        .fileNotices = FileNotices(platform.Incidents()),
                        .storageFull = [dataFolder] { return StorageFull(dataFolder); }}});
}

StartupRoad::~StartupRoad() = default;

}  // namespace veloria
