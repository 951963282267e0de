#pragma once

#include "engine/render/sprite_frame.h"

#include <glm/mat3x3.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Which way y grows in the space the vertices are built for: up in the world, down on canvases. The
/// picture's top row always lands at the top of the destination.
enum class YAxis : std::uint8_t { Up, Down };

/// Appends one quad (four vertices around it) showing `uv` over `dest`. A negative width or height mirrors
/// it.
void AppendQuad(std::vector<Vertex>& out, const Rect& dest, const Rect& uv, std::uint32_t color, YAxis axis);

/// Appends a nine-slice sprite stretched to `dest` as up to nine quads: the corners keep their size, the
/// edges stretch one way and the centre both. When `dest` is smaller than the borders, they shrink in
/// proportion.
void AppendSliced(std::vector<Vertex>& out, const SpriteFrame& frame, const Rect& dest, std::uint32_t color,
                  YAxis axis);

/// How a repeating texture covers a polygon: one repeat per `tileSize` of the polygon's own coordinates,
/// counted from `origin`, so that neighbouring polygons line up. `toDrawSpace` maps polygon points to vertex
/// positions (an isometric floor: the grid-to-screen projection).
struct TileFill {
    Vec2 tileSize{1, 1};
    Vec2 origin{0, 0};
    glm::mat3 toDrawSpace{1.0f};
    std::uint32_t color = 0xFFFFFFFF;
};

/// Appends a simple polygon (either winding, concave allowed) as triangles with UVs from its coordinates, for
/// a texture with TextureWrap::Repeat. Returns false and appends nothing when the polygon has fewer than
/// three corners, crosses itself, or needs more vertices than one draw holds.
bool AppendTiledPolygon(std::vector<Vertex>& vertices, std::vector<std::uint16_t>& indices,
                        std::span<const Vec2> polygon, const TileFill& fill);

}  // namespace engine
