/*
 * Splits opening a window into two steps: Open registers it and hands it to the windows service,
 * and OnOpenFromQueue, called by that service, puts it on screen. The window on screen is recorded
 * in the shared WindowRegistry, which the service reads through CurrentWindow before it shows
 * another. Hide undoes the second step, and the start of a tutorial triggers it too.
 */
#include "game/framework/windows/deferred_window.h"

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/framework/windows/window_registry.h"
#include "game/framework/windows/window_tweens.h"

namespace veloria {

DeferredWindow* DeferredWindow::CurrentWindow() { return WindowRegistry::Get().deferred; }

void DeferredWindow::OnCreate() {
    PrepareScaledWindow(_rect, _closeButton, _blocker, _canvas, _dim);
    EventsHolder<OnTutorialStart>::Subscribe(*this, &DeferredWindow::OnTutorialStarted);
}

void DeferredWindow::OnDestroy() {
    EventsHolder<OnTutorialStart>::Unsubscribe(*this, &DeferredWindow::OnTutorialStarted);
    BaseWindow::OnDestroy();
}

BaseWindow* DeferredWindow::Open(std::string source) {
    BaseWindow::Open(source);
    // The source has to be stored before filing, because AddToQueue may show the window before it
    // returns, and OnOpenFromQueue reports the stored source.
    SetSource(std::move(source));
    _windowsService->AddToQueue(*this);
    return nullptr;
}

BaseWindow* DeferredWindow::OnOpenFromQueue(std::string forcedSource) {
    if (!forcedSource.empty()) SetSource(std::move(forcedSource));
    WindowRegistry::Get().deferred = this;
    SetHidden(false);
    if (_canvas) _canvas->SetEnabled(true);
    _dim.Show(Duration());
    if (_rect) ShowThroughScaling(*_rect, Duration());
    EventsHolder<OnOpenWindow>::Invoke({this, CurrentSource()});
    return this;
}

void DeferredWindow::Hide() {
    if (IsHidden()) return;
    BaseWindow::Hide();
    _dim.Hide(Duration());
    if (_rect) {
        // The canvas must stay on until the shrinking ends. The callback holds a Ref to it rather
        // than the window, so it does nothing if the canvas is destroyed first.
        HideThroughScaling(*_rect, Duration(), [canvas = engine::Ref<engine::Canvas>(_canvas)] {
            if (canvas) canvas->SetEnabled(false);
        });
    } else if (_canvas) {
        _canvas->SetEnabled(false);
    }
    SetHidden(true);
    auto& registry = WindowRegistry::Get();
    // Clears the entry only if it still names this window, so another window's registration
    // survives.
    if (registry.deferred == this) registry.deferred = nullptr;
    EventsHolder<OnCloseWindow>::Invoke({this});
}

void DeferredWindow::SetButtonView(engine::Button& button, std::string caption, std::function<void()> clicked,
                                   bool interactable) {
    button.GetNode().SetActive(true);
    button.SetInteractable(interactable);
    ButtonAction::Set(button, std::move(clicked));
    if (auto* label = button.GetNode().GetComponentInChildren<engine::Label>(true))
        label->SetText(std::move(caption));
}

bool DeferredWindow::IsTweening() const { return _rect && IsRectTweening(*_rect); }

void DeferredWindow::OnTutorialStarted(const OnTutorialStart& /*record*/) { Hide(); }

}  // namespace veloria
