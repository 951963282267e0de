/*
 * Keeps a full-screen window's state apart from its motion: Open and Hide update the registry, the
 * events and the cameras, while DefaultOpen and DefaultHide slide the window and switch its canvas
 * and background. OpenThroughGates joins the opening halves in the order they need. The registry
 * holds one current full-screen window as an observable property.
 */
#include "game/framework/windows/fullscreen_window.h"

#include "engine/core/ref.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/windows/window_gates.h"
#include "game/framework/windows/window_registry.h"
#include "game/framework/windows/window_tweens.h"

namespace veloria {

const engine::ReadOnlyProperty<FullscreenWindow*>& FullscreenWindow::CurrentWindowReactive() {
    return WindowRegistry::Get().fullscreen;
}

void FullscreenWindow::OnCreate() {
    if (!_canvas) _canvas = GetNode().GetComponentInParent<engine::Canvas>();
    if (_closeButton) _closeButton->Clicked.Subscribe(*this, [this] { OnPressedClose(); });
    EventsHolder<OnGoTo>::Subscribe(*this, &FullscreenWindow::OnGoToReceive);
}

void FullscreenWindow::OnDestroy() {
    EventsHolder<OnGoTo>::Unsubscribe(*this, &FullscreenWindow::OnGoToReceive);
    BaseWindow::OnDestroy();
}

BaseWindow* FullscreenWindow::Open(std::string source) {
    SetSource(source);
    if (WindowGates::Get().DialogueRunning()) return nullptr;
    BaseWindow::Open(source);
    WindowRegistry::Get().fullscreen.Set(this);
    SetHidden(false);
    EventsHolder<OnOpenWindow>::Invoke({this, std::move(source)});
    Activate();
    return this;
}

void FullscreenWindow::Hide() {
    if (IsHidden()) return;
    BaseWindow::Hide();
    auto& registry = WindowRegistry::Get();
    // The registry is cleared before OnCloseWindow is raised, so its listeners no longer find this
    // window as the current one. If another window has taken the entry, it is left alone.
    if (registry.fullscreen.Value() == this) registry.fullscreen.Set(nullptr);
    SetHidden(true);
    EventsHolder<OnCloseWindow>::Invoke({this});
    SwitchCameras(false);
}

void FullscreenWindow::DefaultOpen(std::function<void()> done) {
    if (!_rect) return;
    // Only a hidden window is moved to its starting place: with a height of 1920, y becomes 1920
    // and x stays. One already showing slides on from where it is. Open clears the hidden flag, so
    // calling it first would skip this placement.
    if (IsHidden()) {
        const engine::Vec2 at = _rect->AnchoredPosition();
        _rect->SetAnchoredPosition({at.x, _rect->Size().y});
    }
    if (_bgFill) _bgFill->SetEnabled(true);
    if (_canvas) _canvas->SetEnabled(true);
    ShowThroughYSlide(*_rect, kWindowSlideTime, std::move(done));
}

BaseWindow* FullscreenWindow::OpenThroughGates(std::string source, const std::function<void()>& fill,
                                               const std::function<void()>& unfill) {
    if (!WindowGates::Get().AbleToOpen(*this)) return nullptr;
    if (fill) fill();
    DefaultOpen();
    // The qualified call runs this class's Open even when a subclass overrides it, so an override
    // can itself call OpenThroughGates without recursing.
    if (!FullscreenWindow::Open(std::move(source))) {
        // A dialogue refused the window after DefaultOpen had already switched the canvas on, so
        // it is switched off again here.
        if (_canvas) _canvas->SetEnabled(false);
        if (unfill) unfill();
        return nullptr;
    }
    return this;
}

void FullscreenWindow::DefaultHide(std::function<void()> done) {
    if (!_rect) return;
    if (_bgFill) _bgFill->SetEnabled(false);
    // The caller's action runs after the slide, once the canvas is off. The canvas is held by Ref
    // because it may be destroyed before then.
    HideThroughYSlide(*_rect, kWindowSlideTime,
                      [canvas = engine::Ref<engine::Canvas>(_canvas), done = std::move(done)] {
                          if (canvas) canvas->SetEnabled(false);
                          if (done) done();
                      });
}

bool FullscreenWindow::IsTweening() const { return _rect && IsRectTweening(*_rect); }

void FullscreenWindow::Activate() { SwitchCameras(true); }

void FullscreenWindow::KeepSalonInView() {
    // Has to run after Activate, which sets a clear colour and turns the main camera off. Without
    // a clear colour the interface camera does not paint over the salon.
    if (_uiCamera) _uiCamera->SetClearColor(std::nullopt);
    if (_mainCamera) _mainCamera->SetEnabled(true);
}

void FullscreenWindow::SwitchCameras(bool windowShows) {
    // With the salon's camera off nothing else paints the screen, and the strip between the top bar and the
    // window's dim cover would show whatever the last frames left there.
    constexpr engine::Color kBehindWindows{0.2f, 0.09f, 0.5f, 1.0f};
    if (_uiCamera) {
        _uiCamera->SetClearColor(windowShows ? std::optional<engine::Color>(kBehindWindows) : std::nullopt);
        _uiCamera->SetEnabled(windowShows);
    }
    // The main camera takes the opposite state of the interface camera, so closing a window brings
    // the salon back.
    if (_mainCamera) _mainCamera->SetEnabled(!windowShows);
}

}  // namespace veloria
