#include "engine/skeleton/curve.h"
#include "engine/skeleton/timeline.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Curve;

namespace {

// The animator's preview solves Bx(s) = u by bisection; the runtime must give the same numbers.
double ReferenceBezier(double cx1, double cy1, double cx2, double cy2, double u) {
    auto at = [](double p1, double p2, double s) {
        return 3 * (1 - s) * (1 - s) * s * p1 + 3 * (1 - s) * s * s * p2 + s * s * s;
    };
    double lo = 0, hi = 1;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (at(cx1, cx2, mid) < u ? lo : hi) = mid;
    }
    return at(cy1, cy2, (lo + hi) / 2);
}

}  // namespace

TEST(CurveTest, LinearAndSteppedProgress) {
    EXPECT_FLOAT_EQ(Curve::Linear().Apply(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Curve::Stepped().Apply(0.99f), 0.0f);
}

TEST(CurveTest, BezierAgreesWithBisectionIncludingFlatEndsAndOvershoot) {
    const float curves[][4] = {
        {0.42f, 0.0f, 0.58f, 1.0f},  // ease in and out
        {0.2f, 0.6f, 0.35f, 1.0f},   // ease out
        {0.3f, 1.4f, 0.6f, 1.0f},    // soft overshoot
        {0.0f, 0.0f, 1.0f, 1.0f},    // flat slope at both ends
        {1.0f, 0.0f, 0.0f, 1.0f},    // vertical tangent in the middle
        {0.0f, 1.0f, 0.0f, 1.0f},
    };
    for (const auto& c : curves) {
        const Curve curve = Curve::Bezier(c[0], c[1], c[2], c[3]);
        for (int i = 0; i <= 100; ++i) {
            const double u = i / 100.0;
            EXPECT_NEAR(curve.Apply(static_cast<float>(u)), ReferenceBezier(c[0], c[1], c[2], c[3], u), 2e-5)
                << "curve " << c[0] << "," << c[1] << "," << c[2] << "," << c[3] << " at " << u;
        }
    }
    EXPECT_GT(Curve::Bezier(0.3f, 1.4f, 0.6f, 1.0f).Apply(0.5f), 1.0f);
}

TEST(CurveTest, TimelineHoldsOutsideItsKeysAndEasesBetween) {
    engine::CurveTimeline<2> timeline;
    timeline.keys = {{0.5f, {10, 0}, Curve::Linear()},
                     {1.5f, {20, 4}, Curve::Stepped()},
                     {2.5f, {30, 8}, Curve::Bezier(0.42f, 0, 0.58f, 1)},
                     {2.5f, {-5, -5}, Curve::Linear()},  // a jump: two keys at the same time
                     {3.5f, {5, 5}, Curve::Linear()}};
    struct Case {
        float time;
        float x, y;
    };
    const Case cases[] = {
        {0.0f, 10, 0},   // before the first key its value holds
        {1.0f, 15, 2},   // linear halfway
        {1.5f, 20, 4},   // exactly on a key
        {2.4f, 20, 4},   // stepped holds until the next key
        {2.5f, -5, -5},  // the later of two keys at one time wins
        {3.0f, 0, 0},    // linear after the jump
        {9.0f, 5, 5},    // after the last key
    };
    for (const Case& c : cases) {
        const auto v = timeline.Sample(c.time);
        EXPECT_NEAR(v[0], c.x, 1e-5f) << "at " << c.time;
        EXPECT_NEAR(v[1], c.y, 1e-5f) << "at " << c.time;
    }
}
