#include "engine/ui/long_press_button.h"

#include "engine/scene/runtime.h"

#include <algorithm>

namespace engine {

void LongPressButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!Interactable().Value()) return;
    _holding = true;
    _interval = _timing.firstInterval;
    _untilNext = _timing.startDelay + _interval;
    Fired.Raise();
}

void LongPressButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    StopHolding();
}

void LongPressButton::OnPointerClick(const PointerEvent&) {
    // The press already acted; a tap on a disabled button still explains itself.
    if (!Interactable().Value()) ClickedWhileDisabled.Raise();
}

void LongPressButton::OnUpdate() {
    Button::OnUpdate();
    if (!_holding) return;
    if (!Interactable().Value()) {
        StopHolding();
        return;
    }
    _untilNext -= static_cast<float>(GetRuntime().GetTime().Delta());
    if (_untilNext > 0) return;
    // At most one repeat a frame, so a slow frame never bursts purchases.
    if (!_timing.constantSpeed) _interval = std::max(_timing.minInterval, _interval * (1 - _timing.speedUp));
    _untilNext = _interval;
    Fired.Raise();
}

void LongPressButton::OnDisable() {
    Button::OnDisable();
    StopHolding();
}

void LongPressButton::StopHolding() {
    if (!_holding) return;
    _holding = false;
    Released.Raise();
}

}  // namespace engine
