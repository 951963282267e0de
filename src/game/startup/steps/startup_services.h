#pragma once

#include <functional>
#include <string>

namespace engine {
class Scheduler;
}
namespace platform {
class IAuthentication;
class ICloudStorage;
class IDevice;
class IRemoteConfig;
class IWebClient;
}  // namespace platform

namespace veloria {

class IConnectionChecker;
class ICredentials;
class ILoadingScreen;
class RDBService;
class SavesQueueService;

/// The settings of a build that the start-up reads.
struct StartupSettings {
    std::string applicationVersion;
    /// The storage folder of the version file and skins.
    std::string platformFolder = "Android";
    bool isAndroid = true;
    /// The game's page in the store, opened when an update is needed.
    std::string storePage;
};

/// Everything the start-up driver and its steps work with.
struct StartupServices {
    engine::Scheduler& scheduler;
    ILoadingScreen& loadingScreen;
    IConnectionChecker& notices;
    ICredentials& credentials;
    RDBService& database;
    SavesQueueService& saves;
    platform::IAuthentication& authentication;
    platform::ICloudStorage& storage;
    platform::IWebClient& web;
    platform::IRemoteConfig& remoteConfig;
    platform::IDevice& device;
    /// Ends the program.
    std::function<void()> quit;
    StartupSettings settings;
};

}  // namespace veloria
