#pragma once

#include "game/framework/windows/deferred_window.h"

#include <boost/describe/class.hpp>

namespace veloria {

class IIdleService;

/// The greeting after more than five days away; closing it hands out the welcome-back lootbox.
class WelcomeBackPopup : public DeferredWindow {
public:
    [[nodiscard]] const char* TypeName() const override { return "WelcomeBackPopup"; }
    [[nodiscard]] Greeting GetGreeting() const override { return Greeting::WhenPrioritized; }

    void Inject(IDeferredWindowsService& windowsService, IIdleService& idleService) {
        DeferredWindow::Inject(windowsService);
        _idleService = &idleService;
    }
    void Hide() override;

protected:
    void OnCreate() override;

private:
    IIdleService* _idleService = nullptr;
    /// Takes the lootbox, like the close button.
    engine::Button* _obtainButton = nullptr;
    BOOST_DESCRIBE_CLASS(WelcomeBackPopup, (DeferredWindow), (), (), (_obtainButton))
};

}  // namespace veloria
