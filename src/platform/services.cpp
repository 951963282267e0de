/*
 * Builds the desktop's platform services and owns them as one object. Create works in a fixed
 * order: it takes the lock on the data folder, reads the settings, picks the backend transport
 * (embedded, or HTTP to a given address), wraps it in a switchable link and then constructs Parts,
 * which holds the services. A step that refuses the start returns null with a problem text and a
 * refusal kind. The accessors hand out references into Parts, so those references end with the
 * Services object. Services and the connection share the link, which is how the backend can be cut
 * off while the game runs.
 */
#include "platform/services.h"

#include "backend/bounded_json.h"
#include "engine/core/log.h"
#include "platform/switchable_transport.h"

#include <nlohmann/json.hpp>

#include "platform/backend_connection.h"
#include "platform/backend_services.h"
#include "platform/data_folder_lock.h"
#include "platform/desktop_device.h"
#include "platform/device_credentials.h"
#include "platform/embedded_transport.h"
#include "platform/file_incidents.h"
#include "platform/file_preferences.h"
#include "platform/file_writer.h"
#include "platform/http_transport.h"
#include "platform/report_services.h"
#include "platform/simulated_adverts.h"
#include "platform/simulated_consent.h"
#include "platform/simulated_store.h"

namespace platform {
namespace {

/// The address the embedded backend's storage answers under; it never reaches the network.
constexpr const char* kEmbeddedAddress = "veloria-backend://embedded";

}  // namespace

// The output settings are written only after the file has been read and both sections checked, so
// a false return leaves them as they were. Absent fields take defaults: an empty key, and true for
// both advert switches. For example, `{"adverts":{},"analytics":{}}` loads with rewarded and
// interstitial on and both keys empty.
bool LoadServiceSettings(const std::filesystem::path& file, ServiceSettings& settings, std::string& problem) {
    auto text = ReadWholeFile(file);
    if (!text) {
        problem = "Cannot read the service settings " + file.string();
        return false;
    }
    auto root = backend::ParseBoundedJson(*text);
    // The root is tested first because value() throws on JSON that is not an object. A missing
    // section yields a null default, which is not an object either, so absent and mistyped
    // sections are refused alike and the lookups by name below find an object.
    if (!root.is_object() || !root.value("adverts", nlohmann::json()).is_object() ||
        !root.value("analytics", nlohmann::json()).is_object()) {
        problem = "The service settings " + file.string() + " are malformed";
        return false;
    }
    const auto& adverts = root["adverts"];
    settings.adverts.applicationKey = adverts.value("applicationKey", "");
    settings.adverts.rewarded = adverts.value("rewarded", true);
    settings.adverts.interstitial = adverts.value("interstitial", true);
    settings.analyticsKey = root["analytics"].value("apiKey", "");
    return true;
}

/// The services in the order they are built; members are destroyed in reverse, so every service goes
/// before the file writer and the connection it uses.
struct Services::Parts {
    // C++ initialises members in the order of their declaration, whatever the order of this list.
    // A service can therefore use only members declared above it: the database, for one, takes the
    // connection and the authentication. The backend transport arrives already wrapped in the
    // link; the HttpTransport made here is outside it, so cutting the link does not reach that
    // one.
    Parts(engine::Dispatcher& dispatcher, const engine::Clock& clock, const ServicesOptions& options,
          std::unique_ptr<DataFolderLock> heldLock, ServiceSettings serviceSettings,
          std::shared_ptr<ITransport> backend, std::string backendAddress, FileIncidents foundIncidents)
        : lock(std::move(heldLock)),
          settings(std::move(serviceSettings)),
          incidents(std::move(foundIncidents)),
          writer(dispatcher),
          credentials(writer, options.dataFolder / "credentials.json", incidents),
          preferences(writer, options.dataFolder / "preferences.json", incidents),
          connection(dispatcher, std::move(backend), std::make_shared<HttpTransport>(),
                     std::move(backendAddress)),
          gameService(connection, credentials),
          authentication(connection, credentials),
          database(connection, authentication),
          storage(connection),
          web(connection),
          remoteConfig(connection),
          store(dispatcher, writer, clock,
                {options.contentFolder / "platform" / "store_catalogue.json",
                 options.dataFolder / "store_ledger.json"}),
          adverts(dispatcher, clock),
          consent(dispatcher, writer, {options.dataFolder / "consent.json"}),
          analytics(clock, Reports(options)),
          attribution(clock, writer, Reports(options)),
          backendAnalytics(clock, Reports(options)),
          crashReporter(clock, Reports(options)),
          device(dispatcher, writer, {options.dataFolder, {}}),
          push(dispatcher) {}

    // Static, so that the initialiser list can call it while the object is still being built. The
    // four reporting services share this one folder.
    static ReportOptions Reports(const ServicesOptions& options) { return {options.dataFolder / "reports"}; }

    // Declared first and so destroyed last: the folder stays locked until the writer and the
    // services are gone.
    std::unique_ptr<DataFolderLock> lock;
    ServiceSettings settings;
    // Already holds what Create found out about the database. Credentials and preferences receive
    // it at construction, so it must stay above them.
    FileIncidents incidents;
    FileWriter writer;
    DeviceCredentials credentials;
    FilePreferences preferences;
    BackendConnection connection;
    DeviceGameService gameService;
    BackendAuthentication authentication;
    BackendCloudDatabase database;
    BackendCloudStorage storage;
    BackendWebClient web;
    BackendRemoteConfig remoteConfig;
    SimulatedStore store;
    SimulatedAdverts adverts;
    SimulatedConsent consent;
    FileAnalytics analytics;
    FileAttribution attribution;
    FileBackendAnalytics backendAnalytics;
    FileCrashReporter crashReporter;
    DesktopDevice device;
    DesktopPushMessaging push;
};

// For callers that need just the text; the kind of refusal is dropped.
std::unique_ptr<Services> Services::Create(engine::Dispatcher& dispatcher, const engine::Clock& clock,
                                           const ServicesOptions& options, std::string& problem) {
    StartRefusal refusal = StartRefusal::None;
    return Create(dispatcher, clock, options, problem, refusal);
}

std::unique_ptr<Services> Services::Create(engine::Dispatcher& dispatcher, const engine::Clock& clock,
                                           const ServicesOptions& options, std::string& problem,
                                           StartRefusal& refusal) {
    // The lock comes before anything else in the data folder is opened, so a second game is turned
    // away before it reaches the database. It stays a local until the services are built, so each
    // refusal below drops it on return.
    auto lock = std::make_unique<DataFolderLock>(options.dataFolder);
    if (!lock->Held()) {
        problem = lock->Problem();
        refusal = lock->HeldElsewhere() ? StartRefusal::AlreadyRunning : StartRefusal::DataFolderUnusable;
        return nullptr;
    }
    ServiceSettings settings;
    // Set ahead of the checks, so the returns for bad settings and for a disallowed address need
    // not set it. A failure to open the embedded backend replaces it, and it goes back to None
    // once the checks are past.
    refusal = StartRefusal::Misconfigured;
    if (!LoadServiceSettings(options.contentFolder / "platform" / "services.json", settings, problem))
        return nullptr;

    std::shared_ptr<ITransport> backend;
    std::string address;
    FileIncidents incidents;
    if (options.backendAddress.empty()) {
        std::shared_ptr<EmbeddedTransport> embedded;
        // Opening the backend inside the game can throw. The exception becomes a refusal here,
        // because callers expect null and a text for the player.
        try {
            embedded = std::make_shared<EmbeddedTransport>(
                backend::ServiceOptions{.dataFolder = options.dataFolder,
                                        .seedFolder = options.contentFolder / "backend",
                                        .setAsideUnreadableDatabase = true,
                                        .exclusiveDatabase = true});
        } catch (const std::exception& error) {
            problem = std::string("The game's data could not be opened: ") + error.what();
            refusal = StartRefusal::DataFolderUnusable;
            return nullptr;
        }
        // A database that was set aside does not stop the start. It is noted in the local
        // incidents, which later move into Parts, so the game can find it through Incidents().
        if (const auto& setAside = embedded->SetAsideDatabase(); setAside.has_value()) {
            engine::log::Error("The cloud data on this device did not read; kept as {} and started afresh",
                               setAside->string());
            incidents.Report(FileIncident::CloudDataReset, *setAside);
        }
        backend = std::move(embedded);
        address = kEmbeddedAddress;
    } else {
        if (!IsAllowedAddress(options.backendAddress)) {
            problem = "The backend address must use HTTPS, or plain HTTP to this machine: " +
                      options.backendAddress;
            return nullptr;
        }
        backend = std::make_shared<HttpTransport>(options.backendAddress);
        address = options.backendAddress;
    }
    refusal = StartRefusal::None;
    // Parts gets a copy of this pointer as its backend transport and Services keeps another, so
    // SetBackendConnected acts on the same object the connection was given. _link is filled in
    // after construction because the constructor takes only Parts; no caller has the object before
    // then.
    auto link = std::make_shared<SwitchableTransport>(std::move(backend));
    auto services = std::unique_ptr<Services>(
        new Services(std::make_unique<Parts>(dispatcher, clock, options, std::move(lock), std::move(settings),
                                             link, std::move(address), std::move(incidents))));
    services->_link = link;
    return services;
}

Services::Services(std::unique_ptr<Parts> parts) : _parts(std::move(parts)) {}

// The body runs before the members are destroyed, so the writer is flushed while the services and
// the folder lock still exist. The destructor is defined here because deleting Parts through its
// unique_ptr needs the full definition, which the header does not have.
Services::~Services() { _parts->writer.Flush(); }

const ServiceSettings& Services::Settings() const { return _parts->settings; }
void Services::SetBackendConnected(bool connected) { _link->SetConnected(connected); }
bool Services::BackendConnected() const { return _link->Connected(); }
FileWriter& Services::Files() { return _parts->writer; }
const FileIncidents& Services::Incidents() const { return _parts->incidents; }
FilePreferences& Services::Preferences() { return _parts->preferences; }
DeviceGameService& Services::GameService() { return _parts->gameService; }
BackendAuthentication& Services::Authentication() { return _parts->authentication; }
BackendCloudDatabase& Services::Database() { return _parts->database; }
BackendCloudStorage& Services::Storage() { return _parts->storage; }
BackendWebClient& Services::Web() { return _parts->web; }
BackendRemoteConfig& Services::RemoteConfig() { return _parts->remoteConfig; }
SimulatedStore& Services::Store() { return _parts->store; }
SimulatedAdverts& Services::Adverts() { return _parts->adverts; }
SimulatedConsent& Services::Consent() { return _parts->consent; }
FileAnalytics& Services::Analytics() { return _parts->analytics; }
FileAttribution& Services::Attribution() { return _parts->attribution; }
FileBackendAnalytics& Services::BackendAnalytics() { return _parts->backendAnalytics; }
FileCrashReporter& Services::CrashReporter() { return _parts->crashReporter; }
DesktopDevice& Services::Device() { return _parts->device; }
DesktopPushMessaging& Services::PushMessaging() { return _parts->push; }

}  // namespace platform
