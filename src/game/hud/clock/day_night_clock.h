#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/framework/helpers/time_span.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace engine {
class Button;
class Image;
class Label;
struct SpriteFrame;
struct BuildContext;
}  // namespace engine

namespace veloria {

/// The clock of the top bar: the time left in the day or night, a ring that empties with it, the sun or the
/// moon, and warning rings that pulse as the day ends and all night long.
class DayNightClock final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "DayNightClock"; }
    /// Markup: the sun and moon pictures by sprite name.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    void SetActive(bool active);
    void RecalculateDefaultAnimationStepValue(float dayMinutes, float nightMinutes, bool isDay);
    void OnValueUpdate(TimeSpan left);
    void HandleDayNight(bool isDay);
    void SetOnClickAction(std::function<void()> action);

    [[nodiscard]] bool IsPulsing() const { return _indicatorSequence.IsActive(); }
    [[nodiscard]] double StepValue() const { return _defaultAnimationStepValue; }

private:
    void StartPulse();
    void StopPulse();

    engine::Label* _text = nullptr;
    engine::Button* _button = nullptr;
    engine::Image* _topArt = nullptr;
    engine::Image* _botArt = nullptr;
    engine::Image* _arrowArt = nullptr;
    engine::Image* _indicatorFirst = nullptr;
    engine::Image* _indicatorSecond = nullptr;
    const engine::SpriteFrame* _sun = nullptr;
    const engine::SpriteFrame* _moon = nullptr;
    bool _featureAvailable = true;
    bool _isDay = true;
    float _dayDuration = 0;
    float _nightDuration = 0;
    double _defaultAnimationStepValue = 0;
    std::function<void()> _onClick;
    bool _listening = false;
    engine::Sequence _indicatorSequence;
    BOOST_DESCRIBE_CLASS(DayNightClock, (), (), (),
                         (_text, _button, _topArt, _botArt, _arrowArt, _indicatorFirst, _indicatorSecond))
};

}  // namespace veloria
