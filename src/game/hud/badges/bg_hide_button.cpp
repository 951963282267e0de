/*
 * A tap on the background is offered to the current deferred window first, and then hides the
 * current popup if there is one.
 */
#include "game/hud/badges/bg_hide_button.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/framework/windows/deferred_window.h"
#include "game/framework/windows/popup_window.h"
#include "game/hud/badges/i_background_tap_aware.h"

namespace veloria {

VELORIA_COMPONENT(BGHideButton);
VELORIA_COMPONENT(MainCanvas);

void BGHideButton::OnCreate() {
    if (_button) _button->Clicked.Subscribe(*this, [this] { OnTap(); });
}

void BGHideButton::OnTap() {
    if (DeferredWindow* deferred = DeferredWindow::CurrentWindow()) {
        auto* aware = dynamic_cast<IBackgroundTapAware*>(deferred);
        const bool handled = aware && aware->OnBackgroundTap();
        // OnBackgroundTap has already run by now, even for a prioritized window; the priority only
        // holds back the hiding.
        if (!handled && !deferred->IsPrioritized()) {
            if (_imageBlock) _imageBlock->SetEnabled(false);
            deferred->Hide();
        }
    }
    // Checked whatever became of the deferred window, so one tap can hide both.
    if (PopupWindow* popup = PopupWindow::CurrentWindow()) {
        popup->Hide();
        if (_imageBlock) _imageBlock->SetEnabled(false);
    }
}

}  // namespace veloria
