/*
 * Files a nail by moving the control points of its free edge, then rebuilding the mesh from them.
 * A stroke lays a plane through one unfinished point of the side, and points near that plane step
 * towards their goal. The goal is first the target form and, once that is reached, the limit
 * beyond it, so overfiling spoils the match. The set of points past their target links the steps:
 * it picks each goal, stops finished points and answers whether a side is filed. Resetting has to
 * clear it along with the positions.
 */
#include "game/events/manicure/nail_deformation_handler.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace veloria {

namespace {

float Length(engine::Vec2 v) { return std::hypot(v.x, v.y); }

// A vector too short to have a direction becomes zero instead of being divided by almost nothing;
// MovePointsRelativeToPlane skips points with such a direction.
engine::Vec2 Unit(engine::Vec2 v) {
    const float length = Length(v);
    return length <= 1e-5f ? engine::Vec2{0, 0} : v / length;
}

float Dot(engine::Vec2 a, engine::Vec2 b) { return a.x * b.x + a.y * b.y; }

float SquaredDistance(engine::Vec2 a, engine::Vec2 b) { return Dot(a - b, a - b); }

}  // namespace

// Returns the first problem found, or an empty string when there is none. The order matters: the
// sizes are checked before the end points and side indices are compared against the lists.
std::string NailFormDesign::Problem(std::span<const engine::Vec2> baseCurve) const {
    constexpr std::size_t kMinimumPoints = 7;
    if (baseCurve.size() < 2) return "the base curve has fewer than two control points";
    if (Origin.size() < kMinimumPoints)
        return fmt::format("the free edge has {} control points, fewer than {}", Origin.size(),
                           kMinimumPoints);
    if (Target.size() != Origin.size() || Limits.size() != Origin.size())
        return fmt::format("origin, target and limit points differ in number ({}, {}, {})", Origin.size(),
                           Target.size(), Limits.size());
    constexpr float kSame = 1e-4f;
    for (const auto* points : {&Origin, &Target, &Limits}) {
        if (Length(points->front() - baseCurve.front()) > kSame ||
            Length(points->back() - baseCurve.back()) > kSame)
            return "the free edge does not start and end where the base curve does";
    }
    const auto check = [&](const std::vector<std::size_t>& side, const char* name) -> std::string {
        if (side.empty()) return fmt::format("the {} side moves no point", name);
        for (const std::size_t index : side)
            if (index >= Origin.size())
                return fmt::format("the {} side names point {}, which is not there", name, index);
        return {};
    };
    if (auto problem = check(Left, "left"); !problem.empty()) return problem;
    if (auto problem = check(Front, "front"); !problem.empty()) return problem;
    if (auto problem = check(Right, "right"); !problem.empty()) return problem;
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
    if (!(PointsTargetDistanceThreshold >= 0)) return "the match threshold is negative";
    return {};
}

// Expects a design for which Problem finds nothing, since Target is indexed by Origin's count. The
// points are copied from _design, as the parameter has already been moved from.
NailDeformationHandler::NailDeformationHandler(NailFormDesign design, std::vector<engine::Vec2> baseCurve)
    : _design(std::move(design)), _baseCurve(std::move(baseCurve)), _points(_design.Origin) {
    _movementDirections.reserve(_points.size());
    for (std::size_t i = 0; i < _points.size(); ++i)
        _movementDirections.push_back(Unit(_design.Target[i] - _design.Origin[i]));
    // Built once from the same base curve as the current mesh, so that GetFormMatching can compare
    // vertices by index.
    _targetMesh = NailMesh::Build(_baseCurve, _design.Target);
    RecalculateMesh();
}

// Leaves the mesh and its version as they were; ResetFormWithRecalculation also rebuilds.
void NailDeformationHandler::ResetPositions() {
    _exceededPoints.clear();
    _movementPlane.reset();
    _points = _design.Origin;
    for (std::size_t i = 0; i < _points.size(); ++i)
        _movementDirections[i] = Unit(_design.Target[i] - _design.Origin[i]);
}

void NailDeformationHandler::ResetFormWithRecalculation() {
    ResetPositions();
    RecalculateMesh();
}

const std::vector<std::size_t>& NailDeformationHandler::SidePoints(SharpenSide side) const {
    switch (side) {
        case SharpenSide::Left:
            return _design.Left;
        case SharpenSide::Right:
            return _design.Right;
        default:
            return _design.Front;
    }
}

engine::Vec2 NailDeformationHandler::Goal(std::size_t index) const {
    return _exceededPoints.contains(index) ? _design.Limits[index] : _design.Target[index];
}

// Picks the outermost point still away from its goal: lowest x for Left, greatest x for Right,
// lowest y for Front. On Left with x of -3, -2 and -1, if the point at -3 is at its goal, the one
// at -2 wins. When all are at their goals the first point is returned, so the list must not be
// empty.
std::size_t NailDeformationHandler::PlanePoint(SharpenSide side,
                                               const std::vector<std::size_t>& points) const {
    const bool right = side == SharpenSide::Right;
    std::size_t result = points.front();
    float best = right ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    for (const std::size_t index : points) {
        const engine::Vec2 position = _points[index];
        const float key = side == SharpenSide::Front ? position.y : position.x;
        const bool better = right ? key > best : key < best;
        if (better && Length(Goal(index) - position) > PlaneDistanceThreshold) {
            result = index;
            best = key;
        }
    }
    return result;
}

void NailDeformationHandler::Sharpen(SharpenSide side, float force) {
    if (side != SharpenSide::Left && side != SharpenSide::Right && side != SharpenSide::Front) return;
    const std::vector<std::size_t>& points = SidePoints(side);
    if (points.empty()) return;
    const engine::Vec2 normal = Unit(side == SharpenSide::Left    ? _design.LeftNormal
                                     : side == SharpenSide::Right ? _design.RightNormal
                                                                  : engine::Vec2{0, 1});
    const engine::Vec2 at = _points[PlanePoint(side, points)];
    // The plane holds the points where normal · p + distance is 0. On Front, a point at (2, 5)
    // gives distance -5, so a point at y = 5.5 lies 0.5 away. The unit normal is what makes this
    // value a true distance.
    _movementPlane = Plane{normal, -Dot(normal, at)};
    MovePointsRelativeToPlane(force);
    RecalculateMesh();
}

void NailDeformationHandler::MovePointsRelativeToPlane(float force) {
    if (!_movementPlane) return;
    // Walks the whole edge, not just the filed side, so neighbours close to the plane move along
    // with it.
    for (std::size_t i = 0; i < _points.size(); ++i) {
        engine::Vec2& position = _points[i];
        const bool near = std::fabs(Dot(_movementPlane->normal, position) + _movementPlane->distance) <=
                          PlaneDistanceThreshold;
        const bool reached = Length(Goal(i) - position) <= PlaneDistanceThreshold;
        if (reached) {
            // The first time a point is found at its target, this entry switches its goal to the
            // limit, and if near it moves on in the same stroke. Found at its goal again, it is at
            // the limit and stays there.
            const bool newlyExceeded = _exceededPoints.insert(i).second;
            if (!newlyExceeded) continue;
            _movementDirections[i] = Unit(_design.Limits[i] - position);
            if (!near) continue;
        } else if (!near) {
            continue;
        }
        const engine::Vec2 direction = _movementDirections[i];
        if (Length(direction) == 0) continue;
        // A step never passes the goal, so a quick stroke cannot jump over it and go on for ever.
        const float remaining = Length(Goal(i) - position);
        position += direction * std::min(force, remaining);
    }
}

// The version rises on every rebuild, even when a stroke moved no point.
void NailDeformationHandler::RecalculateMesh() {
    _currentMesh = NailMesh::Build(_baseCurve, _points);
    ++_version;
}

float NailDeformationHandler::GetFormMatching() const {
    const std::vector<engine::Vec2>& vertices = _currentMesh.vertices;
    // The vertices are paired by index, so the target needs at least as many; the empty case also
    // avoids dividing by zero.
    if (vertices.empty() || _targetMesh.vertices.size() < vertices.size()) return 0;
    std::size_t matches = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (Length(vertices[i] - _targetMesh.vertices[i]) <= _design.PointsTargetDistanceThreshold) ++matches;
    return static_cast<float>(matches) / static_cast<float>(vertices.size());
}

bool NailDeformationHandler::IsSideCloseToLimit(SharpenSide side) const {
    for (const std::size_t index : SidePoints(side)) {
        // One point well past its target is enough. With target and limit 2 apart, the squared
        // distance left must be below 4 - 1.25 = 2.75, so the point is within about 1.66 of the
        // limit.
        if (SquaredDistance(_points[index], _design.Limits[index]) + 1.25f <
            SquaredDistance(_design.Target[index], _design.Limits[index]))
            return true;
    }
    return false;
}

// A point counts from the stroke that finds it at its target, not the one that brings it there,
// because the check comes before the move.
bool NailDeformationHandler::IsSideFiled(SharpenSide side) const {
    for (const std::size_t index : SidePoints(side))
        if (!_exceededPoints.contains(index)) return false;
    return true;
}

}  // namespace veloria
