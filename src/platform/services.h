#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "platform/adverts.h"

namespace platform {

class BackendAuthentication;
class BackendCloudDatabase;
class BackendCloudStorage;
class BackendConnection;
class BackendRemoteConfig;
class BackendWebClient;
class DataFolderLock;
class DesktopDevice;
class DesktopPushMessaging;
class DeviceCredentials;
class DeviceGameService;
class FileAnalytics;
class FileAttribution;
class FileBackendAnalytics;
class FileCrashReporter;
class FileIncidents;
class FilePreferences;
class FileWriter;
class SimulatedAdverts;
class SimulatedConsent;
class SimulatedStore;
class SwitchableTransport;

/// What the game passes to get its platform services.
struct ServicesOptions {
    /// The player's data: preferences, saves, the ledger, reports and, for the embedded backend, backend.db.
    std::filesystem::path dataFolder;
    /// The installed content; its backend/ and platform/ folders are read.
    std::filesystem::path contentFolder;
    /// The backend's address (`--backend URL`); empty runs the backend inside the game.
    std::string backendAddress;
};

/// The settings of the outside services, from platform/services.json in the content. Their keys are never
/// logged or written to reports.
struct ServiceSettings {
    AdvertSettings adverts;
    std::string analyticsKey;
};

/// Every platform service of the desktop, wired together and owned in one place. Services answer on the game
/// thread through the dispatcher; the views of the store, adverts and consent are plugged in later with
/// their `Set…` calls.
/// Why the services did not start.
enum class StartRefusal : std::uint8_t {
    None,
    /// Another game holds the data folder.
    AlreadyRunning,
    /// The data folder cannot be written: read-only, not ours, or its files cannot be opened.
    DataFolderUnusable,
    /// The game's own settings or the backend address are wrong; a fault of the build, not the device.
    Misconfigured,
};

class Services {
public:
    /// None, with `problem` in words for the player, when the data folder is in use by another game, the
    /// settings are unreadable or the backend address is not allowed.
    static std::unique_ptr<Services> Create(engine::Dispatcher& dispatcher, const engine::Clock& clock,
                                            const ServicesOptions& options, std::string& problem);
    /// The same, telling also which kind of refusal it was.
    static std::unique_ptr<Services> Create(engine::Dispatcher& dispatcher, const engine::Clock& clock,
                                            const ServicesOptions& options, std::string& problem,
                                            StartRefusal& refusal);
    /// Waits for every queued file write.
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    [[nodiscard]] const ServiceSettings& Settings() const;
    /// Cuts or restores the link to the backend (the playtest driver's "backend down" and "backend up").
    void SetBackendConnected(bool connected);
    [[nodiscard]] bool BackendConnected() const;
    FileWriter& Files();
    /// What was done at start about files of the data folder that did not read.
    [[nodiscard]] const FileIncidents& Incidents() const;
    FilePreferences& Preferences();
    DeviceGameService& GameService();
    BackendAuthentication& Authentication();
    BackendCloudDatabase& Database();
    BackendCloudStorage& Storage();
    BackendWebClient& Web();
    BackendRemoteConfig& RemoteConfig();
    SimulatedStore& Store();
    SimulatedAdverts& Adverts();
    SimulatedConsent& Consent();
    FileAnalytics& Analytics();
    FileAttribution& Attribution();
    FileBackendAnalytics& BackendAnalytics();
    FileCrashReporter& CrashReporter();
    DesktopDevice& Device();
    DesktopPushMessaging& PushMessaging();

private:
    struct Parts;
    std::shared_ptr<SwitchableTransport> _link;
    explicit Services(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> _parts;
};

/// Reads the service settings; false with `problem` when the file is missing or malformed.
bool LoadServiceSettings(const std::filesystem::path& file, ServiceSettings& settings, std::string& problem);

}  // namespace platform
