/*
 * Lets code that steers the camera run in tests without a view. Moves to a node are noted in
 * `movedTo` in call order, and the other commands do nothing; tap state, zoom and last input time
 * keep their starting values, since no method here writes them. Completion callbacks are dropped,
 * so steps that wait for one don't run.
 */
#pragma once

#include "game/framework/input/i_input_controller.h"

#include <vector>

namespace veloria::testing {

/// A camera that never moves: it only counts what it was asked to move to.
class StillCamera final : public IInputController {
public:
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsTapping() const override { return _tapping; }
    [[nodiscard]] const engine::ReadOnlyProperty<float>& CameraZoom() const override { return _zoom; }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int64_t>& LastInputTime() const override {
        return _last;
    }
    [[nodiscard]] bool HasCachedPosition() const override { return false; }
    [[nodiscard]] bool IsTappingOnCertainObject(const engine::Node&) const override { return false; }
    void MoveCameraToTarget(engine::Node* target, engine::Node*, bool, std::function<void()>, float,
                            bool) override {
        movedTo.push_back(target);
    }
    void ZoomCamera(float, std::function<void()>, float, engine::Ease) override {}
    void ZoomCameraRelativly(float, std::function<void()>, float) override {}
    void TryStopSliding() override {}
    void ForceMoveCameraToTransform(engine::Node& target, bool, std::function<void()>, float) override {
        movedTo.push_back(&target);
    }
    // There is no node to note here, so a move to a bare position leaves `movedTo` unchanged.
    void ForceMoveCameraToPosition(engine::Vec2, bool, std::function<void()>, float) override {}
    void AppendRaycasters(const std::vector<engine::Canvas*>&) override {}
    // An empty coroutine: whoever awaits the lock has nothing to wait for.
    engine::Task<> LockCamera(float, bool) override { co_return; }
    engine::Task<> UnlockCamera(float, bool) override { co_return; }
    void CacheZoom() override {}
    void CachePositionAndZoom() override {}
    void ResetCached(bool, bool) override {}
    void TryRestoreCachedPosition(float, bool, bool) override {}
    void TryIgnoreSelection() override {}

    // The nodes aren't owned. A node asked for twice is listed twice.
    std::vector<engine::Node*> movedTo;

private:
    engine::Property<bool> _tapping{false};
    engine::Property<float> _zoom{25};
    engine::Property<std::int64_t> _last{0};
};

}  // namespace veloria::testing
