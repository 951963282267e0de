#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The shape of a tween's progress over time: 0 at the start, 1 at the end, and anything between (or past,
/// for back and elastic) in the middle.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// A hand-made progress curve: takes 0..1, returns the eased progress.
using EaseCurve = std::function<float(float)>;

/// Shape parameters. `overshoot` is the back eases' pull: 1.70158 swings 10% past the end, 1.5 (our windows
/// and bubbles) 8%. `amplitude` and `period` shape the elastic eases; an amplitude below 1 reads as 1.
struct EaseShape {
    static constexpr float kDefaultOvershoot = 1.70158f;
    float overshoot = kDefaultOvershoot;
    float amplitude = 1.0f;
    float period = 0.0f;  ///< 0: 0.3 for In and Out, 0.45 for InOut
};

/// The eased progress at `t` (clamped to 0..1).
[[nodiscard]] float Evaluate(Ease ease, float t, const EaseShape& shape = {});

}  // namespace engine
