#pragma once

#include "engine/core/ref.h"
#include "game/framework/states/application_state.h"
#include "game/framework/states/i_resources_initializer.h"

#include <boost/describe/class.hpp>

namespace platform {
class IPreferences;
}

namespace veloria {

class BaseWindow;
class ISceneManager;

/// Shows the privacy window on a device's first start, then runs the start-up driver; once the driver's
/// chain is done it loads the main scene and hands over to it.
class ResourceInitializationApplicationState final : public ApplicationState,
                                                     public IResourcesLoadedReceiver {
public:
    /// Set once the privacy window has been handled on this device.
    static constexpr std::string_view kFirstOpenKey = "FirstOpen";

    void Inject(engine::Container& container, IApplicationStateMachine& stateMachine, ISceneManager& scenes,
                platform::IPreferences& preferences);
    [[nodiscard]] std::string_view StateName() const override {
        return "ResourceInitializationApplicationState";
    }
    void OnEnter(std::span<const std::any> arguments) override;
    void OnExit() override {}
    engine::Task<void> OnResourcesLoaded() override;
    [[nodiscard]] const char* TypeName() const override { return "ResourceInitializationApplicationState"; }

private:
    engine::Task<> CheckPrivacy();
    [[nodiscard]] IResourcesInitializer* Driver() const;

    ISceneManager* _scenes = nullptr;
    platform::IPreferences* _preferences = nullptr;
    BaseWindow* _privacyWindow = nullptr;
    BOOST_DESCRIBE_CLASS(ResourceInitializationApplicationState, (), (), (), (_privacyWindow))
};

}  // namespace veloria
