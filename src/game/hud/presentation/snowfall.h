#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <boost/describe/class.hpp>

namespace engine {
class ParticleEmitter;
}

namespace veloria {

/// The snow over the salon: it falls thicker and faster while the player is idle, settles while a screen is
/// open, and swells now and then on its own.
class Snowfall final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "Snowfall"; }

    void PlayAFK();
    void StopAFK();
    void EnterUI();
    void ExitUI();

    [[nodiscard]] float EmissionRate() const;
    [[nodiscard]] float SpeedScale() const { return _speedScale; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetEmission(float rate);
    void SetSpeedScale(float scale);
    /// Moves the emission (and the speed, when `speedTo` is given) over `_duration`.
    void Change(float emissionFrom, float emissionTo, float speedFrom = -1, float speedTo = -1);

    engine::ParticleEmitter* _fxSnowParticleSystem = nullptr;
    float _emissionRatePlayState = 50;
    float _emissionRateAFK = 100;
    float _velocitySpeedScalePlayState = 0.2f;
    float _velocitySpeedScaleAFK = 0.8f;
    float _defaultEmission = 0;
    float _duration = 2;

    float _speedScale = 1;
    float _baseSpeedMin = 0;
    float _baseSpeedMax = 0;
    engine::Sequence _swell;
    engine::Tween _change;
    BOOST_DESCRIBE_CLASS(Snowfall, (), (), (),
                         (_fxSnowParticleSystem, _emissionRatePlayState, _emissionRateAFK,
                          _velocitySpeedScalePlayState, _velocitySpeedScaleAFK, _defaultEmission, _duration))
};

}  // namespace veloria
