#pragma once

#include "engine/reactive/subject.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <chrono>

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

/// A two-state switch of the settings: a tap slides the knob across while the background shades from one
/// colour to the other. `IsOn` shows the off look (knob at the start, the "off" text), since the switches it
/// serves turn something off.
class AnimatedSwitch final : public engine::Component {
public:
    static constexpr std::chrono::duration<float> kSwitchTime{0.3f};
    /// How far the knob travels, in reference pixels.
    static constexpr float kKnobTravel = 108;

    [[nodiscard]] const char* TypeName() const override { return "AnimatedSwitch"; }

    [[nodiscard]] bool IsOn() const { return _isOn; }
    /// A different value switches over with the animation.
    void SetIsOn(bool isOn);
    /// Flips the state, animating over `duration`, and raises `OnChangeValue`.
    void Toggle(std::chrono::duration<float> duration);

    engine::Subject<bool> OnChangeValue;

protected:
    void OnStart() override;

private:
    void ShowProgress(float t);

    engine::Image* _back = nullptr;
    engine::Button* _button = nullptr;
    engine::Label* _textOn = nullptr;
    engine::Label* _textOff = nullptr;
    engine::RectTransform* _knob = nullptr;
    bool _isOn = false;
    engine::Color _offBack;
    engine::Color _onBack;
    engine::Vec2 _knobRest{};
    BOOST_DESCRIBE_CLASS(AnimatedSwitch, (), (), (),
                         (_back, _button, _textOn, _textOff, _knob, _isOn, _offBack, _onBack))
};

}  // namespace veloria
