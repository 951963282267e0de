/*
 * Checks the easing curves by sampling them at chosen points. Each curve must start at 0, end at 1
 * and hold there, and the midpoint table tells the kinds apart. The extra shape values are tested
 * by their effect: how far the back curve overshoots and how the elastic one swings. Where the
 * number is not exact, tolerances allow for float rounding.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::Ease;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Relies on the enumerators running from 0 without gaps and on InOutBounce being the last; one
    // added after it is not covered until this bound moves.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(engine::Evaluate(ease, 0), 0, 1e-6) << "ease " << i;
        EXPECT_NEAR(engine::Evaluate(ease, 1), 1, 1e-6) << "ease " << i;
        EXPECT_NEAR(engine::Evaluate(ease, 2), 1, 1e-6) << "ease " << i << " past the end holds";
    }
}

TEST(Ease, Midpoints) {
    struct Case {
        Ease ease;
        float expected;
    };
    // An In curve and its Out partner mirror each other, so their midpoints add up to 1, as with
    // 0.25 and 0.75 or -0.0876975 and 1.0876975. Symmetric InOut curves cross at 0.5.
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InSine, 0.292893f},     {Ease::OutSine, 0.707107f},
        {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
        {Ease::InQuart, 0.0625f},   {Ease::OutQuart, 0.9375f},     {Ease::InQuint, 0.03125f},
        {Ease::OutQuint, 0.96875f}, {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.133975f},     {Ease::OutCirc, 0.866025f},
        {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.expected, 1e-5) << "ease " << static_cast<int>(c.ease);
    }
    // Off the middle, the two halves of an InOut curve can be told apart: 2 * 0.25^2 = 0.125, and
    // 1 - 4 * 0.25^3 = 0.9375.
    EXPECT_NEAR(engine::Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6);
    EXPECT_NEAR(engine::Evaluate(Ease::InOutCubic, 0.75f), 0.9375f, 1e-6);
}

TEST(Ease, BackOvershootSetsHowFarItSwingsPast) {
    // Finds the highest point by sampling 1001 steps, which is fine enough for the tolerance of
    // 0.001 used below.
    auto peak = [](float overshoot) {
        float highest = 0;
        for (int i = 0; i <= 1000; ++i) {
            highest =
                std::max(highest, engine::Evaluate(Ease::OutBack, i / 1000.0f, {.overshoot = overshoot}));
        }
        return highest;
    };
    EXPECT_NEAR(peak(engine::EaseShape::kDefaultOvershoot), 1.10f, 0.001f);
    // The curve peaks at 1 + 4s^3 / (27(s + 1)^2) for an overshoot s. With 1.5 that is 1 + 13.5 /
    // 168.75 = 1.08.
    EXPECT_NEAR(peak(1.5f), 1.08f, 0.001f) << "windows and bubbles swing 8% past";
    // Without overshoot the curve climbs to 1 and does not pass it.
    EXPECT_NEAR(peak(0), 1.0f, 0.001f);
}

TEST(Ease, ElasticAmplitudeAndPeriodShapeTheSwing) {
    // Early in the curve the value is still on its first swing, where a larger amplitude shows as
    // a higher value.
    const float plain = engine::Evaluate(Ease::OutElastic, 0.1f);
    const float wider = engine::Evaluate(Ease::OutElastic, 0.1f, {.amplitude = 2});
    EXPECT_GT(wider, plain);
    EXPECT_NE(engine::Evaluate(Ease::OutElastic, 0.3f, {.period = 0.6f}),
              engine::Evaluate(Ease::OutElastic, 0.3f));
}
