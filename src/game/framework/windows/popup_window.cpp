/*
 * Opens and hides a popup, keeping its scale tween, dim cover, canvas and registry entry in step.
 * Open makes the popup current and announces it; Hide undoes this at once, except for the canvas,
 * which stays on until the scale-out ends and OnHidden switches it off. WindowRegistry's popup
 * slot is shared by all popups and names the latest to take focus.
 */
#include "game/framework/windows/popup_window.h"

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/window_registry.h"
#include "game/framework/windows/window_tweens.h"

namespace veloria {

PopupWindow* PopupWindow::CurrentWindow() { return WindowRegistry::Get().popup; }

void PopupWindow::OnCreate() {
    PrepareScaledWindow(_rect, _closeButton, _blocker, _canvas, _dim);
    EventsHolder<OnGoTo>::Subscribe(*this, &PopupWindow::OnGoToReceive);
    EventsHolder<OnOpenWindow>::Subscribe(*this, &PopupWindow::OnAnotherOpen);
}

void PopupWindow::OnDestroy() {
    EventsHolder<OnOpenWindow>::Unsubscribe(*this, &PopupWindow::OnAnotherOpen);
    BaseWindow::OnDestroy();
}

BaseWindow* PopupWindow::Open(std::string source) {
    SetSource(source);
    BaseWindow::Open(source);
    if (_rect) ShowThroughScaling(*_rect, Duration());
    SetFocusOnWindow();
    _dim.Show(Duration());
    EventsHolder<OnOpenPopupWindow>::Invoke({this, false, std::move(source)});
    OnOpen();
    return this;
}

void PopupWindow::Hide() {
    // Hide is reached from several sides, such as ForceOpen and OnAnotherOpen; a popup already
    // hidden must not announce its closing twice.
    if (IsHidden()) return;
    BaseWindow::Hide();
    SetHidden(true);
    if (_rect) {
        // The popup may be destroyed before the scale-out ends; the Ref then tests false and the
        // callback does nothing.
        HideThroughScaling(*_rect, Duration(), [self = engine::Ref<PopupWindow>(this)] {
            if (self) self->OnHidden();
        });
    } else {
        OnHidden();
    }
    _dim.Hide(Duration());
    auto& registry = WindowRegistry::Get();
    // If A opens, then B, hiding A must leave B as the current popup.
    if (registry.popup == this) registry.popup = nullptr;
    EventsHolder<OnClosePopupWindow>::Invoke({this});
}

void PopupWindow::ForceOpen() {
    if (PopupWindow* current = CurrentWindow()) current->Hide();
    Open("");
}

void PopupWindow::SetFocusOnWindow() {
    if (_canvas) _canvas->SetEnabled(true);
    WindowRegistry::Get().popup = this;
    SetHidden(false);
}

void PopupWindow::SetButtonView(engine::Button& button, std::string caption, std::function<void()> pressed) {
    button.GetNode().SetActive(true);
    ButtonAction::Set(button, std::move(pressed));
    if (auto* label = button.GetNode().GetComponentInChildren<engine::Label>(true))
        label->SetText(std::move(caption));
}

bool PopupWindow::IsTweening() const { return _rect && IsRectTweening(*_rect); }

void PopupWindow::OnHidden() {
    if (_canvas) _canvas->SetEnabled(false);
}

void PopupWindow::OnAnotherOpen(const OnOpenWindow& record) {
    // PriorityWindow raises the same event but is no PopupWindow, so the cast gives null and this
    // popup stays open.
    if (record.Window != this && dynamic_cast<PopupWindow*>(record.Window)) Hide();
}

}  // namespace veloria
