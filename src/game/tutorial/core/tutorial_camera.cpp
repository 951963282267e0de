#include "game/tutorial/core/tutorial_camera.h"

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/input/i_input_controller.h"

namespace veloria {

namespace {

engine::Node* CameraNode(IInputController* input) {
    auto* component = dynamic_cast<engine::Component*>(input);
    return component ? &component->GetNode() : nullptr;
}

}  // namespace

void TutorialCamera::Inject(IInputController& inputController, engine::Scheduler& scheduler) {
    _inputController = &inputController;
    _scheduler = &scheduler;
}

engine::Vec2 TutorialCamera::Position() const {
    engine::Node* camera = CameraNode(_inputController);
    return camera ? camera->WorldPosition() : engine::Vec2{0, 0};
}

bool TutorialCamera::IsFollowing() const { return _follow && !_follow->Ended(); }

void TutorialCamera::FixCameraOnTransform(engine::Node& target, float, float duration,
                                          std::function<void()> onDone) {
    if (_follow) _follow->End();
    _follow = std::make_unique<engine::Lifetime>();
    _cameraTarget = &target;
    auto follow = [](TutorialCamera& camera) -> engine::Task<> {
        while (true) {
            co_await engine::NextFrame();
            engine::Node* followed = camera._cameraTarget.Get();
            if (followed == nullptr) {
                camera.UnfixCamera();
                co_return;
            }
            camera._inputController->ForceMoveCameraToTransform(*followed, true, {}, 0);
        }
    };
    auto done = [this, run = _follow->Weak(), onDone = std::move(onDone), follow] {
        if (onDone) onDone();
        if (run.Alive() && _follow) _scheduler->Start(*_follow, follow(*this));
    };
    _inputController->ForceMoveCameraToTransform(target, true, std::move(done), duration);
}

void TutorialCamera::UnfixCamera() {
    _scheduler->Start(*this, _inputController->UnlockCamera(0, false));
    _cameraTarget = nullptr;
    if (_follow) _follow->End();
}

void TutorialCamera::MoveCameraToObject(engine::Node& target, std::function<void()> onDone) {
    _inputController->ForceMoveCameraToPosition(target.WorldPosition(), false, std::move(onDone), 0.7f);
}

void TutorialCamera::MoveCameraToObjectInstantly(engine::Node& target) {
    UnfixCamera();
    _inputController->ForceMoveCameraToPosition(target.WorldPosition(), false, {}, 0);
}

void TutorialCamera::Dispose() {
    if (_follow) _follow->End();
}

}  // namespace veloria
