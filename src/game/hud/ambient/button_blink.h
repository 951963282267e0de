#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <boost/describe/class.hpp>

namespace engine {
class RectTransform;
}

namespace veloria {

/// A shine that sweeps over a button every few seconds, to draw the eye to it.
class ButtonBlink final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ButtonBlink"; }

    static constexpr double kPauseSeconds = 2;
    static constexpr double kSweepSeconds = 4;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::RectTransform* _swipeImage = nullptr;
    engine::Sequence _sweep;
    BOOST_DESCRIBE_CLASS(ButtonBlink, (), (), (), (_swipeImage))
};

}  // namespace veloria
