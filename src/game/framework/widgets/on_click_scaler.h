#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace veloria {

/// Shrinks an object at once while its button is held, and puts it back on release.
class OnClickScaler : public engine::Component, public engine::Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "OnClickScaler"; }
    void OnUpdate() override;

private:
    [[nodiscard]] engine::Node& Target() const;

    bool _useCustomTransform = false;
    engine::RectTransform* _customTransform = nullptr;
    float _defaultScaleValue = 1;
    float _pressedScaleValue = 0.9f;
    engine::Button* _button = nullptr;
    bool _wasPressed = false;
    BOOST_DESCRIBE_CLASS(OnClickScaler, (), (), (),
                         (_useCustomTransform, _customTransform, _defaultScaleValue, _pressedScaleValue))
};

}  // namespace veloria
