#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace veloria {

class IConstructable;

/// The bar of a build's timer over its slot: the share of the build that has passed, never less than a
/// sliver so a new build shows, and the time left.
class ConstructionTimeSlider : public engine::Component {
public:
    /// The least share the bar shows.
    static constexpr float kMinimumFill = 0.07f;

    [[nodiscard]] const char* TypeName() const override { return "ConstructionTimeSlider"; }
    /// The elapsed share of a build of `total` seconds with `left` to go.
    [[nodiscard]] static float ElapsedShare(std::int32_t left, std::int32_t total,
                                            float minimum = kMinimumFill);
    /// The time left as the timers show it, behind the clock icon.
    [[nodiscard]] static std::string LeftText(std::int32_t left);

    [[nodiscard]] bool IsShown() const;
    /// Follows the build of `constructable`, `total` seconds long, from its time left now.
    void Show(IConstructable& constructable, std::int32_t total);
    void Hide();

protected:
    void OnDisable() override { _timerSubscription.Dispose(); }

private:
    engine::Image* _slider = nullptr;
    engine::Label* _text = nullptr;
    engine::Subscription _timerSubscription;
    BOOST_DESCRIBE_CLASS(ConstructionTimeSlider, (), (), (), (_slider, _text))
};

}  // namespace veloria
