#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/screen_damage.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Cuts a built frame's triangles on the screen down to the changed regions before they are drawn, so that a
/// rasteriser working on the processor shades only the pixels that change, however large the sprites under
/// them. A triangle inside one region is kept as it is, one outside them all is left out, and the rest is cut
/// along the regions' edges into pieces whose corners carry every attribute as the rasteriser would have
/// interpolated it there. Pieces cut from triangles that share an edge share it exactly, so no pixel is drawn
/// twice or missed between them. Triangles drawn into textures are kept whole.
class RegionClipper {
public:
    /// One batch's share of the cut frame.
    struct Call {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
    };

    /// Cuts `frame` to `damage`'s regions of the last `Compare`, which must not overlap. False when the
    /// frame cannot be cut: a camera with perspective bends what a straight cut would keep straight.
    bool Clip(const DrawList& frame, glm::ivec2 screen, const ScreenDamage& damage);

    [[nodiscard]] std::span<const DrawList::GpuVertex> Vertices() const { return _vertices; }
    [[nodiscard]] std::span<const std::uint32_t> Indices() const { return _indices; }
    /// By the frame's batches.
    [[nodiscard]] std::span<const Call> Calls() const { return _calls; }

private:
    struct Corner {
        Vec2 pixel;
        DrawList::GpuVertex vertex;
    };
    /// Adds the triangle of the batch's vertices `a`, `b`, `c` (from `base` in `_vertices`), cut to the
    /// regions.
    void Triangle(std::uint32_t base, std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds the part of the triangle inside `region` as a fan of new vertices.
    void Cut(const Corner& a, const Corner& b, const Corner& c, const PixelRect& region);

    const ScreenDamage* _damage = nullptr;
    std::span<const PixelRect> _regions;
    std::vector<DrawList::GpuVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Call> _calls;
    /// The screen position of each vertex of the batch being cut.
    std::vector<Vec2> _pixels;
    std::vector<std::uint32_t> _meeting;
    std::vector<Corner> _polygon, _next;
};

}  // namespace engine
