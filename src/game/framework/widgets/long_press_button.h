#pragma once

#include "engine/reactive/subject.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <vector>

namespace engine {
class RectTransform;
}  // namespace engine

namespace veloria {

/// A purchase or upgrade button that acts once when pressed and, while held, again and again, faster and
/// faster. The press-start and release actions frame a hold; the fire action is each purchase.
class LongPressButton : public engine::Button {
public:
    static constexpr float kBeatScale = 1.05f;
    static constexpr engine::Seconds kBeatTime{0.15f};

    [[nodiscard]] const char* TypeName() const override { return "LongPressButton"; }

    /// Sets (or with `overwrite` false, extends) what a press does first.
    void OnClick(std::function<void()> action, bool overwrite = true);
    void OnRelease(std::function<void()> action, bool overwrite = true);
    /// What each fire does: once at the press and at every repeat.
    void OnPress(std::function<void()> action) { _onPress = std::move(action); }
    void RemoveAllOnClick() { _onStartPressing.clear(); }
    void RemoveAllOnRelease() { _onEndPressing.clear(); }

    /// While false a press only runs the press-start actions: nothing fires and nothing repeats.
    void SetAbleToPress(bool able) { _isAbleToPress = able; }
    [[nodiscard]] bool IsAbleToPress() const { return _isAbleToPress; }
    [[nodiscard]] bool IsPressed() const { return _isPressed; }
    /// Ends a hold at its next step.
    void ForceStopPressing() { _isPressed = false; }
    /// Ends a hold now: the release actions and `OnStopPressing` run.
    void CancelTask();
    void SetConstantSpeed(bool constant) { _hasConstantSpeed = constant; }
    /// Sets the button's flag and shows the not-usable cover exactly while it cannot be used.
    void SetUsable(bool usable);
    /// The interval that the next repeat waits.
    [[nodiscard]] float CurrentDelay() const { return _delay; }

    /// Raised when a hold is cancelled or aborted (also when released).
    engine::Subject<> OnStopPressing;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnUpdate() override;

protected:
    void OnDisable() override;

private:
    enum class Hold { Idle, Starting, Repeating };
    void Fire();
    void Beat();
    static void RunAll(const std::vector<std::function<void()>>& actions);

    std::vector<std::function<void()>> _onStartPressing;
    std::vector<std::function<void()>> _onEndPressing;
    std::function<void()> _onPress;
    bool _isPulsatingOnPress = false;
    bool _hasConstantSpeed = false;
    float _defaultDelay = 0.1f;
    float _startDelay = 0.25f;
    float _stepDelayK = 0.06f;
    float _minDelay = 0.04f;
    float _delay = 0.1f;
    bool _isAbleToPress = true;
    bool _isPressed = false;
    Hold _hold = Hold::Idle;
    float _holdTimer = 0;
    float _untilFire = 0;
    engine::Tween _pulse;
    engine::RectTransform* _nonInteractable = nullptr;
    bool _firstFrame = true;
    BOOST_DESCRIBE_CLASS(LongPressButton, (), (), (),
                         (_isPulsatingOnPress, _hasConstantSpeed, _defaultDelay, _startDelay, _stepDelayK,
                          _minDelay, _nonInteractable))
};

}  // namespace veloria
