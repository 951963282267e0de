#pragma once

#include <cstdint>

namespace engine {

/// How a key of an animation timeline eases toward the next key: straight, held, or along a cubic Bézier from
/// (0, 0) to (1, 1) whose control points the animator chose.
class Curve {
public:
    enum class Kind : std::uint8_t { Linear, Stepped, Bezier };

    static constexpr Curve Linear() { return {}; }
    static constexpr Curve Stepped() {
        Curve curve;
        curve._kind = Kind::Stepped;
        return curve;
    }
    /// Control points (cx1, cy1) and (cx2, cy2); cx1 and cx2 must lie in [0, 1] so that x is monotonic.
    static Curve Bezier(float cx1, float cy1, float cx2, float cy2);

    [[nodiscard]] Kind GetKind() const { return _kind; }

    /// Eased progress for linear progress `u` in [0, 1]. A Bézier may leave [0, 1] (overshoot).
    [[nodiscard]] float Apply(float u) const;

private:
    Kind _kind = Kind::Linear;
    float _cx1 = 0, _cy1 = 0, _cx2 = 1, _cy2 = 1;
};

}  // namespace engine
