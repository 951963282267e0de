/*
 * Builds vertices for 2D pictures: plain quads, nine-slice sprites and polygons filled with a
 * repeating texture. A sliced sprite is cut into cells that go through AppendQuad, which puts the
 * picture's top row at the right end for the y axis in use. A polygon is first split into
 * triangles by ear clipping, and its vertices are appended only once that has worked. Results go
 * to the end of the caller's vectors, and nothing is kept between calls.
 */
#include "engine/render/sprite_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Needs a, b, c in positive turning order (Cross above zero). A point on an edge or corner counts
// as inside.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping: quadratic, which is fine for rooms and walls of a few dozen corners.
bool Triangulate(std::span<const Vec2> points, std::vector<std::uint16_t>& out, std::uint16_t base) {
    const std::size_t n = points.size();
    float area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2& p = points[i];
        const Vec2& q = points[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    // The sum is twice the signed area, and its sign is the winding. A flat polygon gives 0, and
    // NaN or infinite corners are caught here too.
    if (area == 0 || !std::isfinite(area)) return false;
    std::vector<std::uint16_t> ring(n);
    // A negative winding is reversed, so that below a positive Cross means a convex corner.
    for (std::size_t i = 0; i < n; ++i) ring[i] = static_cast<std::uint16_t>(area > 0 ? i : n - 1 - i);

    // Bounds the tries: a ring without an ear would otherwise be walked forever.
    std::size_t guard = 2 * n * n;
    std::size_t i = 0;
    while (ring.size() > 3) {
        if (guard-- == 0) return false;  // no ear left: the polygon crosses itself
        std::size_t count = ring.size();
        std::uint16_t ia = ring[(i + count - 1) % count], ib = ring[i % count], ic = ring[(i + 1) % count];
        Vec2 a = points[ia], b = points[ib], c = points[ic];
        bool ear = Cross(a, b, c) > 0;
        for (std::size_t k = 0; ear && k < count; ++k) {
            std::uint16_t other = ring[k];
            if (other == ia || other == ib || other == ic) continue;
            // Points on the edge must block the ear. With corners (0,2), (0,0), (1,0), (2,0),
            // cutting off (0,2) would leave three points on one line, and the last check would
            // refuse a valid polygon.
            if (InsideTriangle(points[other], a, b, c)) ear = false;
        }
        if (ear) {
            out.insert(out.end(),
                       {static_cast<std::uint16_t>(base + ia), static_cast<std::uint16_t>(base + ib),
                        static_cast<std::uint16_t>(base + ic)});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % count));
        } else {
            ++i;
        }
        i %= ring.size();
    }
    if (Cross(points[ring[0]], points[ring[1]], points[ring[2]]) <= 0) return false;
    out.insert(out.end(),
               {static_cast<std::uint16_t>(base + ring[0]), static_cast<std::uint16_t>(base + ring[1]),
                static_cast<std::uint16_t>(base + ring[2])});
    return true;
}

}  // namespace

void AppendQuad(std::vector<Vertex>& out, const Rect& dest, const Rect& uv, std::uint32_t color, YAxis axis) {
    // For y = 0 and height = 20 the top is 0 with y down and 20 with y up, so v0 lands on the
    // upper edge either way.
    float top = axis == YAxis::Down ? dest.y : dest.y + dest.height;
    float bottom = axis == YAxis::Down ? dest.y + dest.height : dest.y;
    float left = dest.x, right = dest.x + dest.width;
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    out.push_back({{left, top}, {u0, v0}, color});
    out.push_back({{right, top}, {u1, v0}, color});
    out.push_back({{right, bottom}, {u1, v1}, color});
    out.push_back({{left, bottom}, {u0, v1}, color});
}

void AppendSliced(std::vector<Vertex>& out, const SpriteFrame& frame, const Rect& dest, std::uint32_t color,
                  YAxis axis) {
    const Insets& b = frame.border;
    if (b.IsEmpty() || frame.size.x <= 0 || frame.size.y <= 0) {
        AppendQuad(out, dest, frame.uv, color, axis);
        return;
    }
    float width = std::abs(dest.width), height = std::abs(dest.height);
    // Borders of 30 + 30 on a width of 40 scale by 2/3 to 20 + 20. The sum exceeds a width of at
    // least 0 here, so the division is never by zero.
    float scaleX = b.left + b.right > width ? width / (b.left + b.right) : 1.0f;
    float scaleY = b.top + b.bottom > height ? height / (b.top + b.bottom) : 1.0f;

    // Column and row edges, measured from the destination's left and top, and the matching texture fractions.
    const std::array<float, 4> xs{0, b.left * scaleX, width - b.right * scaleX, width};
    const std::array<float, 4> ys{0, b.top * scaleY, height - b.bottom * scaleY, height};
    const std::array<float, 4> us{0, b.left / frame.size.x, 1 - b.right / frame.size.x, 1};
    const std::array<float, 4> vs{0, b.top / frame.size.y, 1 - b.bottom / frame.size.y, 1};
    float signX = dest.width < 0 ? -1.0f : 1.0f;
    float signY = dest.height < 0 ? -1.0f : 1.0f;

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            float w = xs[column + 1] - xs[column];
            float h = ys[row + 1] - ys[row];
            // Borders that fill the whole width or height leave an empty middle, and a zero inset
            // leaves an empty edge.
            if (w <= 0 || h <= 0) continue;
            // Rows are placed from the top down in either axis: for y-up the top is the destination's far
            // edge.
            float y =
                axis == YAxis::Down ? dest.y + signY * ys[row] : dest.y + dest.height - signY * ys[row + 1];
            Rect cell{dest.x + signX * xs[column], y, signX * w, signY * h};
            Rect uv{frame.uv.x + frame.uv.width * us[column], frame.uv.y + frame.uv.height * vs[row],
                    frame.uv.width * (us[column + 1] - us[column]),
                    frame.uv.height * (vs[row + 1] - vs[row])};
            AppendQuad(out, cell, uv, color, axis);
        }
    }
}

bool AppendTiledPolygon(std::vector<Vertex>& vertices, std::vector<std::uint16_t>& indices,
                        std::span<const Vec2> polygon, const TileFill& fill) {
    constexpr std::size_t kMaxVertices = std::numeric_limits<std::uint16_t>::max();
    // Keeps base plus corner number within 16 bits.
    if (polygon.size() < 3 || vertices.size() + polygon.size() > kMaxVertices) return false;
    if (fill.tileSize.x == 0 || fill.tileSize.y == 0) return false;
    // Triangulate may fail after writing some triangles, so the old length is kept to cut them off
    // again.
    std::size_t firstIndex = indices.size();
    if (!Triangulate(polygon, indices, static_cast<std::uint16_t>(vertices.size()))) {
        indices.resize(firstIndex);
        return false;
    }
    for (const Vec2& p : polygon) {
        // UVs come from the untransformed point: with origin 0 and tileSize 2, a corner at x = 3
        // gets u = 1.5 wherever it is drawn.
        glm::vec3 position = fill.toDrawSpace * glm::vec3(p, 1.0f);
        vertices.push_back({{position.x, position.y}, (p - fill.origin) / fill.tileSize, fill.color});
    }
    return true;
}

}  // namespace engine
