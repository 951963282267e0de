/*
 * Maps a progress of 0..1 to a point on a path through given points, either straight or curved.
 * The constructor walks the path in small steps and stores the running distance at each. At can
 * then use that table, through ByLength, to turn a share of the length into a share of the
 * segments before OnSegment computes the point.
 */
#include "engine/tween/tween_path.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Enough samples that the speed along a curved segment varies by well under a percent.
constexpr int kSamplesPerSegment = 16;

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the slopes there.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

TweenPath::TweenPath(std::vector<Vec2> points, PathKind kind, bool constantSpeed)
    : _points(std::move(points)), _kind(kind), _constantSpeed(constantSpeed) {
    if (_points.size() < 2) {
        _length = 0;
        return;
    }
    const std::size_t segments = _points.size() - 1;
    const int samples = static_cast<int>(segments) * kSamplesPerSegment;
    // One entry more than there are samples, for the start: 4 points make 3 segments, 48 samples
    // and 49 distances.
    _distances.resize(static_cast<std::size_t>(samples) + 1);
    _distances[0] = 0;
    Vec2 previous = _points.front();
    for (int i = 1; i <= samples; ++i) {
        const float byCount = static_cast<float>(i) / static_cast<float>(samples);
        const float scaled = byCount * static_cast<float>(segments);
        const auto segment = std::min(static_cast<std::size_t>(scaled), segments - 1);
        const Vec2 here = OnSegment(segment, scaled - static_cast<float>(segment));
        _distances[static_cast<std::size_t>(i)] =
            _distances[static_cast<std::size_t>(i) - 1] + glm::distance(previous, here);
        previous = here;
    }
    _length = _distances.back();
}

Vec2 TweenPath::OnSegment(std::size_t segment, float t) const {
    const Vec2 a = _points[segment];
    const Vec2 b = _points[segment + 1];
    if (_kind == PathKind::Linear) return a + (b - a) * t;
    // The ends are mirrored past the first and last point, so the curve leaves and arrives along its segment.
    const Vec2 before = segment > 0 ? _points[segment - 1] : a + (a - b);
    // With only two points both neighbours are mirrored, and the cubic reduces to an even straight
    // line.
    const Vec2 after = segment + 2 < _points.size() ? _points[segment + 2] : b + (b - a);
    return CatmullRom(before, a, b, after, t);
}

// Finds the two samples around the wanted distance and interpolates. With a table of just 0, 1, 4,
// progress 0.5 wants distance 2, a third of the way from 1 to 4, and gives (1 + 1/3) / 2 = 0.67.
float TweenPath::ByLength(float progress) const {
    if (_length <= 0) return progress;
    const float wanted = progress * _length;
    const auto it = std::lower_bound(_distances.begin(), _distances.end(), wanted);
    // Also keeps index - 1 below from wrapping when the first entry matches.
    if (it == _distances.begin()) return 0;
    if (it == _distances.end()) return 1;
    const auto index = static_cast<std::size_t>(it - _distances.begin());
    const float from = _distances[index - 1];
    const float span = *it - from;
    const float within = span > 0 ? (wanted - from) / span : 0;
    return (static_cast<float>(index - 1) + within) / static_cast<float>(_distances.size() - 1);
}

Vec2 TweenPath::At(float progress) const {
    if (_points.empty()) return {};
    if (_points.size() == 1) return _points.front();
    // Eases such as back and elastic may leave 0..1; the path holds at its ends rather than running off them.
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (_constantSpeed) progress = ByLength(progress);
    const std::size_t segments = _points.size() - 1;
    const float scaled = progress * static_cast<float>(segments);
    // At progress 1 the product equals the segment count, so the cap picks the last segment at t =
    // 1 instead of reading past the points.
    const auto segment = std::min(static_cast<std::size_t>(scaled), segments - 1);
    return OnSegment(segment, scaled - static_cast<float>(segment));
}

}  // namespace engine
