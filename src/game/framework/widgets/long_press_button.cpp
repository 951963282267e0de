/*
 * Turns one pointer press into an immediate fire followed by repeats at shrinking intervals.
 * OnPointerDown runs the start actions, fires and arms the hold; OnUpdate then counts down frame
 * by frame and fires again. Release, disabling, or a lost condition seen in OnUpdate lead to
 * CancelTask, which runs the release actions and raises OnStopPressing.
 */
#include "game/framework/widgets/long_press_button.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace veloria {

void LongPressButton::OnClick(std::function<void()> action, bool overwrite) {
    if (overwrite) _onStartPressing.clear();
    _onStartPressing.push_back(std::move(action));
}

void LongPressButton::OnRelease(std::function<void()> action, bool overwrite) {
    if (overwrite) _onEndPressing.clear();
    _onEndPressing.push_back(std::move(action));
}

void LongPressButton::RunAll(const std::vector<std::function<void()>>& actions) {
    const auto copy = actions;  // an action may replace the actions
    for (const auto& action : copy) {
        if (action) action();
    }
}

void LongPressButton::Beat() {
    auto& tweens = GetRuntime().GetTweens();
    // Clears any scale still running on the node, so that two tweens do not drive it at once.
    tweens.KillTarget(&GetNode());
    auto sequence = tweens.NewSequence(*this);
    sequence.Append(engine::tween::Scale(tweens, GetNode(), {kBeatScale, kBeatScale}, kBeatTime))
        .Append(engine::tween::Scale(tweens, GetNode(), {1, 1}, kBeatTime));
}

void LongPressButton::Fire() {
    if (_onPress) {
        auto action = _onPress;
        action();
    }
}

void LongPressButton::OnPointerDown(const engine::PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!Interactable().Value()) return;
    RunAll(_onStartPressing);
    Beat();
    // Checked after the start actions, so one of them can call SetAbleToPress(false) and stop even
    // the first fire.
    if (!_isAbleToPress) return;
    // Set before the fire, so a ForceStopPressing called by the action holds and the next update
    // ends the hold.
    _isPressed = true;
    Fire();
    _delay = _defaultDelay;
    _holdTimer = _startDelay;
    _untilFire = -1;
    _hold = Hold::Starting;
}

void LongPressButton::OnPointerUp(const engine::PointerEvent& event) {
    Button::OnPointerUp(event);
    _delay = _defaultDelay;
    auto& tweens = GetRuntime().GetTweens();
    tweens.KillTarget(&GetNode());
    _pulse.Kill();
    engine::tween::Scale(tweens, GetNode(), {1, 1}, kBeatTime);
    if (_isAbleToPress) _isPressed = false;
    CancelTask();
}

void LongPressButton::OnPointerClick(const engine::PointerEvent&) {
    // The press already acted; a tap on a button that cannot be used still explains itself.
    if (!Interactable().Value()) ClickedWhileDisabled.Raise();
}

void LongPressButton::SetUsable(bool usable) {
    SetInteractable(usable);
    if (_nonInteractable) _nonInteractable->GetNode().SetActive(!usable);
}

void LongPressButton::OnUpdate() {
    Button::OnUpdate();
    // On the first update the cover is matched to the interactable flag the button starts with.
    if (_firstFrame) {
        _firstFrame = false;
        _delay = _defaultDelay;
        SetUsable(Interactable().Value());
    }
    if (_hold == Hold::Idle) return;
    if (!_isPressed || !_isAbleToPress || !Interactable().Value()) {
        CancelTask();
        return;
    }
    auto& tweens = GetRuntime().GetTweens();
    if (_isPulsatingOnPress) {
        if (!_pulse.IsActive()) {
            _pulse = engine::tween::Scale(tweens, GetNode(), {1.1f, 1.1f}, engine::Seconds(0.3))
                         .SetLoops(-1, engine::LoopType::Yoyo);
        }
    } else {
        Beat();
    }
    const float delta = static_cast<float>(GetRuntime().GetTime().Delta());
    _holdTimer -= delta;
    // The timer stays negative once the start delay is over, so it holds back the first repeat
    // alone: about 0.25 + 0.1 seconds with the default values, later ones just _delay.
    if (_holdTimer >= 0) return;
    // A negative _untilFire means no wait is running, so a new one begins with the current
    // interval.
    if (_untilFire < 0) _untilFire = _delay;
    _untilFire -= delta;
    if (_untilFire > 0) return;
    // With the defaults the interval goes 0.1, 0.094, 0.0884 and so on down to 0.04. It shrinks
    // before the fire, so CurrentDelay read in the action gives the next wait.
    if (!_hasConstantSpeed) _delay = std::max(_minDelay, _delay * (1 - _stepDelayK));
    // Time overshot is dropped, which limits repeats to one per update however long the frame.
    _untilFire = -1;
    engine::log::Info("LongPressButton.OnPress");
    Fire();
}

void LongPressButton::OnDisable() {
    Button::OnDisable();
    CancelTask();
}

void LongPressButton::CancelTask() {
    // State is cleared before the actions run, so they see IsPressed as false. There is no check
    // for a running hold: a release or disable without one still runs them, so release actions
    // must bear extra calls.
    _hold = Hold::Idle;
    _isPressed = false;
    _pulse.Kill();
    RunAll(_onEndPressing);
    OnStopPressing.Raise();
}

VELORIA_COMPONENT(LongPressButton);

}  // namespace veloria
