#pragma once

#include "engine/render/draw_types.h"

#include <cmath>
#include <numbers>

namespace engine {

/// A 2D affine transform, x' = a·x + c·y + tx and y' = b·x + d·y + ty: the placement of a bone or an
/// attachment. Lighter than a 3x3 matrix for the hundreds composed each frame.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// T(x, y) · R(degrees, counter-clockwise) · S(scaleX, scaleY).
    static Affine FromParts(float x, float y, float degrees, float scaleX, float scaleY) {
        const float radians = degrees * (std::numbers::pi_v<float> / 180);
        const float cos = std::cos(radians), sin = std::sin(radians);
        return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
    }

    [[nodiscard]] Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    [[nodiscard]] Vec2 Translation() const { return {tx, ty}; }

    Affine operator*(const Affine& n) const {
        return {a * n.a + c * n.b, b * n.a + d * n.b,        a * n.c + c * n.d,
                b * n.c + d * n.d, a * n.tx + c * n.ty + tx, b * n.tx + d * n.ty + ty};
    }
};

}  // namespace engine
