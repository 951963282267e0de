/*
 * Builds a smaller vertex and index list from a frame, holding just what falls in the damaged
 * regions. `Clip` walks passes, batches and draw ranges, keeps or drops whole ranges by their
 * boxes where it can, and passes the rest to `Triangle`, which does the same for one triangle and
 * leaves the real cutting to `Cut`. The three share the output vectors and scratch buffers, so one
 * object handles one frame at a time. The damage must already have been compared for the same
 * frame and screen.
 */
#include "engine/render/region_clipper.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// With these terms the w of a flat point is exactly 1, so `Clip` can skip the perspective divide
// and blend attributes linearly. The third column is not checked because positions have no z.
bool IsAffine(const glm::mat4& m) { return m[0][3] == 0 && m[1][3] == 0 && m[3][3] == 1; }

// Blends each of the four bytes on its own, rounding to nearest: 10 to 20 at t = 0.25 gives 12.5,
// stored as 13. `t` must lie in 0..1, or a byte could spill into its neighbours.
std::uint32_t LerpBytes(std::uint32_t a, std::uint32_t b, float t) {
    if (a == b) return a;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float from = float((a >> shift) & 0xFFu), to = float((b >> shift) & 0xFFu);
        out |= static_cast<std::uint32_t>(std::lround(from + (to - from) * t)) << shift;
    }
    return out;
}

/// The pixels whose centres a triangle with these corners may cover, as the rasteriser sees them.
PixelRect PixelBox(Vec2 a, Vec2 b, Vec2 c) {
    const float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    const float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    // Rounds outwards: x from 2.3 to 5.1 gives left 2 and width 4. A triangle squeezed onto a
    // whole-pixel line gets width 0, counts as empty, and so meets no region.
    const int left = static_cast<int>(std::floor(minX)), top = static_cast<int>(std::floor(minY));
    return {left, top, static_cast<int>(std::ceil(maxX)) - left, static_cast<int>(std::ceil(maxY)) - top};
}

// Shared edges count as contained, so a box equal to the region passes.
bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

// The camera check runs before any member changes, so after a false result the output still
// belongs to an earlier frame and must not be drawn.
bool RegionClipper::Clip(const DrawList& frame, glm::ivec2 screen, const ScreenDamage& damage) {
    for (const DrawList::Pass& pass : frame.Passes())
        if (pass.camera.target == 0 && !IsAffine(pass.camera.viewProjection)) return false;
    _damage = &damage;
    // A view into the damage's own list, valid until its next `Compare`.
    _regions = damage.Regions();
    _vertices.clear();
    _indices.clear();
    // One entry per batch, in the frame's order. The list is not resized again below, so the
    // reference `call` stays valid while vertices and indices grow.
    _calls.assign(frame.Batches().size(), {});
    const auto vertices = frame.Vertices();
    const auto indices = frame.Indices();
    const auto ranges = frame.DrawRanges();
    const auto footprints = frame.Footprints();
    for (const DrawList::Pass& pass : frame.Passes()) {
        const glm::mat4& m = pass.camera.viewProjection;
        const PixelRect viewport = ViewportPixels(pass.camera, screen);
        for (std::uint32_t b = pass.firstBatch; b < pass.firstBatch + pass.batchCount; ++b) {
            const DrawList::Batch& batch = frame.Batches()[b];
            // The batch's own vertices start here and those made by `Cut` are appended after them,
            // so everything a batch uses is one unbroken run.
            const auto base = static_cast<std::uint32_t>(_vertices.size());
            Call& call = _calls[b];
            call = {static_cast<std::uint32_t>(_indices.size()), 0, base, 0};
            _vertices.insert(_vertices.end(), vertices.begin() + batch.firstVertex,
                             vertices.begin() + batch.firstVertex + batch.vertexCount);
            // Copies indices, moving them to the batch's new place: index 105 in a batch that
            // began at vertex 100 becomes 45 when `base` is 40.
            auto keep = [&](std::uint32_t first, std::uint32_t count) {
                for (std::uint32_t i = first; i < first + count; ++i)
                    _indices.push_back(indices[i] - batch.firstVertex + base);
            };
            // The regions are in screen pixels and mean nothing inside a texture.
            if (pass.camera.target != 0) {
                keep(batch.firstIndex, batch.indexCount);
            } else {
                // Where the camera puts each vertex on the screen, rows from the top.
                _pixels.resize(batch.vertexCount);
                for (std::uint32_t v = 0; v < batch.vertexCount; ++v) {
                    const Vec2 p = vertices[batch.firstVertex + v].position;
                    const float x = m[0][0] * p.x + m[1][0] * p.y + m[3][0];
                    const float y = m[0][1] * p.x + m[1][1] * p.y + m[3][1];
                    // Clip y points up while pixel rows count down, hence `1 - y`. In an 800 by
                    // 600 viewport at the origin, (0, 0.5) lands on pixel (400, 150).
                    _pixels[v] = {float(viewport.x) + (x + 1) * 0.5f * float(viewport.width),
                                  float(viewport.y) + (1 - y) * 0.5f * float(viewport.height)};
                }
                for (std::uint32_t r = batch.firstRange; r < batch.firstRange + batch.commandCount; ++r) {
                    const DrawList::DrawRange& range = ranges[r];
                    const PixelRect box = ToPixels(footprints[range.footprint].bounds, viewport);
                    damage.RegionsMeeting(box, _meeting);
                    if (_meeting.empty()) continue;
                    // When one region holds the whole box, no triangle in the range needs a test
                    // of its own.
                    if (_meeting.size() == 1 && Contains(_regions[_meeting.front()], box)) {
                        keep(range.firstIndex, range.indexCount);
                        continue;
                    }
                    // Testing `i + 2` leaves out an incomplete last triple.
                    for (std::uint32_t i = range.firstIndex; i + 2 < range.firstIndex + range.indexCount;
                         i += 3)
                        Triangle(base, indices[i] - batch.firstVertex, indices[i + 1] - batch.firstVertex,
                                 indices[i + 2] - batch.firstVertex);
                }
            }
            call.indexCount = static_cast<std::uint32_t>(_indices.size()) - call.firstIndex;
            call.vertexCount = static_cast<std::uint32_t>(_vertices.size()) - base;
        }
    }
    return true;
}

// `a`, `b` and `c` count from the batch's first vertex, as `_pixels` does; adding `base` gives
// their place in `_vertices`.
void RegionClipper::Triangle(std::uint32_t base, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec2 pa = _pixels[a], pb = _pixels[b], pc = _pixels[c];
    if (!std::isfinite(pa.x + pa.y + pb.x + pb.y + pc.x + pc.y)) return;  // the rasteriser drops it too
    const PixelRect box = PixelBox(pa, pb, pc);
    // Overwrites the list `Clip` filled for the whole range, which `Clip` no longer reads once it
    // starts on single triangles.
    _damage->RegionsMeeting(box, _meeting);
    if (_meeting.size() == 1 && Contains(_regions[_meeting.front()], box)) {
        _indices.insert(_indices.end(), {base + a, base + b, base + c});
        return;
    }
    // Copied: cutting adds vertices, which may move the ones it reads from.
    const Corner ca{pa, _vertices[base + a]}, cb{pb, _vertices[base + b]}, cc{pc, _vertices[base + c]};
    // Each region gets its own piece. If regions overlapped, the shared pixels would be drawn
    // twice, which shows with blending.
    for (const std::uint32_t region : _meeting) Cut(ca, cb, cc, _regions[region]);
}

// Trims the triangle against the region's four sides in turn, each pass reading `_polygon` and
// writing `_next`. The shape stays convex and gains at most one corner per side.
void RegionClipper::Cut(const Corner& a, const Corner& b, const Corner& c, const PixelRect& region) {
    _polygon.assign({a, b, c});
    // Where the edge from `p` to `q` crosses a line, worked out from the same end whichever way the edge is
    // walked, so that two triangles sharing the edge get the very same point.
    auto cross = [](const Corner& p, const Corner& q, int axis, float line) {
        // Starts from the end with the smaller coordinate. For (10, 0) to (2, 8) and the line x =
        // 4, it starts at (2, 8) with t = 0.25 and gives (4, 6), the same as for the reverse walk.
        const bool flip = q.pixel[axis] < p.pixel[axis] ||
                          (q.pixel[axis] == p.pixel[axis] && q.pixel[1 - axis] < p.pixel[1 - axis]);
        const Corner& from = flip ? q : p;
        const Corner& to = flip ? p : q;
        // The divisor is not zero, because the caller asks only when the ends lie strictly on
        // opposite sides of the line.
        const float t = (line - from.pixel[axis]) / (to.pixel[axis] - from.pixel[axis]);
        Corner out;
        out.pixel = from.pixel + (to.pixel - from.pixel) * t;
        // Set outright, since rounding could leave the point just off the line and open a gap to
        // the piece next door.
        out.pixel[axis] = line;
        const DrawList::GpuVertex& u = from.vertex;
        const DrawList::GpuVertex& v = to.vertex;
        out.vertex = {u.position + (v.position - u.position) * t,
                      u.uv + (v.uv - u.uv) * t,
                      LerpBytes(u.color, v.color, t),
                      LerpBytes(u.outlineColor, v.outlineColor, t),
                      u.outlineWidth + (v.outlineWidth - u.outlineWidth) * t,
                      u.textureSlot};
        return out;
    };
    struct Edge {
        int axis;
        float line;
        // "Above" is by number: for rows it keeps the larger y, which is lower on the screen.
        bool keepAbove;
    };
    const std::array<Edge, 4> edges{{{0, float(region.x), true},
                                     {0, float(region.x + region.width), false},
                                     {1, float(region.y), true},
                                     {1, float(region.y + region.height), false}}};
    for (const Edge& edge : edges) {
        auto inside = [&](const Corner& p) {
            return edge.keepAbove ? p.pixel[edge.axis] >= edge.line : p.pixel[edge.axis] <= edge.line;
        };
        _next.clear();
        for (std::size_t i = 0; i < _polygon.size(); ++i) {
            const Corner& p = _polygon[i];
            // The modulo joins the last corner back to the first, closing the outline.
            const Corner& q = _polygon[(i + 1) % _polygon.size()];
            const bool pIn = inside(p), qIn = inside(q);
            if (pIn) _next.push_back(p);
            // A corner on the line is inside already: the edge from it does not cross.
            if (pIn != qIn && p.pixel[edge.axis] != edge.line && q.pixel[edge.axis] != edge.line)
                _next.push_back(cross(p, q, edge.axis, edge.line));
        }
        _polygon.swap(_next);
        // The triangle only touched the region or missed it. Leaving here comes before any vertex
        // is added, so no unused ones remain.
        if (_polygon.size() < 3) return;
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Corner& corner : _polygon) _vertices.push_back(corner.vertex);
    // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4, all turning the same way as the
    // original.
    for (std::uint32_t i = 1; i + 1 < _polygon.size(); ++i)
        _indices.insert(_indices.end(), {first, first + i, first + i + 1});
}

}  // namespace engine
