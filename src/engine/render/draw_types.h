#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;

/// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// "#RRGGBB" or "#RRGGBBAA"; anything else gives white and returns false through `ok`.
    static Color FromHex(std::string_view hex, bool* ok = nullptr);
    static constexpr Color White() { return {}; }
    static constexpr Color Clear() { return {1, 1, 1, 0}; }

    [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    /// Premultiplied RGBA8, as the renderer stores it in vertices.
    [[nodiscard]] std::uint32_t PackPremultiplied() const;
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle; y grows upward in the world and downward on canvases, as the caller's space
/// does.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    [[nodiscard]] bool Contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    [[nodiscard]] bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    [[nodiscard]] Vec2 Min() const { return {x, y}; }
    [[nodiscard]] Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rect&) const = default;
};

/// Texture handle owned by the renderer's texture cache. 0 is the built-in white pixel.
using TextureId = std::uint32_t;

/// How a batch of triangles is shaded.
enum class Material : std::uint8_t {
    Sprite,        ///< premultiplied texture times vertex colour
    DistanceText,  ///< single-channel signed distance field (glyphs), with optional outline
    Mask,          ///< writes the stencil only: later draws with `masked` show inside it
};

/// How a Material::Mask draw changes the stencil. Replace stamps its reference over whatever is there (world
/// masks, which never nest); Push and Pop open and close one level of nested clipping, so a mask inside
/// another only narrows it and leaves the outer area as it was once its children are drawn.
enum class StencilWrite : std::uint8_t {
    Replace,  ///< writes the reference everywhere it covers
    Push,     ///< where the stencil is one below the reference, raises it to the reference
    Pop,      ///< where the stencil equals the reference, lowers it by one
};

/// One vertex as the batcher uploads it. Positions are in the space of the camera that draws them.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t color = 0xFFFFFFFF;         ///< premultiplied RGBA8
    std::uint32_t outlineColor = 0x00000000;  ///< DistanceText only: premultiplied RGBA8
    float outlineWidth = 0;                   ///< DistanceText only: in distance-field units, 0..0.5
};

/// Where a draw lands in the frame's order: by layer, then order, then depth (higher depth draws first, so a
/// walker lower on screen passes in front of furniture standing behind it).
struct SortKey {
    std::int16_t layer = 0;
    std::int16_t order = 0;
    float depth = 0;
};

}  // namespace engine
