#pragma once

#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tween/tween.h"
#include "game/framework/input/i_input_controller.h"
#include "game/framework/input/input_state.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace engine {
class Application;
class Camera;
class PhysicsWorld;
}  // namespace engine

namespace veloria {

struct OnSelectEquipment;

/// Sits on the main camera and turns the finger or mouse into camera work: drag to pan (the camera follows
/// the grabbed point and slides on when let go), the wheel or a pinch to zoom, the salon's borders, and taps
/// that select world objects (solid colliders on the selection layer with an `ISelectable`) unless the UI
/// took them.
class InputController : public engine::Component, public engine::Updatable, public IInputController {
public:
    static constexpr float MinZoom = 22;
    static constexpr float MaxZoom = 45;
    /// Only physics layer 3 takes taps.
    static constexpr std::uint32_t kSelectionLayerMask = 1u << 3;

    /// The live controller's size, or the closest zoom when there is none.
    [[nodiscard]] static float CurrentZoom();
    /// The widest zoom with a live controller, else the closest.
    [[nodiscard]] static float DefaultMaxZoom();
    /// Raised with the new size after every change of it.
    [[nodiscard]] static engine::Subject<float>& OnZoomChanged();

    [[nodiscard]] const char* TypeName() const override { return "InputController"; }

    // ---- IInputController
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsTapping() const override { return _isTapping; }
    [[nodiscard]] const engine::ReadOnlyProperty<float>& CameraZoom() const override { return _cameraZoom; }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int64_t>& LastInputTime() const override {
        return _lastInputTime;
    }
    [[nodiscard]] bool HasCachedPosition() const override {
        return _cachedPosition.has_value() || _cachedOrthographicSize.has_value();
    }
    [[nodiscard]] bool IsTappingOnCertainObject(const engine::Node& target) const override;
    void MoveCameraToTarget(engine::Node* target, engine::Node* offset = nullptr,
                            bool unlockOnComplete = false, std::function<void()> onComplete = {},
                            float duration = 0.3f, bool lockInput = true) override;
    void ZoomCamera(float size, std::function<void()> onComplete = {}, float duration = 0.3f,
                    engine::Ease ease = engine::Ease::OutCubic) override;
    void ZoomCameraRelativly(float value, std::function<void()> onComplete = {},
                             float duration = 0.3f) override;
    void TryStopSliding() override;
    void ForceMoveCameraToTransform(engine::Node& target, bool blockCamera = false,
                                    std::function<void()> onDone = {}, float duration = 0.3f) override;
    void ForceMoveCameraToPosition(engine::Vec2 position, bool blockCamera = false,
                                   std::function<void()> onDone = {}, float duration = 0) override;
    void AppendRaycasters(const std::vector<engine::Canvas*>& canvases) override;
    engine::Task<> LockCamera(float duration = 0, bool lockInput = true) override;
    engine::Task<> UnlockCamera(float delay = 0, bool lockInput = false) override;
    void CacheZoom() override;
    void CachePositionAndZoom() override;
    void ResetCached(bool resetPosition, bool resetZoom) override;
    void TryRestoreCachedPosition(float duration = 0.3f, bool resetCached = false,
                                  bool lockInput = false) override;
    void TryIgnoreSelection() override;

    /// The flags as they stand, for tools and tests.
    [[nodiscard]] const InputState& State() const { return _state.Value(); }
    /// The pan area of the camera's centre at the current size.
    [[nodiscard]] engine::Rect PanArea() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void SetFlag(InputFlag flag, bool on = true);
    void ClearFlags(std::initializer_list<InputFlag> flags);
    [[nodiscard]] bool Has(InputFlag flag) const { return _state.Value().Is(flag); }

    void UpdateInputPosition();
    void UpdateInputPhase();
    void UpdateUIState();
    [[nodiscard]] bool IsUI(engine::Vec2 screen) const;
    void MouseInput();
    void MobileInput();
    void CommonInputUpdate();
    bool TryUpdateDragging();
    void HandleMultipleTouches();
    void TrySelect();
    void TryStartSliding();
    engine::Task<> Slide();

    void ApplyZoomInput(float delta, float speed);
    void SetCameraOrthographicSize(float size);
    [[nodiscard]] engine::Vec2 ClampVector(engine::Vec2 position) const;
    void SetCameraPosition(engine::Vec2 position);
    [[nodiscard]] engine::Vec2 CameraPosition() const;
    [[nodiscard]] engine::Vec2 ScreenToWorld(engine::Vec2 screen) const;
    void BeginLock(bool lockInput);
    void EndLock(bool lockInput);
    void OnEquipmentSelected(const OnSelectEquipment& record);
    [[nodiscard]] double FrameTime() const;

    // Scene values.
    /// Corners of the area the camera's centre keeps to at the widest zoom, in world units.
    engine::Vec2 _bordersMin{0, 0};
    engine::Vec2 _bordersMax{0, 0};
    /// How fast the camera catches up with the grabbed point, per second.
    float _speed = 10;
    /// Size change per wheel step and second.
    float _zoomSpeed = 60;
    /// Size change per unit of finger spread and second.
    float _mobileZoomSpeed = 8;
    /// Render layers of canvases whose hits do not count as the pointer being over the UI.
    std::uint32_t _exclusiveLayerMask = 0;
    /// Fingers rather than a mouse: pinches, and drags that carry on from the finger that stays.
    bool _touchScreen = false;
    BOOST_DESCRIBE_CLASS(InputController, (), (), (),
                         (_bordersMin, _bordersMax, _speed, _zoomSpeed, _mobileZoomSpeed, _exclusiveLayerMask,
                          _touchScreen))

    engine::Application* _application = nullptr;
    engine::PhysicsWorld* _physics = nullptr;
    engine::Camera* _camera = nullptr;

    engine::Property<InputState> _state;
    engine::Property<bool> _isTapping{false};
    engine::Property<float> _cameraZoom{MaxZoom};
    engine::Property<std::int64_t> _lastInputTime{0};

    std::optional<engine::Vec2> _inputPosition;
    std::optional<engine::Vec2> _lastInputPosition;
    std::optional<engine::Vec2> _inputPositionDelta;
    std::optional<engine::Vec2> _worldInputPosition;
    engine::Vec2 _startPos{0, 0};
    engine::Vec2 _lastShift{0, 0};
    float _startLength = 0;
    std::optional<engine::Vec2> _cachedPosition;
    std::optional<float> _cachedOrthographicSize;

    engine::CancellationSource _sliding;
    engine::CancellationSource _lockRelease;
    engine::CancellationSource _delayedUnlock;
    engine::Tween _movementTween;
    engine::Tween _zoomTween;
};

}  // namespace veloria
