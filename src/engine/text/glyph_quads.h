#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

#include <glm/mat3x3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

/// The vertices of a laid-out label under one transform, kept between frames so that drawing an unchanged
/// label again costs no work and no allocation.
class GlyphQuads {
public:
    /// Rebuilds the vertices only when the layout's version, the transform or the tint changed. `transform`
    /// maps the label's local space (y downward) to the camera's.
    void Update(const TextLayout& layout, std::uint64_t layoutVersion, const glm::mat3& transform,
                Color tint);

    /// One command per texture: distance-field glyphs (each page's shadows before its glyphs), then inline
    /// sprites, then strike-through bars. They point into these quads, so they are valid until its next
    /// Update.
    void AppendDrawCommands(SortKey key, std::uint8_t renderLayer, std::int16_t stencilRef,
                            std::vector<DrawCommand>& out) const;

    [[nodiscard]] std::size_t VertexCount() const { return _vertices.size(); }

private:
    struct Batch {
        TextureId texture = 0;
        Material material = Material::Sprite;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<TextureId> _pages;
    std::uint64_t _version = 0;
    bool _built = false;
    glm::mat3 _transform{1.0f};
    Color _tint;

    void AddQuad(const Rect& rect, const Rect& uv, std::uint32_t color, std::uint32_t outlineColor,
                 float outlineWidth);
    void OpenBatch(TextureId texture, Material material);
};

}  // namespace engine
