/*
 * Turns the tutorial's camera requests into forced moves of the input controller and, after a
 * fixing move, starts a task that repeats the move each frame. The lifetime in `_follow` stands
 * for the current follow: replacing or resetting it ends that task. Inject must come before the
 * first move, since the moves use the controller unchecked.
 */
#include "game/tutorial/core/tutorial_camera.h"

#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/input/i_input_controller.h"

namespace veloria {

namespace {
/// How long a glide to an object takes.
constexpr float kGlideSeconds = 0.7f;
}  // namespace

void TutorialCamera::Inject(IInputController& inputController,
                            engine::Named<engine::Camera, "mainCam"> camera) {
    _inputController = &inputController;
    _camera = camera.value;
}

void TutorialCamera::FixCameraOnTransform(engine::Node& target, float, float duration,
                                          std::function<void()> onDone) {
    // Assigning a new lifetime destroys the one before it, which ends an older follow or cancels
    // its pending start.
    _follow = std::make_unique<engine::Lifetime>();
    _cameraTarget = engine::Ref<engine::Node>(&target);
    engine::LifetimeRef follow = _follow->Weak();
    auto loop = [](TutorialCamera& camera) -> engine::Task<> {
        while (true) {
            co_await engine::NextFrame();
            engine::Node* followed = camera._cameraTarget.Get();
            if (!followed) {
                // What was followed is gone: the follow ends and the player has the camera back.
                camera.UnfixCamera();
                co_return;
            }
            camera._inputController->ForceMoveCameraToTransform(*followed, true, {}, 0);
        }
    };
    _inputController->ForceMoveCameraToTransform(
        target, true,
        [this, follow, loop, onDone = std::move(onDone)] {
            if (onDone) onDone();
            // `follow` refers to this call's lifetime only. If that was reset or replaced while
            // the camera was under way, no loop starts. `onDone` runs before this test, so it may
            // itself call UnfixCamera.
            if (follow && _follow) _scheduler->Start(*_follow, loop(*this));
        },
        duration);
}

void TutorialCamera::UnfixCamera() {
    _scheduler->Start(*this, _inputController->UnlockCamera(0, false));
    _inputController->TryStopSliding();
    _cameraTarget = {};
    _follow.reset();
}

void TutorialCamera::MoveCameraToObject(engine::Node& target, std::function<void()> onDone) {
    // Ended first, or the follow would pull the camera back to its old target on the next frame.
    _follow.reset();
    _inputController->ForceMoveCameraToTransform(target, false, std::move(onDone), kGlideSeconds);
}

void TutorialCamera::MoveCameraToObjectInstantly(engine::Node& target) {
    UnfixCamera();
    _inputController->ForceMoveCameraToPosition(target.WorldPosition(), false, {}, 0);
}

engine::Vec2 TutorialCamera::Position() const {
    return _camera ? _camera->GetNode().WorldPosition() : engine::Vec2{};
}

bool TutorialCamera::IsFollowing() const { return _follow != nullptr; }

void TutorialCamera::Dispose() {
    _inputController->TryStopSliding();
    _follow.reset();
}

}  // namespace veloria
