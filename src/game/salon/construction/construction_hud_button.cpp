/*
 * Keeps the badge on the HUD's construction button in step with the equipment notification count,
 * for as long as the component lives.
 */
#include "game/salon/construction/construction_hud_button.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/seams/i_notifications_observer.h"

namespace veloria {

void ConstructionHudButton::OnStart() {
    if (!_notification) return;
    if (!_notificationsObserver) {
        // Without an observer no count arrives, so the badge is hidden once here.
        _notification->GetNode().SetActive(false);
        return;
    }
    _notificationsObserver->OnCountChanged(GetLifetime(), NotificationType::Equipment, [this](int count) {
        if (_notification) _notification->GetNode().SetActive(count > 0);
    });
}

VELORIA_COMPONENT(ConstructionHudButton);

}  // namespace veloria
