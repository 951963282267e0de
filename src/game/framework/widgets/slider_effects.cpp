/*
 * Each change of the slider's value starts the particles and resets a timer; updates stop them
 * once the life time has passed and the button is up, and disabling stops them at once.
 */
#include "game/framework/widgets/slider_effects.h"

#include "engine/data/component_registry.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/slider.h"
#include "game/framework/widgets/long_press_button.h"

namespace veloria {

void SliderEffects::OnEnable() { Listen(); }

// References are bound after the first enabling.
void SliderEffects::OnStart() { Listen(); }

void SliderEffects::Listen() {
    // Enabling, starting and binding all come here, so the old subscription goes first to keep
    // just one.
    _listening.Dispose();
    if (!_slider) return;
    _listening = _slider->Value().SubscribeChanges(*this, [this](const float&) { OnValueChanged(); });
}

void SliderEffects::OnDisable() {
    _listening.Dispose();
    StopEffect();
}

void SliderEffects::OnValueChanged() {
    _running = false;
    if (!GetNode().ActiveInHierarchy()) return;
    _running = true;
    _elapsed = 0;
    if (_particleSystem) _particleSystem->Play();
}

void SliderEffects::OnUpdate() {
    if (!_running) return;
    _elapsed += static_cast<float>(GetRuntime().GetTime().Delta());
    if (_elapsed < _particleLifeTime) return;
    // Time keeps counting during a hold, so after a long one the effect stops at the first update
    // after release.
    if (_longPressButton && _longPressButton->IsPressed()) return;
    StopEffect();
}

void SliderEffects::StopEffect() {
    _running = false;
    if (_particleSystem) _particleSystem->Stop();
}

VELORIA_COMPONENT(SliderEffects);

}  // namespace veloria
