#pragma once

#include "engine/render/draw_types.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class PathKind : std::uint8_t {
    Linear,      ///< straight segments between the points
    CatmullRom,  ///< a smooth curve through every point
};

/// A curve through points, sampled by progress 0..1. With constant speed, progress is measured along the
/// curve's length, so a walker moves as fast on a short segment as on a long one; without, every segment
/// takes the same share of the time.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vec2> points, PathKind kind, bool constantSpeed);

    [[nodiscard]] Vec2 At(float progress) const;
    [[nodiscard]] float Length() const { return _length; }
    [[nodiscard]] const std::vector<Vec2>& Points() const { return _points; }

private:
    /// Position on segment `segment` (0-based) at local `t` 0..1.
    [[nodiscard]] Vec2 OnSegment(std::size_t segment, float t) const;
    /// Progress by segment count (0..1) reached at `progress` of the length.
    [[nodiscard]] float ByLength(float progress) const;

    std::vector<Vec2> _points;
    PathKind _kind = PathKind::Linear;
    bool _constantSpeed = true;
    float _length = 0;
    std::vector<float> _distances;  ///< arc length at each sample, for constant speed
};

}  // namespace engine
