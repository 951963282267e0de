#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

namespace veloria {

class ApplicationStateMachine;
class FadePanel;
class InGameToastMessage;

/// Fills the start-up container, which lives for the whole process: the core state machine, the scene
/// service, the toast banner, the fade cover and the player's data.
class PreloaderInstaller final : public BaseInstaller {
public:
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "PreloaderInstaller"; }

private:
    InGameToastMessage* _toastMessage = nullptr;
    ApplicationStateMachine* _stateMachine = nullptr;
    FadePanel* _fadePanel = nullptr;
    BOOST_DESCRIBE_CLASS(PreloaderInstaller, (), (), (), (_toastMessage, _stateMachine, _fadePanel))
};

}  // namespace veloria
