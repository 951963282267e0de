/*
 * Opens and hides a window that scales in over a dim cover and records itself in WindowRegistry's
 * priority slot. Open fills the slot before it raises OnOpenWindow, so handlers already find this
 * window as the current one. Hide marks the window hidden at once but leaves its canvas on until
 * the scale-out ends.
 */
#include "game/framework/windows/priority_window.h"

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/windows/window_registry.h"
#include "game/framework/windows/window_tweens.h"

namespace veloria {

// No window derives from it: scene files place it as it is.
VELORIA_COMPONENT(PriorityWindow);

PriorityWindow* PriorityWindow::CurrentWindow() { return WindowRegistry::Get().priority; }

void PriorityWindow::OnCreate() { PrepareScaledWindow(_rect, _closeButton, _blocker, _canvas, _dim); }

BaseWindow* PriorityWindow::Open(std::string source) {
    BaseWindow::Open(source);
    SetSource(source);
    SetHidden(false);
    if (_canvas) _canvas->SetEnabled(true);
    if (_rect) ShowThroughScaling(*_rect, Duration());
    WindowRegistry::Get().priority = this;
    _dim.Show(Duration());
    EventsHolder<OnOpenWindow>::Invoke({this, std::move(source)});
    return this;
}

void PriorityWindow::Hide() {
    if (IsHidden()) return;
    BaseWindow::Hide();
    SetHidden(true);
    if (_rect) {
        // The callback needs only the canvas, so it holds that rather than the window, and does
        // nothing if the canvas is gone by then.
        HideThroughScaling(*_rect, Duration(), [canvas = engine::Ref<engine::Canvas>(_canvas)] {
            if (canvas) canvas->SetEnabled(false);
        });
    } else if (_canvas) {
        _canvas->SetEnabled(false);
    }
    _dim.Hide(Duration());
    // Raised before the slot is cleared, so a handler running inside Invoke can still find this
    // window through CurrentWindow; PopupWindow clears its slot first.
    EventsHolder<OnCloseWindow>::Invoke({this});
    auto& registry = WindowRegistry::Get();
    if (registry.priority == this) registry.priority = nullptr;
}

bool PriorityWindow::IsTweening() const { return _rect && IsRectTweening(*_rect); }

}  // namespace veloria
