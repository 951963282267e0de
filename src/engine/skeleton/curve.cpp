#include "engine/skeleton/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One coordinate of the cubic Bézier with end points 0 and 1.
double Cubic(double p1, double p2, double s) {
    const double r = 1 - s;
    return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
}

double CubicSlope(double p1, double p2, double s) {
    const double r = 1 - s;
    return 3 * r * r * p1 + 6 * r * s * (p2 - p1) + 3 * s * s * (1 - p2);
}

}  // namespace

Curve Curve::Bezier(float cx1, float cy1, float cx2, float cy2) {
    Curve curve;
    curve._kind = Kind::Bezier;
    curve._cx1 = std::clamp(cx1, 0.0f, 1.0f);
    curve._cy1 = cy1;
    curve._cx2 = std::clamp(cx2, 0.0f, 1.0f);
    curve._cy2 = cy2;
    return curve;
}

float Curve::Apply(float u) const {
    switch (_kind) {
        case Kind::Linear:
            return u;
        case Kind::Stepped:
            return 0;
        case Kind::Bezier:
            break;
    }
    if (u <= 0) return 0;
    if (u >= 1) return 1;
    // Newton's method converges in a few steps on these gentle curves; bisection takes over where the slope
    // flattens (control points at the ends), so every curve gets the same precision.
    double lo = 0, hi = 1, s = u;
    for (int i = 0; i < 8; ++i) {
        const double error = Cubic(_cx1, _cx2, s) - u;
        if (std::abs(error) < 1e-7) return static_cast<float>(Cubic(_cy1, _cy2, s));
        if (error < 0) {
            lo = s;
        } else {
            hi = s;
        }
        const double slope = CubicSlope(_cx1, _cx2, s);
        const double next = slope > 1e-6 ? s - error / slope : (lo + hi) / 2;
        s = next > lo && next < hi ? next : (lo + hi) / 2;
    }
    for (int i = 0; i < 40 && hi - lo > 1e-9; ++i) {
        s = (lo + hi) / 2;
        if (Cubic(_cx1, _cx2, s) < u) {
            lo = s;
        } else {
            hi = s;
        }
    }
    return static_cast<float>(Cubic(_cy1, _cy2, (lo + hi) / 2));
}

}  // namespace engine
