/*
 * Flips a two-state switch and animates its look: Toggle changes the flag and the texts at once,
 * then lets a tween drive ShowProgress for the knob and the background. Progress 0 stands for the
 * on state and 1 for the off state, so everything shown runs opposite to the flag.
 */
#include "game/hud/sound/animated_switch.h"

#include "engine/data/component_registry.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/helpers/color_blend.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(AnimatedSwitch);

namespace {

// Hides by alpha alone, so the label keeps its colour; an unbound label is skipped.
void ShowText(engine::Label* label, bool shown) {
    if (label) label->SetColor(label->GetColor().WithAlpha(shown ? 1.0f : 0.0f));
}

}  // namespace

void AnimatedSwitch::OnStart() {
    // References are bound once the screen is built, which may be after creation.
    if (_knob) _knobRest = _knob->AnchoredPosition();
    ShowText(_textOn, !_isOn);
    ShowText(_textOff, _isOn);
    ShowProgress(_isOn ? 0.0f : 1.0f);
    if (_button) _button->Clicked.Subscribe(*this, [this] { Toggle(kSwitchTime); });
}

void AnimatedSwitch::SetIsOn(bool isOn) {
    if (isOn != _isOn) Toggle(kSwitchTime);
}

void AnimatedSwitch::Toggle(std::chrono::duration<float> duration) {
    _isOn = !_isOn;
    ShowText(_textOn, !_isOn);
    ShowText(_textOff, _isOn);
    // The flag has already flipped here: switching to on gives 1 and runs down to 0, which brings
    // the knob back to its rest position.
    const float from = _isOn ? 1.0f : 0.0f;
    GetRuntime().GetTweens().FromTo<float>(
        *this, [this](const float& t) { ShowProgress(t); }, from, 1.0f - from, engine::Seconds(duration));
    OnChangeValue.Raise(_isOn);
}

void AnimatedSwitch::ShowProgress(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (_back) _back->SetColor(BlendColors(_offBack, _onBack, t));
    // Only across: a button around the switch may sink the knob while it is pressed.
    if (_knob) _knob->SetAnchoredPosition({_knobRest.x + kKnobTravel * t, _knob->AnchoredPosition().y});
}

}  // namespace veloria
