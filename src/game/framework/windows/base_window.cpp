/*
 * Keeps the shared registry in step with each window's life: Open adds the window to the opened
 * collection, Hide ends its shown-time subscriptions and removes it, and OnDestroy also clears the
 * family slots that still point to it. HideAll works from those slots, not from the opened
 * collection.
 */
#include "game/framework/windows/base_window.h"

#include "game/framework/windows/deferred_window.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/framework/windows/popup_window.h"
#include "game/framework/windows/priority_window.h"
#include "game/framework/windows/window_blocker.h"
#include "game/framework/windows/window_registry.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"

namespace veloria {

const engine::ReactiveCollection<BaseWindow*>& BaseWindow::OpenedWindows() {
    return WindowRegistry::Get().opened;
}

void BaseWindow::HideAll(const std::type_info* keep) {
    auto& registry = WindowRegistry::Get();
    auto hide = [keep](BaseWindow* window) {
        // The match is on the exact type: a window derived from the kept type is hidden too.
        if (window && (!keep || typeid(*window) != *keep)) window->Hide();
    };
    hide(registry.fullscreen.Value());
    hide(registry.popup);
    hide(registry.deferred);
}

BaseWindow* BaseWindow::Open(std::string source) {
    (void)source;
    auto& opened = WindowRegistry::Get().opened;
    // A window opened again while open keeps its one entry and its place in the order.
    if (!opened.Contains(this)) opened.Add(this);
    return this;
}

void BaseWindow::Hide() {
    EndActiveDisposables();
    WindowRegistry::Get().opened.Remove(this);
}

void BaseWindow::OnGoToReceive(const OnGoTo& /*request*/) {}

void BaseWindow::EndActiveDisposables() {
    // The member is emptied before disposal starts, so a subscription added while these end is
    // kept and does not disturb the loop.
    auto ending = std::move(_activeDisposables);
    _activeDisposables.clear();
    for (auto& subscription : ending) subscription.Dispose();
}

void BaseWindow::OnDestroy() {
    EndActiveDisposables();
    if (!engine::Global<WindowRegistry>::Exists()) return;
    auto& registry = WindowRegistry::Get();
    registry.opened.Remove(this);
    // Another window may hold the slot by now, so each is cleared only if it is this one.
    if (registry.fullscreen.Value() == this) registry.fullscreen.Set(nullptr);
    if (registry.popup == this) registry.popup = nullptr;
    if (registry.deferred == this) registry.deferred = nullptr;
    if (registry.priority == this) registry.priority = nullptr;
}

void BaseWindow::PrepareScaledWindow(engine::RectTransform* rect, engine::Button* closeButton,
                                     engine::Image* blocker, engine::Canvas*& canvas, WindowBlocker& dim) {
    if (!canvas) canvas = GetNode().GetComponentInParent<engine::Canvas>();
    dim = WindowBlocker(blocker);
    // A window already opened before this setup is left visible.
    if (IsHidden()) {
        if (canvas) canvas->SetEnabled(false);
        if (blocker) blocker->SetEnabled(false);
        if (rect) rect->GetNode().SetLocalScale({0, 0});
    }
    if (closeButton) {
        closeButton->Clicked.Subscribe(*this, [this] {
            // Hide comes first, so listeners hear of the press after the window's own hiding has
            // run.
            Hide();
            EventsHolder<OnCloseButtonPressed>::Invoke({this});
        });
    }
}

}  // namespace veloria
