#pragma once

#include "engine/render/draw_types.h"

#include <cstdint>
#include <span>
#include <vector>

namespace veloria {

/// Curves of any degree, evaluated the plain way: the nail's outline is two of them.
namespace bezier_high_order {

/// The point of the curve whose control points are `points` (degree = count - 1) at `t`; the origin for none.
[[nodiscard]] engine::Vec2 GetPoint(std::span<const engine::Vec2> points, float t);
/// The unit tangent at `t`, or zero where the curve does not move.
[[nodiscard]] engine::Vec2 GetTangent(std::span<const engine::Vec2> points, float t);
/// n! / (k! (n - k)!) as a float.
[[nodiscard]] float BinomialCoefficient(std::int32_t n, std::int32_t k);
[[nodiscard]] float Factorial(std::int32_t n);

}  // namespace bezier_high_order

/// Cuts a simple polygon into triangles by clipping ears.
namespace ear_clipping_triangulator {

/// Vertex indices, three per triangle; empty for fewer than three points. A polygon it cannot clip whole (a
/// degenerate one) gives the triangles found before it stuck.
[[nodiscard]] std::vector<std::uint16_t> Triangulate(std::span<const engine::Vec2> points);
/// Signed area: positive when the points run counter-clockwise (y up).
[[nodiscard]] float Area(std::span<const engine::Vec2> points);
/// Points on an edge count as inside.
[[nodiscard]] bool InsideTriangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 p);

}  // namespace ear_clipping_triangulator

/// The filed nail as the game draws and scores it: its outline (the base curve out, the free edge back) and
/// the triangles that fill it, in the nail's own space (y up, the tip lowest).
struct NailMesh {
    static constexpr int kSegmentsCount = 50;
    /// 50 base samples, the base's end, 49 free-edge samples.
    static constexpr std::size_t kVertexCount = 100;

    std::vector<engine::Vec2> vertices;
    /// Three per triangle, wound clockwise.
    std::vector<std::uint16_t> triangles;

    /// The outline of the base curve from its start to its end and back along the free edge (whose control
    /// points run the same way as the base's), without repeating the shared end points.
    static NailMesh Build(std::span<const engine::Vec2> baseCurve, std::span<const engine::Vec2> freeEdge);
};

}  // namespace veloria
