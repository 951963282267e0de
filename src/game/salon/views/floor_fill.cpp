/*
 * Turns a floor polygon into textured triangles whose picture repeats without relying on texture
 * wrapping. The polygon is triangulated first, then each triangle is cut by the grid cells it
 * overlaps, and each cut piece gets UVs measured within its own cell. Results go onto the caller's
 * vertex and index buffers, which may already hold geometry, so the sizes on entry are kept for
 * undoing a partial append.
 */
#include "game/salon/views/floor_fill.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/render/sprite_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veloria {

namespace {

using engine::Vec2;

/// Keeps the part of a convex polygon on one side of an axis-aligned line.
std::vector<Vec2> ClipAxis(const std::vector<Vec2>& polygon, int axis, float limit, bool keepBelow) {
    // Walks the edges a to b, keeping inside corners and adding a point where an edge crosses the
    // line. Points exactly on the line count as inside, so the division below runs only when a and
    // b differ along the axis. An empty polygon gives an empty result.
    std::vector<Vec2> out;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % n];
        const bool aIn = keepBelow ? a[axis] <= limit : a[axis] >= limit;
        const bool bIn = keepBelow ? b[axis] <= limit : b[axis] >= limit;
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            const float t = (limit - a[axis]) / (b[axis] - a[axis]);
            out.push_back(a + (b - a) * t);
        }
    }
    return out;
}

}  // namespace

bool AppendFloorFill(std::vector<engine::Vertex>& vertices, std::vector<std::uint16_t>& indices,
                     std::span<const Vec2> polygon, const engine::SpriteFrame& picture, Vec2 origin,
                     std::uint32_t color) {
    const Vec2 cell = picture.size / engine::SpriteRenderer::kPixelsPerUnit;
    if (cell.x <= 0 || cell.y <= 0) return false;
    // The engine's triangulator gives the polygon's triangles; their UVs are not used.
    std::vector<engine::Vertex> corners;
    std::vector<std::uint16_t> triangles;
    if (!engine::AppendTiledPolygon(corners, triangles, polygon, engine::TileFill{})) return false;

    // Half a texel in from the picture's edges, so that filtering never reaches its neighbours in the page.
    const Vec2 texel{picture.uv.width / picture.size.x, picture.uv.height / picture.size.y};
    // With a picture 64 pixels wide covering 0.25 of the page, a texel is 1/256, so the range
    // starts 1/512 in and is 1/256 narrower.
    const engine::Rect uv{picture.uv.x + texel.x * 0.5f, picture.uv.y + texel.y * 0.5f,
                          picture.uv.width - texel.x, picture.uv.height - texel.y};
    const std::size_t firstVertex = vertices.size(), firstIndex = indices.size();
    constexpr std::size_t kMaxVertices = std::numeric_limits<std::uint16_t>::max();

    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::vector<Vec2> triangle{corners[triangles[t]].position, corners[triangles[t + 1]].position,
                                         corners[triangles[t + 2]].position};
        Vec2 lo = glm::min(triangle[0], glm::min(triangle[1], triangle[2]));
        Vec2 hi = glm::max(triangle[0], glm::max(triangle[1], triangle[2]));
        // Cells count right from the origin along x and down from it along y, as the picture's rows run.
        const int firstColumn = static_cast<int>(std::floor((lo.x - origin.x) / cell.x));
        const int lastColumn = static_cast<int>(std::floor((hi.x - origin.x) / cell.x));
        const int firstRow = static_cast<int>(std::floor((origin.y - hi.y) / cell.y));
        const int lastRow = static_cast<int>(std::floor((origin.y - lo.y) / cell.y));
        for (int row = firstRow; row <= lastRow; ++row) {
            const float top = origin.y - static_cast<float>(row) * cell.y;
            const float bottom = top - cell.y;
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const float left = origin.x + static_cast<float>(column) * cell.x;
                const float right = left + cell.x;
                std::vector<Vec2> piece = ClipAxis(triangle, 0, left, false);
                piece = ClipAxis(piece, 0, right, true);
                piece = ClipAxis(piece, 1, bottom, false);
                piece = ClipAxis(piece, 1, top, true);
                // The ranges come from the bounding box, so some cells miss the triangle and leave
                // nothing to draw.
                if (piece.size() < 3) continue;
                // Indices are 16-bit and count from the start of the caller's buffer, so vertices
                // already there use up the limit too. Going over it takes back the pieces of all
                // earlier triangles as well.
                if (vertices.size() + piece.size() > kMaxVertices) {
                    vertices.resize(firstVertex);
                    indices.resize(firstIndex);
                    return false;
                }
                const auto base = static_cast<std::uint16_t>(vertices.size());
                for (const Vec2& p : piece) {
                    const Vec2 f{(p.x - left) / cell.x, (top - p.y) / cell.y};
                    vertices.push_back({p, {uv.x + f.x * uv.width, uv.y + f.y * uv.height}, color});
                }
                // A convex piece splits into a fan around its first vertex: five corners give
                // 0-1-2, 0-2-3 and 0-3-4.
                for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
                    indices.push_back(base);
                    indices.push_back(static_cast<std::uint16_t>(base + k));
                    indices.push_back(static_cast<std::uint16_t>(base + k + 1));
                }
            }
        }
    }
    return true;
}

}  // namespace veloria
