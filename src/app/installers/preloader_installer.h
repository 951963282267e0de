#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <filesystem>
#include <memory>

namespace engine {
class Application;
}
namespace platform {
class Services;
}

namespace veloria {

class AdMediationHandler;
class AnalyticsStat;
class ApplicationStateMachine;
class ConnectionChecker;
class FadePanel;
class InGameToastMessage;
class LoadingScreen;
class StartupRoad;
struct PurchasesCore;

/// Fills the start-up container, which lives for the whole process: the core state machine, the scene
/// service, the toast banner, the fade cover, the loading screen and the notice, the start-up road (sign-in,
/// saves), the store's purchases and the player's data.
class PreloaderInstaller final : public BaseInstaller {
public:
    PreloaderInstaller();
    ~PreloaderInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "PreloaderInstaller"; }

private:
    void InstallAnalytics(engine::Container& container, platform::Services& platform,
                          engine::Application& application);
    void InstallAdverts(platform::Services& platform);
    void InstallPurchases(engine::Container& container, platform::Services& platform,
                          const std::filesystem::path& dataDir);

    InGameToastMessage* _toastMessage = nullptr;
    ApplicationStateMachine* _stateMachine = nullptr;
    FadePanel* _fadePanel = nullptr;
    LoadingScreen* _loadingScreen = nullptr;
    ConnectionChecker* _connectionChecker = nullptr;
    AnalyticsStat* _analytics = nullptr;
    AdMediationHandler* _adverts = nullptr;
    std::unique_ptr<StartupRoad> _road;
    std::unique_ptr<PurchasesCore> _purchases;
    BOOST_DESCRIBE_CLASS(PreloaderInstaller, (), (), (),
                         (_toastMessage, _stateMachine, _fadePanel, _loadingScreen, _connectionChecker,
                          _analytics, _adverts))
};

}  // namespace veloria
