#pragma once

#include "engine/reactive/property.h"
#include "engine/render/draw_types.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Canvas;
class Node;
}  // namespace engine

namespace veloria {

/// What the rest of the game may ask of the camera: moves to things, zooms, locks, and a view to come back
/// to. Durations are seconds.
class IInputController {
public:
    virtual ~IInputController() = default;

    /// Each frame: the left mouse button is held, or exactly one finger touches.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsTapping() const = 0;
    /// The camera's orthographic size after every change.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<float>& CameraZoom() const = 0;
    /// UTC milliseconds of the last frame with a touch or press.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int64_t>& LastInputTime() const = 0;
    [[nodiscard]] virtual bool HasCachedPosition() const = 0;
    /// Whether the UI under the pointer is `target` or lies inside it.
    [[nodiscard]] virtual bool IsTappingOnCertainObject(const engine::Node& target) const = 0;

    /// Eases the camera onto `target`, following it if it moves; with `offset`, the target ends under that UI
    /// node instead of at the screen's centre.
    virtual void MoveCameraToTarget(engine::Node* target, engine::Node* offset = nullptr,
                                    bool unlockOnComplete = false, std::function<void()> onComplete = {},
                                    float duration = 0.3f, bool lockInput = true) = 0;
    virtual void ZoomCamera(float size, std::function<void()> onComplete = {}, float duration = 0.3f,
                            engine::Ease ease = engine::Ease::OutCubic) = 0;
    /// Zooms to a fraction of the zoom range: 0 is the closest view, 1 the widest.
    virtual void ZoomCameraRelativly(float value, std::function<void()> onComplete = {},
                                     float duration = 0.3f) = 0;
    virtual void TryStopSliding() = 0;
    virtual void ForceMoveCameraToTransform(engine::Node& target, bool blockCamera = false,
                                            std::function<void()> onDone = {}, float duration = 0.3f) = 0;
    virtual void ForceMoveCameraToPosition(engine::Vec2 position, bool blockCamera = false,
                                           std::function<void()> onDone = {}, float duration = 0) = 0;
    virtual void AppendRaycasters(const std::vector<engine::Canvas*>& canvases) = 0;
    virtual engine::Task<> LockCamera(float duration = 0, bool lockInput = true) = 0;
    virtual engine::Task<> UnlockCamera(float delay = 0, bool lockInput = false) = 0;
    virtual void CacheZoom() = 0;
    virtual void CachePositionAndZoom() = 0;
    virtual void ResetCached(bool resetPosition, bool resetZoom) = 0;
    virtual void TryRestoreCachedPosition(float duration = 0.3f, bool resetCached = false,
                                          bool lockInput = false) = 0;
    /// While a touch is down: it will not select anything when it ends.
    virtual void TryIgnoreSelection() = 0;
};

}  // namespace veloria
