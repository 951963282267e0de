#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace engine {
class ParticleSystem;
class Slider;
}  // namespace engine

namespace veloria {

class LongPressButton;

/// Plays a sparkle while a bar's value changes, and keeps it going while its hold-to-buy button is held.
class SliderEffects : public engine::Component, public engine::Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "SliderEffects"; }

    /// Particle effects are not scene components: the owner hands the effect over.
    void SetParticles(engine::ParticleSystem* particles) { _particleSystem = particles; }
    /// For effects made in code; markup binds both by id.
    void Bind(engine::Slider& slider, LongPressButton* button) {
        _slider = &slider;
        _longPressButton = button;
        Listen();
    }
    [[nodiscard]] bool Running() const { return _running; }
    void OnUpdate() override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Listen();
    void OnValueChanged();
    void StopEffect();

    engine::Slider* _slider = nullptr;
    LongPressButton* _longPressButton = nullptr;
    engine::ParticleSystem* _particleSystem = nullptr;
    float _particleLifeTime = 0.5f;
    engine::Subscription _listening;
    bool _running = false;
    float _elapsed = 0;
    BOOST_DESCRIBE_CLASS(SliderEffects, (), (), (), (_slider, _longPressButton, _particleLifeTime))
};

}  // namespace veloria
