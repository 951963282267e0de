/*
 * Evaluates Bezier curves, triangulates polygons and joins the two into the nail's mesh.
 * NailMesh::Build samples the base curve forward and the free edge backward into one closed
 * outline, then passes it to Triangulate, which turns it counter-clockwise if needed and cuts off
 * one corner at a time. Build finally flips each triangle to clockwise. No state is kept between
 * calls.
 */
#include "game/events/manicure/nail_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace veloria {

namespace bezier_high_order {

float Factorial(std::int32_t n) {
    // 0! and 1! skip the loop and give 1. A float holds up to 34!; 35! becomes infinity, so a
    // curve can have at most 35 control points.
    float result = 1;
    for (std::int32_t i = 2; i <= n; ++i) result *= static_cast<float>(i);
    return result;
}

float BinomialCoefficient(std::int32_t n, std::int32_t k) {
    return Factorial(n) / (Factorial(k) * Factorial(n - k));
}

namespace {

/// t^i with 0^0 = 1.
float Power(float t, std::int32_t i) { return i == 0 ? 1.0f : std::pow(t, static_cast<float>(i)); }

}  // namespace

engine::Vec2 GetPoint(std::span<const engine::Vec2> points, float t) {
    engine::Vec2 result{0, 0};
    if (points.empty()) return result;
    const auto n = static_cast<std::int32_t>(points.size()) - 1;
    // Sums the control points by their Bernstein weights, which add up to 1. Three points at t =
    // 0.5 weigh 0.25, 0.5 and 0.25. At t = 0 only the first point counts, which relies on Power
    // giving 1 for exponent 0.
    for (std::int32_t i = 0; i <= n; ++i)
        result += BinomialCoefficient(n, i) * Power(t, i) * Power(1 - t, n - i) *
                  points[static_cast<std::size_t>(i)];
    return result;
}

engine::Vec2 GetTangent(std::span<const engine::Vec2> points, float t) {
    engine::Vec2 result{0, 0};
    if (points.size() < 2) return result;
    const auto n = static_cast<std::int32_t>(points.size()) - 1;
    // The derivative is itself a curve one degree lower, whose control points are the differences
    // between neighbours, scaled by n.
    for (std::int32_t i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(i);
        result += BinomialCoefficient(n - 1, i) * Power(t, i) * Power(1 - t, n - 1 - i) *
                  (points[index + 1] - points[index]);
    }
    result *= static_cast<float>(n);
    const float length = std::hypot(result.x, result.y);
    return length <= 1e-5f ? engine::Vec2{0, 0} : result / length;
}

}  // namespace bezier_high_order

namespace ear_clipping_triangulator {

namespace {

float Cross(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }

// Tells whether the corner u-v-w can be cut off. The three are positions in `order`, not vertex
// indices, and only the first `nv` entries are still part of the polygon.
bool Snip(std::span<const engine::Vec2> points, std::size_t u, std::size_t v, std::size_t w, std::size_t nv,
          const std::vector<std::uint16_t>& order) {
    const engine::Vec2 a = points[order[u]];
    const engine::Vec2 b = points[order[v]];
    const engine::Vec2 c = points[order[w]];
    // Twice the triangle's signed area: reflex and flat corners give zero or less and are refused.
    // This also guarantees the counter-clockwise order that InsideTriangle needs.
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < std::numeric_limits<float>::min())
        return false;
    for (std::size_t p = 0; p < nv; ++p) {
        if (p == u || p == v || p == w) continue;
        if (InsideTriangle(a, b, c, points[order[p]])) return false;
    }
    return true;
}

}  // namespace

float Area(std::span<const engine::Vec2> points) {
    float area = 0;
    // Shoelace sum over the edges q to p, starting with the closing edge from last to first. The
    // square (0,0), (1,0), (1,1), (0,1) sums to 2 and returns 1. With no points the start value of
    // q wraps around, but the loop never runs.
    for (std::size_t p = 0, q = points.size() - 1; p < points.size(); q = p++)
        area += points[q].x * points[p].y - points[p].x * points[q].y;
    return area * 0.5f;
}

bool InsideTriangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 p) {
    return Cross(c - b, p - b) >= 0 && Cross(b - a, p - a) >= 0 && Cross(a - c, p - c) >= 0;
}

std::vector<std::uint16_t> Triangulate(std::span<const engine::Vec2> points) {
    std::vector<std::uint16_t> result;
    const std::size_t n = points.size();
    if (n < 3) return result;
    std::vector<std::uint16_t> order(n);
    std::iota(order.begin(), order.end(), std::uint16_t{0});
    // Snip accepts only left turns, so a clockwise outline is walked backward. The indices still
    // refer to the caller's points.
    if (Area(points) <= 0) std::ranges::reverse(order);
    std::size_t nv = n;
    // Counts tries since the last cut. Two full rounds without an ear mean that no corner can be
    // cut, and the loop ends instead of spinning.
    std::size_t budget = 2 * nv;
    std::size_t v = nv - 1;
    while (nv > 2) {
        if (budget == 0) return result;
        --budget;
        std::size_t u = v;
        if (u >= nv) u = 0;
        v = u + 1;
        if (v >= nv) v = 0;
        std::size_t w = v + 1;
        if (w >= nv) w = 0;
        if (Snip(points, u, v, w, nv, order)) {
            result.insert(result.end(), {order[u], order[v], order[w]});
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(v));
            --nv;
            budget = 2 * nv;
        }
    }
    return result;
}

}  // namespace ear_clipping_triangulator

NailMesh NailMesh::Build(std::span<const engine::Vec2> baseCurve, std::span<const engine::Vec2> freeEdge) {
    NailMesh mesh;
    mesh.vertices.reserve(kVertexCount);
    for (int i = 0; i <= kSegmentsCount; ++i) {
        const float t = static_cast<float>(i) / kSegmentsCount;
        // Skips only t = 1, as the step before it is 0.98. The end point is added exactly below,
        // and the free edge starts at j = 1 so that this shared point is not repeated. Vertex 50
        // is therefore the base's end and 51 to 99 are the free edge.
        if (std::fabs(t - 1) < 0.001f) continue;
        mesh.vertices.push_back(bezier_high_order::GetPoint(baseCurve, t));
    }
    if (!baseCurve.empty()) mesh.vertices.push_back(baseCurve.back());
    std::vector<engine::Vec2> reversed(freeEdge.rbegin(), freeEdge.rend());
    for (int j = 1; j <= kSegmentsCount; ++j) {
        const float t = static_cast<float>(j) / kSegmentsCount;
        if (std::fabs(t - 1) < 0.001f) continue;
        mesh.vertices.push_back(bezier_high_order::GetPoint(reversed, t));
    }
    mesh.triangles = ear_clipping_triangulator::Triangulate(mesh.vertices);
    // Clockwise winding, as the nail's drawing expects.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        std::swap(mesh.triangles[i], mesh.triangles[i + 1]);
    return mesh;
}

}  // namespace veloria
