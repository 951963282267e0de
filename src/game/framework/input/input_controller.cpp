/*
 * Drives the camera from pointer input and from requests by other code. Each frame reads the
 * pointer, turns it into flags in one shared state, and lets the mouse or touch handler drag, zoom
 * or select from those flags; a drag that ends may then slide on. Requested moves and zooms run as
 * tweens, with lock flags that hold the player's input back meanwhile. Size changes go through one
 * method that limits the size, keeps the camera inside its pan area and tells the listeners.
 * `OnCreate` must have found the camera and the application before a frame does any work.
 */
#include "game/framework/input/input_controller.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/input/selectable.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace veloria {

namespace {

/// Squared pixels a pointer must travel in one frame to count as moving.
constexpr float kThreshold = 2;
/// The longest step of a slide, in world units.
constexpr float kShiftLimit = 3.5f;
/// A drag whose last step was shorter than this on both axes does not slide on.
constexpr float kSlideTrigger = 0.01f;
// Seconds a slide lasts. The time left is also the share of the last drag step that each frame
// repeats, so a slide starts at just under 0.7 of it and fades out.
constexpr double kSlideTime = 0.7;
// Below this a frame counts as having no zoom input, so an idle wheel does not stop a running zoom
// tween.
constexpr float kZoomDeadZone = 0.0000001f;
// Seconds that restoring the remembered view locks the camera, whatever the length of the move
// itself.
constexpr float kRestoreLock = 0.1f;

/// The process-wide view of the controller, for the few readers that have no container at hand.
struct LiveController {
    // Set in `OnCreate`. While it is null, the static zoom readers answer `MinZoom`.
    engine::Ref<InputController> instance;
    engine::Subject<float> zoomChanged;
};

LiveController& Live() { return engine::Global<LiveController>::Get(); }

engine::Seconds ToSeconds(float seconds) { return engine::Seconds(static_cast<double>(seconds)); }

}  // namespace

float InputController::CurrentZoom() {
    const InputController* live = Live().instance.Get();
    return live ? live->_cameraZoom.Value() : MinZoom;
}

float InputController::DefaultMaxZoom() { return Live().instance ? MaxZoom : MinZoom; }

// The subject belongs to the process and not to one controller, so a listener may subscribe before
// any controller exists.
engine::Subject<float>& InputController::OnZoomChanged() { return Live().zoomChanged; }

// ---- lifecycle
// ------------------------------------------------------------------------------------------------

void InputController::OnCreate() {
    Live().instance = this;
    _application = GetRuntime().Find<engine::Application>();
    _physics = GetRuntime().Find<engine::PhysicsWorld>();
    _camera = GetNode().GetComponent<engine::Camera>();
    if (!_camera) engine::log::Error("InputController on {} has no camera beside it", GetNode().Path());
    if (!_application) engine::log::Error("InputController needs the application for its input");
    if (_camera) _cameraZoom.Set(_camera->OrthographicSize());
    _startPos = CameraPosition();
    // Starts at the widest view. This also limits the position and raises the zoom event, so the
    // camera must be looked up before it.
    SetCameraOrthographicSize(MaxZoom);
    EventsHolder<OnSelectEquipment>::Subscribe(*this, &InputController::OnEquipmentSelected);
    // Creation counts as input, so idle time is measured from here until the first touch.
    _lastInputTime.Set(GetRuntime().GetClock().UtcMilliseconds());
}

void InputController::OnEnable() {
    if (!_application) return;
    UpdateInputPosition();
    UpdateInputPhase();
    // A pointer that is already down becomes the start of a drag, in place of a point left from
    // before the controller was disabled.
    if (_worldInputPosition) _startPos = *_worldInputPosition;
}

// Slides and timed locks wait on these tokens; cancelling them keeps a waiting task from going on
// with a controller that is gone.
void InputController::OnDestroy() {
    EventsHolder<OnSelectEquipment>::Unsubscribe(*this, &InputController::OnEquipmentSelected);
    _sliding.Cancel();
    _lockRelease.Cancel();
    _delayedUnlock.Cancel();
}

// Clears the way for whatever moves the camera next. A move begun by `ForceMoveCameraToPosition`
// is not held in `_movementTween`, so killing that handle does not reach it.
void InputController::OnEquipmentSelected(const OnSelectEquipment&) {
    TryStopSliding();
    _movementTween.Kill();
    _zoomTween.Kill();
}

// ---- the frame
// ------------------------------------------------------------------------------------------------

void InputController::OnUpdate() {
    // While input is locked the pointer flags are not refreshed and keep the values they had.
    if (!_application || !_camera || Has(InputFlag::InputLocked)) return;
    const engine::Input& input = _application->GetInput();
    const engine::Pointer* mouse = input.Find(engine::Input::kMouse);
    // A held mouse is taken off the count, so that it does not pass for a finger.
    const std::size_t touches = input.TouchCount() - (mouse && mouse->down ? 1 : 0);
    _isTapping.Set(_touchScreen ? touches == 1 : (mouse && mouse->down));
    // The order matters: the phase needs the movement found with the position, the UI test needs
    // the position, and the handlers read the flags that all three leave.
    UpdateInputPosition();
    UpdateInputPhase();
    UpdateUIState();
    if (_touchScreen) {
        MobileInput();
    } else {
        MouseInput();
    }
    // A released pointer is still listed in the frame of its release, so that frame makes the last
    // drag step. The slide starts a frame later, once `Touching` is off.
    TryStartSliding();
}

namespace {

/// Fingers only: every listed pointer but the mouse.
std::vector<const engine::Pointer*> Touches(const engine::Input& input) {
    std::vector<const engine::Pointer*> touches;
    for (const auto& pointer : input.Pointers()) {
        if (pointer.id != engine::Input::kMouse) touches.push_back(&pointer);
    }
    return touches;
}

}  // namespace

void InputController::UpdateInputPosition() {
    const engine::Input& input = _application->GetInput();
    const auto touches = Touches(input);
    const engine::Pointer* mouse = input.Find(engine::Input::kMouse);
    if (!touches.empty()) {
        _inputPosition = touches.front()->position;
    } else if (mouse) {
        _inputPosition = mouse->position;
    } else {
        _inputPosition.reset();
    }
    // `_lastInputPosition` is kept on purpose: `IsTappingOnCertainObject` can still answer for the
    // place of a pointer that was just lifted.
    if (!_inputPosition) {
        _inputPositionDelta.reset();
        _worldInputPosition.reset();
        return;
    }
    // The very first position has nothing to be compared with and gives a movement of zero.
    _inputPositionDelta = *_inputPosition - _lastInputPosition.value_or(*_inputPosition);
    _lastInputPosition = _inputPosition;
    _worldInputPosition = ScreenToWorld(*_inputPosition);
}

void InputController::UpdateInputPhase() {
    const engine::Input& input = _application->GetInput();
    const auto touches = Touches(input);
    // With several fingers the one-finger flags are off, so a pinch can neither tap nor select.
    if (touches.size() > 1) {
        ClearFlags({InputFlag::Touching, InputFlag::TouchStarted, InputFlag::TouchEnded, InputFlag::Moved});
        return;
    }
    const engine::Pointer* mouse = input.Find(engine::Input::kMouse);
    const engine::Pointer* touch = touches.empty() ? nullptr : touches.front();
    // The mouse is listed only while its button is held or in the frame it was let go.
    const bool touching = mouse != nullptr || touch != nullptr;
    SetFlag(InputFlag::Touching, touching);
    SetFlag(InputFlag::TouchStarted, (touch && touch->pressed) || (mouse && mouse->pressed));
    SetFlag(InputFlag::TouchEnded, (touch && touch->released) || (mouse && mouse->released));
    // Both sides are squared: a step of (1, 1) gives 2 and does not count, a step of (2, 0) gives
    // 4 and does.
    SetFlag(InputFlag::Moved,
            _inputPositionDelta && glm::dot(*_inputPositionDelta, *_inputPositionDelta) > kThreshold);
    if (touching) {
        // Putting a finger down catches a camera that is still sliding.
        TryStopSliding();
        _lastInputTime.Set(GetRuntime().GetClock().UtcMilliseconds());
    } else {
        // Cleared only once no pointer is left. The release frame still counts as touching, so the
        // flag holds when `TrySelect` runs in it.
        SetFlag(InputFlag::IgnoreSelection, false);
    }
}

void InputController::UpdateUIState() {
    // The old value must be copied before the next line replaces it. It keeps a tap from selecting
    // through UI that vanished under the finger one frame earlier.
    SetFlag(InputFlag::WasOverUILastFrame, Has(InputFlag::OverUI));
    SetFlag(InputFlag::OverUI, _inputPosition && IsUI(*_inputPosition));
}

bool InputController::IsUI(engine::Vec2 screen) const {
    // The event system tests every screen canvas of the loaded scenes, topmost first; the first hit decides.
    engine::Canvas* canvas = nullptr;
    if (!_application->GetEvents().HitTest(screen, &canvas)) return false;
    // A hit on a canvas whose layer is in the mask does not count as UI, so the world below still
    // gets the input. A hit without a canvas does count.
    return !(canvas && (_exclusiveLayerMask & (1u << canvas->RenderLayer())) != 0);
}

// Only the topmost graphic is asked, so a target covered by something else gives false.
bool InputController::IsTappingOnCertainObject(const engine::Node& target) const {
    if (!_application || !_lastInputPosition) return false;
    const engine::Graphic* hit = _application->GetEvents().HitTest(*_lastInputPosition);
    if (!hit) return false;
    const engine::Node& node = hit->GetNode();
    return &node == &target || node.IsDescendantOf(target);
}

void InputController::AppendRaycasters(const std::vector<engine::Canvas*>&) {
    // Nothing to keep: the over-UI test already reaches every canvas of every loaded scene, those created
    // later included.
}

// ---- handlers
// -------------------------------------------------------------------------------------------------

void InputController::MouseInput() {
    if (!Has(InputFlag::OverUI) && !Has(InputFlag::CameraLocked)) {
        // Wheel-up is positive and enlarges the size: it zooms out.
        ApplyZoomInput(_application->GetInput().WheelDelta(), _zoomSpeed);
    }
    CommonInputUpdate();
}

void InputController::MobileInput() {
    if (Touches(_application->GetInput()).size() > 1) {
        HandleMultipleTouches();
        return;
    }
    // The finger left over from a pinch takes its present place as the start, so what it travelled
    // during the pinch is not counted as a drag.
    if (Has(InputFlag::Touching) && Has(InputFlag::SecondTouch) && _worldInputPosition) {
        _startPos = *_worldInputPosition;
    }
    CommonInputUpdate();
    // Cleared after the check above has used it; the next pinch then measures its own starting
    // distance.
    SetFlag(InputFlag::SecondTouch, false);
}

// The order of the tests decides what a touch means. A running drag comes first, so it goes on
// even when the pointer passes over UI. A new press only closes local popups, movement after it
// begins a drag, and a release without either selects. So a press, a move and a further move take
// three frames, and the camera first shifts in the third.
void InputController::CommonInputUpdate() {
    if (!Has(InputFlag::Touching) || !_worldInputPosition) return;
    if (TryUpdateDragging()) return;
    if (Has(InputFlag::OverUI)) return;
    if (Has(InputFlag::TouchStarted)) {
        EventsHolder<OnCloseLocalPopup>::Invoke({});
        return;
    }
    if (Has(InputFlag::Moved)) {
        // The start is taken where the movement was noticed, not where the press began, so the
        // camera does not jump by the distance between.
        _startPos = *_worldInputPosition;
        SetFlag(InputFlag::Dragging);
        return;
    }
    if (Has(InputFlag::TouchEnded)) TrySelect();
}

bool InputController::TryUpdateDragging() {
    if (!Has(InputFlag::Dragging) || Has(InputFlag::CameraLocked) || !_worldInputPosition) return false;
    // The camera moves against the pointer until the grabbed point is under it again. With a speed
    // of 10, a frame of 0.02 s and a pointer 2 units right of the start, the shift is 0.4 to the
    // left; the pointer is then 1.6 units away, and the next shift is 0.32.
    const engine::Vec2 shift = _speed * static_cast<float>(FrameTime()) * (*_worldInputPosition - _startPos);
    _lastShift = shift;
    SetCameraPosition(ClampVector(CameraPosition() - shift));
    return true;
}

// Needs at least two fingers, which `MobileInput` checks. The first frame of a pinch only records
// the distance; later frames compare with it.
void InputController::HandleMultipleTouches() {
    TryStopSliding();
    const auto touches = Touches(_application->GetInput());
    const engine::Vec2 first = ScreenToWorld(touches[0]->position);
    const engine::Vec2 second = ScreenToWorld(touches[1]->position);
    const float length = glm::distance(first, second);
    if (Has(InputFlag::SecondTouch)) {
        if (!IsUI(touches[0]->position) && !IsUI(touches[1]->position) && !Has(InputFlag::CameraLocked)) {
            // Fingers spread from 4 to 5 world units give -1, which shrinks the size and zooms in.
            // The distance is in world units, so it shrinks with the view and the zoom settles
            // when it is back at 4.
            ApplyZoomInput(_startLength - length, _mobileZoomSpeed);
        }
    } else {
        _startLength = length;
        SetFlag(InputFlag::SecondTouch);
    }
    // A drag that turned into a pinch is ended by `TryStartSliding` in this same frame. With no
    // last shift, its slide returns at once.
    _lastShift = {0, 0};
}

void InputController::TrySelect() {
    if (!_inputPosition || !_physics) return;
    // A release ends in a selection only if it was a plain tap on the world: no drag, no UI now or
    // a frame ago, and no request to ignore it.
    if (_state.Value().IsAny({InputFlag::InputLocked, InputFlag::OverUI, InputFlag::WasOverUILastFrame,
                              InputFlag::Dragging, InputFlag::IgnoreSelection})) {
        return;
    }
    // The camera looks straight at the floor, so its ray through the pointer meets the world at one point.
    const engine::Vec2 point = ScreenToWorld(*_inputPosition);
    // Where tap areas overlap, the tap goes to what is drawn in front: whoever stands lower, as the sprites
    // sort. A cabinet on the wall behind a table would otherwise take the table's taps.
    engine::Collider* front = nullptr;
    ISelectable* chosen = nullptr;
    for (engine::Collider* collider : _physics->OverlapPoint(point, kSelectionLayerMask)) {
        auto* selectable = collider->GetNode().GetComponent<ISelectable>();
        // Skipped before the comparison, so a thing that cannot be selected does not block one
        // behind it.
        if (!selectable || !selectable->CanBeSelected()) continue;
        // Of a table at y 1 and a cabinet at y 3 the table wins, whichever is listed first. At
        // equal heights the first one listed stays.
        if (front && collider->GetNode().WorldPosition().y >= front->GetNode().WorldPosition().y) continue;
        front = collider;
        chosen = selectable;
    }
    if (!chosen) return;
    chosen->OnSelect();
    engine::log::Info("Select {}", front->GetNode().Path());
}

// ---- sliding
// --------------------------------------------------------------------------------------------------

void InputController::TryStartSliding() {
    if (Has(InputFlag::Touching) || !Has(InputFlag::Dragging)) return;
    // Touching cancels this source in every frame, so it must be renewed before the new slide
    // takes its token.
    _sliding.Reset();
    StartTask(Slide());
    SetFlag(InputFlag::Dragging, false);
}

engine::Task<> InputController::Slide() {
    if (std::abs(_lastShift.x) < kSlideTrigger && std::abs(_lastShift.y) < kSlideTrigger) co_return;
    const engine::CancellationToken token = _sliding.Token();
    double timer = kSlideTime;
    for (;;) {
        if (Has(InputFlag::CameraLocked)) co_return;
        const engine::Vec2 current = CameraPosition();
        // Dragging subtracts the shift from the position, so its negative carries on in the same
        // direction. A step of 7 units would be cut to 3.5.
        engine::Vec2 offset = -_lastShift;
        if (glm::dot(offset, offset) > kShiftLimit * kShiftLimit)
            offset = glm::normalize(offset) * kShiftLimit;
        const engine::Vec2 target = current + offset;
        // The frame's time comes off before the step: with frames of 0.02 s the first step is 0.68
        // of the offset, the next 0.66. When the time runs out the share is 0 and the loop ends.
        timer -= FrameTime();
        co_await engine::NextFrame(token);
        const float progress = std::clamp(static_cast<float>(timer), 0.0f, 1.0f);
        SetCameraPosition(ClampVector(current + (target - current) * progress));
        if (timer <= 0) co_return;
    }
}

void InputController::TryStopSliding() { _sliding.Cancel(); }

// ---- zoom and bounds
// ------------------------------------------------------------------------------------------

void InputController::ApplyZoomInput(float delta, float speed) {
    if (std::abs(delta) < kZoomDeadZone || !_camera) return;
    // The player's own zoom takes over from a requested one; otherwise the tween would overwrite
    // it on its next update.
    _zoomTween.Kill();
    SetCameraOrthographicSize(_camera->OrthographicSize() + delta * speed * static_cast<float>(FrameTime()));
}

void InputController::SetCameraOrthographicSize(float size) {
    if (!_camera) return;
    _camera->SetOrthographicSize(std::clamp(size, MinZoom, MaxZoom));
    _cameraZoom.Set(_camera->OrthographicSize());
    // The pan area shrinks as the view widens, so a position that was allowed may now lie outside.
    // It is corrected before `zoomChanged` is raised, though listeners of `_cameraZoom` are told
    // earlier.
    SetCameraPosition(ClampVector(CameraPosition()));
    Live().zoomChanged.Raise(_camera->OrthographicSize());
}

// The borders limit the camera's centre at the widest view, and a closer view may go further out.
// With a size 2 below `MaxZoom` and an aspect of 0.5, the area grows by 2 at the top and bottom
// and by 1 at each side. Without an application a 9 by 16 screen is assumed.
engine::Rect InputController::PanArea() const {
    const float size = _camera ? _camera->OrthographicSize() : MaxZoom;
    const engine::Vec2 framebuffer = _application ? _application->FramebufferSize() : engine::Vec2{9, 16};
    const float aspect = framebuffer.y > 0 ? framebuffer.x / framebuffer.y : 1.0f;
    const float margin = MaxZoom - size;
    const engine::Vec2 lo{_bordersMin.x - aspect * margin, _bordersMin.y - margin};
    const engine::Vec2 hi{_bordersMax.x + aspect * margin, _bordersMax.y + margin};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// `std::clamp` needs its lower bound not above the upper, so `_bordersMin` must not exceed
// `_bordersMax` on either axis.
engine::Vec2 InputController::ClampVector(engine::Vec2 position) const {
    const engine::Rect area = PanArea();
    return {std::clamp(position.x, area.x, area.x + area.width),
            std::clamp(position.y, area.y, area.y + area.height)};
}

engine::Vec2 InputController::CameraPosition() const { return GetNode().WorldPosition(); }

void InputController::SetCameraPosition(engine::Vec2 position) { GetNode().SetWorldPosition(position); }

// Uses both the camera and the application without a test, so call it only when both were found.
engine::Vec2 InputController::ScreenToWorld(engine::Vec2 screen) const {
    return _camera->ScreenToWorld(screen, _application->FramebufferSize());
}

double InputController::FrameTime() const { return GetRuntime().GetTime().Delta(); }

void InputController::SetFlag(InputFlag flag, bool on) {
    InputState state = _state.Value();
    state.Set(flag, on);
    _state.Set(state);
}

// Drops several flags in one `Set`, so no state with only some of them cleared is ever published.
void InputController::ClearFlags(std::initializer_list<InputFlag> flags) {
    InputState state = _state.Value();
    state.Clear(flags);
    _state.Set(state);
}

// ---- moves and zooms on request
// -------------------------------------------------------------------------------

void InputController::MoveCameraToTarget(engine::Node* target, engine::Node* offset, bool unlockOnComplete,
                                         std::function<void()> onComplete, float duration, bool lockInput) {
    TryStopSliding();
    _movementTween.Kill();
    // A null target is a way to stop the slide and the current move without starting another or
    // touching the locks.
    if (!target) return;
    // The release of an earlier timed `LockCamera` belongs to that lock, so its source is renewed
    // before this one begins.
    _lockRelease.Reset();
    BeginLock(lockInput);
    const engine::Vec2 start = GetNode().WorldPosition();
    engine::Ref<engine::Node> goalNode = target;
    engine::Ref<engine::Node> offsetNode = offset;
    // Shared because the setter writes it and the update reads it, both long after this method has
    // returned.
    auto progress = std::make_shared<float>(0.0f);
    _movementTween =
        GetRuntime()
            .GetTweens()
            .FromTo<float>(
                *this, [progress](const float& value) { *progress = value; }, 0.0f, 1.0f, ToSeconds(duration))
            .SetEase(engine::Ease::InOutCubic)
            .OnUpdate([this, start, goalNode, offsetNode, progress] {
                if (!goalNode) return;
                // Read anew at each update, so a moving target is followed. From a start of 0,
                // with the target now at 12 and a progress of 0.5, the camera is at 6.
                engine::Vec2 goal = goalNode->WorldPosition();
                if (offsetNode && _application) {
                    // The target should end under the offset node rather than under the screen's centre.
                    const engine::Vec2 framebuffer = _application->FramebufferSize();
                    // The UI node's position is used as a screen point. If it lies 2 world units
                    // right of the centre, the goal moves 2 to the left and the target appears 2
                    // to the right.
                    goal -= ScreenToWorld(offsetNode->WorldPosition()) - ScreenToWorld(framebuffer * 0.5f);
                }
                SetCameraPosition(ClampVector(start + (goal - start) * std::clamp(*progress, 0.0f, 1.0f)));
            })
            .OnComplete([this, onComplete = std::move(onComplete), unlockOnComplete] {
                engine::log::Info("InputController.MoveCameraToTarget complete");
                // The callback runs while the locks still hold. Without `unlockOnComplete` they
                // stay until another call lifts them.
                if (onComplete) onComplete();
                if (unlockOnComplete) {
                    _delayedUnlock.Reset();
                    EndLock(false);
                }
            })
            .OnKill([] { engine::log::Info("Movement tween killed"); });
}

void InputController::ZoomCamera(float size, std::function<void()> onComplete, float duration,
                                 engine::Ease ease) {
    _zoomTween.Kill();
    if (!_camera) return;
    _zoomTween = GetRuntime()
                     .GetTweens()
                     .FromTo<float>(
                         *this, [this](const float& value) { SetCameraOrthographicSize(value); },
                         _camera->OrthographicSize(), size, ToSeconds(duration))
                     .SetEase(ease)
                     .OnComplete([onComplete = std::move(onComplete)] {
                         if (onComplete) onComplete();
                     });
}

void InputController::ZoomCameraRelativly(float value, std::function<void()> onComplete, float duration) {
    const float fraction = std::clamp(value, 0.0f, 1.0f);
    // In a range from 4 to 10, a value of 0.5 gives a size of 7; values outside 0 to 1 are cut to
    // the ends.
    ZoomCamera(MinZoom + fraction * (DefaultMaxZoom() - MinZoom), std::move(onComplete), duration,
               engine::Ease::OutCubic);
}

void InputController::ForceMoveCameraToTransform(engine::Node& target, bool blockCamera,
                                                 std::function<void()> onDone, float duration) {
    ForceMoveCameraToPosition(target.WorldPosition(), blockCamera, std::move(onDone), duration);
}

void InputController::ForceMoveCameraToPosition(engine::Vec2 position, bool blockCamera,
                                                std::function<void()> onDone, float duration) {
    TryStopSliding();
    auto& tweens = GetRuntime().GetTweens();
    tweens.KillTarget(&GetNode());
    // The tween writes to the node directly, without `ClampVector`, so the camera may end outside
    // the pan area until a later zoom or drag brings it back.
    engine::tween::Move(tweens, GetNode(), position, ToSeconds(duration))
        .OnComplete([onDone = std::move(onDone)] {
            if (onDone) onDone();
        });
    // Set at once, not when the move ends, and finishing the move does not lift it; a call such as
    // `UnlockCamera` must.
    if (blockCamera) SetFlag(InputFlag::InputLocked);
}

// ---- locks
// ----------------------------------------------------------------------------------------------------

void InputController::BeginLock(bool lockInput) {
    SetFlag(InputFlag::Dragging, false);
    SetFlag(InputFlag::CameraLocked);
    SetFlag(InputFlag::InputLocked, lockInput);
}

// `lockInput` is the input state to leave behind: true frees the camera but keeps input locked.
void InputController::EndLock(bool lockInput) {
    SetFlag(InputFlag::InputLocked, lockInput);
    SetFlag(InputFlag::CameraLocked, false);
}

engine::Task<> InputController::LockCamera(float duration, bool lockInput) {
    _lockRelease.Reset();
    BeginLock(lockInput);
    // Without a duration the lock has no end of its own and stays until another call lifts it.
    if (duration <= 0) co_return;
    co_await engine::Delay(ToSeconds(duration), _lockRelease.Token());
    EndLock(lockInput);
}

engine::Task<> InputController::UnlockCamera(float delay, bool lockInput) {
    _delayedUnlock.Reset();
    // Without a delay there is no wait, and the locks change right away.
    if (delay > 0) co_await engine::Delay(ToSeconds(delay), _delayedUnlock.Token());
    EndLock(lockInput);
}

// ---- the remembered view
// --------------------------------------------------------------------------------------

void InputController::CacheZoom() {
    if (_camera) _cachedOrthographicSize = _camera->OrthographicSize();
}

void InputController::CachePositionAndZoom() {
    _cachedPosition = CameraPosition();
    CacheZoom();
}

void InputController::ResetCached(bool resetPosition, bool resetZoom) {
    if (resetPosition) _cachedPosition.reset();
    if (resetZoom) _cachedOrthographicSize.reset();
}

void InputController::TryRestoreCachedPosition(float duration, bool resetCached, bool lockInput) {
    if (!HasCachedPosition()) return;
    // Locking first drops a drag and stops a slide that would pull against the restoring move. The
    // lock lasts 0.1 s, while the move takes 0.3 s by default.
    StartTask(LockCamera(kRestoreLock, lockInput));
    if (_cachedPosition) {
        _movementTween.Kill();
        _movementTween =
            engine::tween::Move(GetRuntime().GetTweens(), GetNode(), *_cachedPosition, ToSeconds(duration))
                .SetEase(engine::Ease::OutCubic);
    }
    // Runs beside the move over the same duration, and each of its steps also limits the position
    // to the pan area.
    if (_cachedOrthographicSize) ZoomCamera(*_cachedOrthographicSize, {}, duration, engine::Ease::OutCubic);
    // Comes last, because the position and the size above are read from the remembered values.
    if (resetCached) ResetCached(true, true);
}

void InputController::TryIgnoreSelection() {
    // With no pointer down there is no tap to ignore, and the next one must still be able to
    // select.
    if (Has(InputFlag::Touching)) SetFlag(InputFlag::IgnoreSelection);
}

VELORIA_COMPONENT(InputController);

}  // namespace veloria
