/*
 * Ties closing the popup to handing out the waiting box, whichever control closes it.
 */
#include "game/boosts/idle/welcome_back_popup.h"

#include "engine/data/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/idle/i_idle_service.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/deferred_windows_service_interface.h"

namespace veloria {

VELORIA_COMPONENT(WelcomeBackPopup);

void WelcomeBackPopup::OnCreate() {
    DeferredWindow::OnCreate();
    if (_obtainButton) ButtonAction::Set(*_obtainButton, [this] { Hide(); });
}

void WelcomeBackPopup::Hide() {
    // Asked before the base class hides the window, because afterwards IsHidden would block it;
    // that same check stops a repeated Hide from asking again.
    if (!IsHidden()) _idleService->TryObtainWelcomeReward();
    DeferredWindow::Hide();
}

}  // namespace veloria
