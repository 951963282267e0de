#pragma once

#include "engine/core/time.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "game/boosts/cleaning/dirt_debuff.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace engine {
class Button;
class CancellationToken;
class Canvas;
class RectTransform;
}  // namespace engine

namespace veloria {

class CleanableSprite;
class IApplicationStateMachine;
class IDayNightService;
class IFeaturesAvailabilityService;
class IInputController;
class ISalonContainer;
struct OnGoTo;

/// A patch of floor in one salon area that gets dirty: while dirty it shows the dirt and, by day, its clean
/// button, and its penalty slows the salon down.
class CleanableArea final : public engine::Component {
public:
    static constexpr engine::Seconds kBubblesDuration{0.3};

    [[nodiscard]] const char* TypeName() const override { return "CleanableArea"; }
    void Inject(IDayNightService& dayNight, IApplicationStateMachine& stateMachine,
                IFeaturesAvailabilityService& features, ISalonContainer& salon, IInputController& input);

    /// The area's id; empty when the zone names no area.
    [[nodiscard]] const std::string& Id() const { return _area; }
    [[nodiscard]] bool CanBeDirty() const;
    [[nodiscard]] bool IsDirty() const;
    [[nodiscard]] float CameraZoom() const { return _cameraZoom; }
    [[nodiscard]] float Weight() const { return _weight; }
    [[nodiscard]] engine::Vec2 CenterPosition() const;
    [[nodiscard]] DirtDebuff* Debuff() { return _debuff ? &*_debuff : nullptr; }
    [[nodiscard]] CleanableSprite* Floor() const { return _cleanableFloor; }
    [[nodiscard]] engine::Button* CleanButton() const { return _cleanButton; }
    /// The clean button's rectangle, which the tutorial points at and the camera moves to.
    [[nodiscard]] engine::RectTransform* ButtonRT() const;

    /// Without `force`, refused while cleaning is not available.
    void SetDirty(bool force);
    /// Shows or hides the dirt and the clean button together.
    void SetActive(bool active);
    /// The sparkle of a finished zone, then clean; a cancelled wait leaves it dirty.
    engine::Task<> CompleteClean(engine::CancellationToken token);
    void ForceCleanArea();
    void OnPressCleaningButton();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleDayNight(bool isDay);
    void OnGoToReceive(const OnGoTo& request);
    [[nodiscard]] bool IsDay() const;

    IDayNightService* _dayNightService = nullptr;
    IApplicationStateMachine* _stateMachine = nullptr;
    IFeaturesAvailabilityService* _featuresAvailability = nullptr;
    ISalonContainer* _salon = nullptr;
    IInputController* _inputController = nullptr;
    std::optional<DirtDebuff> _debuff;

    std::string _area;
    float _cameraZoom = 14;
    float _percentsModifier = 10;
    float _weight = 1;
    CleanableSprite* _cleanableFloor = nullptr;
    engine::Button* _cleanButton = nullptr;
    /// The clean button's canvas, which stands in the world over the zone.
    engine::Canvas* _buttonCanvas = nullptr;

    BOOST_DESCRIBE_CLASS(CleanableArea, (), (), (),
                         (_area, _cameraZoom, _percentsModifier, _weight, _cleanableFloor, _cleanButton,
                          _buttonCanvas))
};

}  // namespace veloria
