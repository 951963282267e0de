#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

class CleanManager;
class CleanRewardPopup;
class GemSpawner;
class IdleRewardWindow;
class WelcomeBackPopup;
struct BoostsServices;

/// Fills the main scene's container with the boosts laid over the salon: the offline income with its windows
/// and the focus it follows, the dirt with its cleaning mode and reward, and the gems on the floor. Their
/// save parts join the progress serializer's.
class BoostsInstaller final : public BaseInstaller {
public:
    BoostsInstaller();
    ~BoostsInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "BoostsInstaller"; }

protected:
    void OnDestroy() override;

private:
    IdleRewardWindow* _idleRewardWindow = nullptr;
    WelcomeBackPopup* _welcomeBackPopup = nullptr;
    CleanManager* _cleanManager = nullptr;
    CleanRewardPopup* _cleanRewardPopup = nullptr;
    GemSpawner* _gemSpawner = nullptr;
    std::unique_ptr<BoostsServices> _services;
    BOOST_DESCRIBE_CLASS(BoostsInstaller, (), (), (),
                         (_idleRewardWindow, _welcomeBackPopup, _cleanManager, _cleanRewardPopup,
                          _gemSpawner))
};

}  // namespace veloria
