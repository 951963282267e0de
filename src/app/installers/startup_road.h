#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace engine {
class Scheduler;
}
namespace platform {
class Services;
}

namespace veloria {

class ConnectionChecker;
class Credentials;
class ILoadingScreen;
class IRuntimeManager;
class InGameToastMessage;
class RDBService;
class SavesQueueService;
struct StartupServices;

/// The start-up road's process-wide services, made once over the platform: sign-in, the cloud and local
/// save, the save queue, and what the start-up driver and its steps work with.
class StartupRoad {
public:
    StartupRoad(platform::Services& platform, engine::Scheduler& scheduler, ConnectionChecker& notices,
                ILoadingScreen& loading, InGameToastMessage& toast, const std::filesystem::path& dataFolder,
                std::function<void()> quit, std::function<IRuntimeManager*()> runtimeManager = {});
    ~StartupRoad();
    StartupRoad(const StartupRoad&) = delete;
    StartupRoad& operator=(const StartupRoad&) = delete;

    [[nodiscard]] Credentials& GetCredentials() { return *_credentials; }
    [[nodiscard]] RDBService& Database() { return *_database; }
    [[nodiscard]] SavesQueueService& Saves() { return *_saves; }
    [[nodiscard]] StartupServices& Services() { return *_services; }

private:
    std::unique_ptr<Credentials> _credentials;
    std::unique_ptr<RDBService> _database;
    std::unique_ptr<SavesQueueService> _saves;
    std::unique_ptr<StartupServices> _services;
};

}  // namespace veloria
