#pragma once

#include <functional>
#include <string>
#include <vector>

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
    /// The text keys of what was found wrong with the device's files at start, told to the player one by
    /// one before signing in, so that nothing is written over before the player has read it.
    std::vector<std::string> fileNotices;
    /// Whether the device's storage is too full to sign in and save; the start-up then waits, saying so.
    std::function<bool()> storageFull = [] { return false; };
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
