#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

class IdleRewardWindow;
class WelcomeBackPopup;
struct BoostsServices;

/// Fills the main scene's container with the boosts laid over the salon: the offline income with its windows
/// and the focus it follows. Their save parts join the progress serializer's.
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
    std::unique_ptr<BoostsServices> _services;
    BOOST_DESCRIBE_CLASS(BoostsInstaller, (), (), (), (_idleRewardWindow, _welcomeBackPopup))
};

}  // namespace veloria
