/*
 * Drives the emission rate and speed of a snow particle system through two tweens. The looping
 * _swell raises the emission after a long pause, while _change carries out a single move between
 * states. PlayAFK and EnterUI pause the swell before starting their change, and StopAFK and ExitUI
 * let it play again. OnStart must run first, since it records the base speeds and builds the
 * swell.
 */
#include "game/hud/presentation/snowfall.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/component_registry.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween_manager.h"

namespace veloria {

VELORIA_COMPONENT(Snowfall);

void Snowfall::OnStart() {
    if (!_fxSnowParticleSystem || !_fxSnowParticleSystem->System()) {
        engine::log::Error(
            "Please assign a Particle System to the FX Snow Particle System field in the inspector.");
        return;
    }
    // The original speed range is kept because SetSpeedScale overwrites the live one. Scaling from
    // the base keeps calls from compounding: 0.2 followed by 0.8 gives 0.8 of the base, not 0.16.
    const auto& speed = _fxSnowParticleSystem->System()->Settings().speed;
    _baseSpeedMin = speed.min;
    _baseSpeedMax = speed.max;
    SetEmission(_defaultEmission);

    auto& tweens = GetRuntime().GetTweens();
    auto& random = GetRuntime().GetRandom();
    // The pause and the swell's length are drawn once; every loop repeats them.
    const engine::Seconds pause(random.Range(60.0, 120.0));
    const engine::Seconds swell(random.Range(10.0, 15.0));
    // One loop is the pause followed by a linear rise from the default to the play-state rate; -1
    // repeats it without end.
    _swell = tweens.NewSequence(*this);
    _swell.AppendInterval(pause)
        .Append(tweens
                    .FromTo<float>(
                        *this, [this](const float& rate) { SetEmission(rate); }, _defaultEmission,
                        _emissionRatePlayState, swell)
                    .SetEase(engine::Ease::Linear))
        .SetLoops(-1);
    // Starts in the idle state, which pauses the swell just built until StopAFK or ExitUI plays
    // it.
    PlayAFK();
}

void Snowfall::OnDestroy() {
    // Both tweens call back into this object, so they are stopped before it goes.
    _swell.Kill();
    _change.Kill();
}

float Snowfall::EmissionRate() const {
    const auto* system = _fxSnowParticleSystem ? _fxSnowParticleSystem->System() : nullptr;
    return system ? system->Settings().rate : 0;
}

void Snowfall::SetEmission(float rate) {
    if (auto* system = _fxSnowParticleSystem ? _fxSnowParticleSystem->System() : nullptr)
        system->Settings().rate = rate;
}

void Snowfall::SetSpeedScale(float scale) {
    _speedScale = scale;
    if (auto* system = _fxSnowParticleSystem ? _fxSnowParticleSystem->System() : nullptr)
        system->Settings().speed = {_baseSpeedMin * scale, _baseSpeedMax * scale};
}

// Replaces any change still running and starts from the given values, not the current ones. One
// tween from 0 to 1 drives both quantities, keeping them in step: with the default fields, PlayAFK
// at t = 0.5 gives an emission of 50 and a speed scale of 0.5. A negative speedTo leaves the speed
// alone.
void Snowfall::Change(float emissionFrom, float emissionTo, float speedFrom, float speedTo) {
    if (!_fxSnowParticleSystem) return;
    _change.Kill();
    const bool withSpeed = speedTo >= 0;
    _change = GetRuntime()
                  .GetTweens()
                  .FromTo<float>(
                      *this,
                      [=, this](const float& t) {
                          SetEmission(emissionFrom + (emissionTo - emissionFrom) * t);
                          if (withSpeed) SetSpeedScale(speedFrom + (speedTo - speedFrom) * t);
                      },
                      0.0f, 1.0f, engine::Seconds(_duration))
                  .SetEase(engine::Ease::Linear);
}

void Snowfall::PlayAFK() {
    _swell.Pause();
    Change(_defaultEmission, _emissionRateAFK, _velocitySpeedScalePlayState, _velocitySpeedScaleAFK);
}

void Snowfall::StopAFK() {
    _swell.Play();
    Change(_emissionRateAFK, _defaultEmission, _velocitySpeedScaleAFK, _velocitySpeedScalePlayState);
}

void Snowfall::EnterUI() {
    _swell.Pause();
    // The speed is set at once because the Change below is given no speed and moves only the
    // emission.
    SetSpeedScale(_velocitySpeedScalePlayState);
    Change(_defaultEmission, _emissionRatePlayState);
}

void Snowfall::ExitUI() {
    _swell.Play();
    SetSpeedScale(_velocitySpeedScalePlayState);
    Change(_emissionRatePlayState, _defaultEmission);
}

}  // namespace veloria
