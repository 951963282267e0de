/*
 * Turns a box, circle or polygon into a world-space outline and answers point, ray, overlap and
 * bounds queries from it. The setters store local-space values; WorldOutline applies the node's
 * transform on each call, so a moved node needs no refresh. Circles skip the outline in Contains
 * but use it for rays, overlaps and bounds. While enabled, the collider is listed in the
 * PhysicsWorld it found.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

bool PointInPolygon(const std::vector<Vec2>& polygon, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // Even-odd rule: each edge crossed to the right of p flips the result. Comparing both ends
        // with the same strict test counts a shared corner once and skips level edges, so the
        // division by b.y - a.y is not by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

/// Distance along the ray to segment ab, or -1.
float RaySegment(Vec2 origin, Vec2 direction, Vec2 a, Vec2 b) {
    const Vec2 edge = b - a;
    const float denominator = direction.x * edge.y - direction.y * edge.x;
    // Parallel lines and edges without length would divide by about zero.
    if (std::abs(denominator) < 1e-9f) return -1;
    const Vec2 diff = a - origin;
    // With a unit direction t is a distance; u is the place along ab, 0 to 1. From (0,0) towards
    // (1,0) with a=(5,-1), b=(5,1): denominator 2, t = 10/2 = 5, u = 1/2, so a hit at 5.
    const float t = (diff.x * edge.y - diff.y * edge.x) / denominator;
    const float u = (diff.x * direction.y - diff.y * direction.x) / denominator;
    return t >= 0 && u >= 0 && u <= 1 ? t : -1;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    auto cross = [](Vec2 o, Vec2 p, Vec2 q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
    // The signs tell on which side of one segment's line the other's ends lie; both pairs must
    // differ for a crossing.
    const float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

}  // namespace

void Collider::SetBox(Vec2 size, Vec2 offset) {
    _shape = Shape::Box;
    _size = size;
    _offset = offset;
}

void Collider::SetCircle(float radius, Vec2 offset) {
    _shape = Shape::Circle;
    // Contains squares the radius, so a negative one would otherwise act like its positive twin.
    _radius = std::max(0.0f, radius);
    _offset = offset;
}

void Collider::SetPolygon(std::vector<Vec2> points) {
    // The offset plays no part for polygons; the points are used as given.
    _shape = Shape::Polygon;
    _points = std::move(points);
}

void Collider::OnEnable() {
    _world = GetRuntime().Find<PhysicsWorld>();
    if (_world) _world->Add(*this);
}

void Collider::OnDisable() {
    // Uses the pointer kept by OnEnable, so removal reaches the same world that took the collider.
    if (_world) _world->Remove(*this);
    _world = nullptr;
}

std::vector<Vec2> Collider::WorldOutline() const {
    std::vector<Vec2> local;
    switch (_shape) {
        case Shape::Box: {
            const Vec2 h = _size / 2.0f;
            local = {_offset + Vec2{-h.x, -h.y}, _offset + Vec2{h.x, -h.y}, _offset + Vec2{h.x, h.y},
                     _offset + Vec2{-h.x, h.y}};
            break;
        }
        case Shape::Circle: {
            constexpr int kSides = 24;
            for (int i = 0; i < kSides; ++i) {
                const float angle = float(i) * 2 * std::numbers::pi_v<float> / kSides;
                // Corners lie on the circle, so the middle of a side sits at cos(7.5 degrees),
                // about 0.991 of the radius.
                local.push_back(_offset + _radius * Vec2{std::cos(angle), std::sin(angle)});
            }
            break;
        }
        case Shape::Polygon:
            local = _points;
            break;
    }
    for (auto& point : local) point = GetNode().TransformPoint(point);
    return local;
}

bool Collider::Contains(Vec2 world) const {
    if (_shape == Shape::Circle) {
        // Exact for circles under uniform scale, the usual case; an ellipse otherwise.
        const Vec2 local = GetNode().InverseTransformPoint(world) - _offset;
        return local.x * local.x + local.y * local.y <= _radius * _radius;
    }
    const auto outline = WorldOutline();
    return outline.size() >= 3 && PointInPolygon(outline, world);
}

float Collider::RayDistance(Vec2 origin, Vec2 direction, float maxDistance) const {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (length <= 0) return -1;
    direction /= length;
    // Without this a ray starting inside would report where it leaves the shape.
    if (Contains(origin)) return 0;
    const auto outline = WorldOutline();
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const float t = RaySegment(origin, direction, outline[j], outline[i]);
        if (t >= 0 && t < best) best = t;
    }
    return best <= maxDistance ? best : -1;
}

bool Collider::Overlaps(const Collider& other) const {
    if (!WorldBounds().Overlaps(other.WorldBounds())) return false;
    const auto a = WorldOutline(), b = other.WorldOutline();
    if (a.size() < 3 || b.size() < 3) return false;
    // Finds one shape wholly inside the other, where no edges cross. The loops below find the
    // rest, such as a 4x1 and a 1x4 bar forming a plus, where neither has a corner in the other.
    if (PointInPolygon(a, b[0]) || PointInPolygon(b, a[0])) return true;
    for (std::size_t i = 0, j = a.size() - 1; i < a.size(); j = i++) {
        for (std::size_t k = 0, l = b.size() - 1; k < b.size(); l = k++) {
            if (SegmentsCross(a[j], a[i], b[l], b[k])) return true;
        }
    }
    return false;
}

Rect Collider::WorldBounds() const {
    const auto outline = WorldOutline();
    if (outline.empty()) return {};
    Vec2 lo = outline[0], hi = outline[0];
    for (const auto& p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
