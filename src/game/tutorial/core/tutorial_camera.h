#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/inject/container.h"
#include "engine/render/draw_types.h"

#include <functional>
#include <memory>

namespace engine {
class Camera;
class Node;
class Scheduler;
}  // namespace engine

namespace veloria {

class IInputController;

/// Moves the main camera to a customer, an employee or an item and holds it there while a tutorial node runs.
/// The runner ends every move and follow when a step stops.
class TutorialCamera final : public engine::Owner {
public:
    explicit TutorialCamera(engine::Scheduler& scheduler) : _scheduler(&scheduler) {}
    void Inject(IInputController& inputController, engine::Named<engine::Camera, "mainCam"> camera);

    /// Moves to `target` over `duration` seconds with the camera blocked for the player, then follows it each
    /// frame; `onDone` runs when the move ends. Replaces a follow in progress. When the target goes away the
    /// follow ends and the camera is given back to the player.
    void FixCameraOnTransform(engine::Node& target, float verticalOffset, float duration,
                              std::function<void()> onDone = {});
    /// Stops following and gives the camera back to the player.
    void UnfixCamera();
    /// Glides to the target in 0.7 s without following it; `onDone` runs once, at the end.
    void MoveCameraToObject(engine::Node& target, std::function<void()> onDone = {});
    /// Stops following and jumps to the target.
    void MoveCameraToObjectInstantly(engine::Node& target);
    /// The camera's position in the world.
    [[nodiscard]] engine::Vec2 Position() const;
    /// A follow is running.
    [[nodiscard]] bool IsFollowing() const;
    /// Stops every move and the follow; the lock stays as it was.
    void Dispose();

private:
    IInputController* _inputController = nullptr;
    engine::Camera* _camera = nullptr;
    engine::Scheduler* _scheduler = nullptr;
    engine::Ref<engine::Node> _cameraTarget;
    std::unique_ptr<engine::Lifetime> _follow;
};

}  // namespace veloria
