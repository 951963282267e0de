#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

class ConstructionWindow;
class PrivacyPolicyShower;
class ProgressSerializer;
class SalonView;
class SettingsPopup;
struct HudServices;

/// Fills the main scene's container with what the HUD drives: construction mode over the salon with its
/// window, the settings popup's legal pages, saving and configuration, the advert buttons' facade and the
/// application's paused and focused states. It follows the salon's installer.
class HudInstaller final : public BaseInstaller {
public:
    HudInstaller();
    ~HudInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "HudInstaller"; }

protected:
    void OnDestroy() override;

private:
    void InstallConstruction(engine::Container& container);
    void InstallSettings(engine::Container& container);

    SalonView* _salonView = nullptr;
    ConstructionWindow* _constructionWindow = nullptr;
    PrivacyPolicyShower* _pageViewer = nullptr;
    ProgressSerializer* _progressSerializer = nullptr;
    SettingsPopup* _settingsPopup = nullptr;
    std::unique_ptr<HudServices> _services;
    BOOST_DESCRIBE_CLASS(HudInstaller, (), (), (),
                         (_salonView, _constructionWindow, _pageViewer, _progressSerializer, _settingsPopup))
};

}  // namespace veloria
