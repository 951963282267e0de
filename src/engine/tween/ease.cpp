/*
 * Turns linear progress into eased progress with closed-form curves. Evaluate is the way in: it
 * clamps the time, replaces an amplitude or period that the elastic formulas could not work with,
 * then picks a curve by its enumerator. The elastic helpers rely on that preparation and do not
 * repeat it. No state is kept, so a result depends on the arguments alone.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Power(float t, int exponent) {
    float out = 1;
    for (int i = 0; i < exponent; ++i) out *= t;
    return out;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
// Power(2, n - 1) scales the first half so that the halves meet at 0.5: for n = 2 and t = 0.5, one
// side gives 2 * 0.25 and the other 1 - 1 / 2.
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

// Four arcs of one parabola that meet at 1. At t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1;
// the second, centred on 1.5 / 2.75, starts at 0.25 + 0.75 = 1 and dips to 0.75 in its middle.
float OutBounce(float t) {
    constexpr float kStrength = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1 / kSpan) return kStrength * t * t;
    if (t < 2 / kSpan) {
        t -= 1.5f / kSpan;
        return kStrength * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kStrength * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kStrength * t * t + 0.984375f;
}

// The elastic eases are a decaying sine; `amplitude` above 1 overshoots further, and the phase shift keeps
// the curve continuous at both ends.
float ElasticOffset(float t, float amplitude, float period) {
    // Needs an amplitude of at least 1, as asin has no value for arguments above 1. Amplitude 1
    // gives a quarter period: 0.075 for a period of 0.3.
    const float phase = period / (2 * kPi) * std::asin(1 / amplitude);
    return amplitude * std::pow(2.0f, 10 * t) * std::sin((t - phase) * 2 * kPi / period);
}

float InElastic(float t, float amplitude, float period) {
    // The decay is still 2^-10 at the far end, not 0, so both ends are returned exactly instead of
    // computed.
    if (t <= 0 || t >= 1) return t;
    return -ElasticOffset(t - 1, amplitude, period);
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0 || t >= 1) return t;
    const float phase = period / (2 * kPi) * std::asin(1 / amplitude);
    return 1 + amplitude * std::pow(2.0f, -10 * t) * std::sin((t - phase) * 2 * kPi / period);
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0 || t >= 1) return t;
    // u runs from -1 to 1; at 0 the wave is -1 / amplitude, so both branches below give 0.5.
    const float u = 2 * t - 1;
    const float phase = period / (2 * kPi) * std::asin(1 / amplitude);
    const float wave = std::sin((u - phase) * 2 * kPi / period);
    if (u < 0) return -0.5f * amplitude * std::pow(2.0f, 10 * u) * wave;
    return 1 + 0.5f * amplitude * std::pow(2.0f, -10 * u) * wave;
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseShape& shape) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float s = shape.overshoot;
    const float amplitude = std::max(1.0f, shape.amplitude);
    const float period = shape.period > 0 ? shape.period : 0.3f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // The formula alone would start at 2^-10, about 0.001, instead of 0.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // The clamp on t keeps the square root's argument from going negative.
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            // Negative while t is between 0 and s / (s + 1), about 0.63 for the default pull.
            return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // The halves are each a back ease of twice the pull, so the whole swings as far as In or Out
            // alone.
            const float pull = s * 1.525f;
            const float u = 2 * t;
            if (u < 1) return u * u * ((pull + 1) * u - pull) / 2;
            const float v = u - 2;
            return (v * v * ((pull + 1) * v + pull) + 2) / 2;
        }
        case Ease::InElastic:
            return InElastic(t, amplitude, period);
        case Ease::OutElastic:
            return OutElastic(t, amplitude, period);
        case Ease::InOutElastic:
            // Looks at shape.period again because `period` already holds the 0.3 fallback, and
            // this curve has its own.
            return InOutElastic(t, amplitude, shape.period > 0 ? shape.period : 0.45f);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that matches no enumerator; progress is then linear.
    return t;
}

}  // namespace engine
