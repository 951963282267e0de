/*
 * Turns a finished text layout into a vertex list cut into batches by texture and material, and
 * hands those batches out as draw commands. Update does the building and remembers its inputs, so
 * a call with equal inputs returns at once and keeps the vertices. A batch has to be open before
 * quads are added, because AddQuad counts its corners on the last one. AppendDrawCommands only
 * reads the result, so one Update can serve several calls with different keys or layers.
 */
#include "engine/text/glyph_quads.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds to the nearest byte: 0.5 becomes 127.5 and then 128. The clamp keeps a channel above 1
// from spilling into its neighbour in the packed colour.
std::uint32_t ToByte(float channel) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

/// Premultiplied RGBA8 with red in the lowest byte, as the vertex colour is uploaded.
std::uint32_t Pack(const Color& c) {
    // Alpha is clamped before it scales the other channels, so an alpha of 2 does not double them.
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return ToByte(c.r * a) | (ToByte(c.g * a) << 8) | (ToByte(c.b * a) << 16) | (ToByte(a) << 24);
}

}  // namespace

void GlyphQuads::Update(const TextLayout& layout, std::uint64_t layoutVersion, const glm::mat3& transform,
                        Color tint) {
    // The layout itself is not compared, so a changed layout must come with a changed version.
    // _built covers the first call, whose arguments may equal the initial field values.
    if (_built && layoutVersion == _version && transform == _transform && tint == _tint) return;
    _built = true;
    _version = layoutVersion;
    _transform = transform;
    _tint = tint;
    _vertices.clear();
    _batches.clear();

    // Distinct pages in order of first use, so glyphs that alternate between two pages still make
    // two batches.
    _pages.clear();
    for (const auto& glyph : layout.glyphs) {
        if (std::find(_pages.begin(), _pages.end(), glyph.page) == _pages.end()) _pages.push_back(glyph.page);
    }
    const bool shadowed = layout.shadowColor.a > 0;
    for (TextureId page : _pages) {
        OpenBatch(page, Material::DistanceText);
        for (int pass = shadowed ? 0 : 1; pass < 2; ++pass) {
            for (const auto& glyph : layout.glyphs) {
                if (glyph.page != page || glyph.color.a <= 0) continue;
                if (pass == 0) {
                    Rect rect = glyph.rect;
                    rect.x += layout.shadowOffset.x;
                    rect.y += layout.shadowOffset.y;
                    // The shadow fades with its glyph: 0.5 for both alphas gives 0.25 before the
                    // tint.
                    const Color shadow =
                        layout.shadowColor.WithAlpha(layout.shadowColor.a * glyph.color.a) * tint;
                    AddQuad(rect, glyph.uv, Pack(shadow), Pack(shadow), glyph.outlineWidth);
                } else {
                    AddQuad(glyph.rect, glyph.uv, Pack(glyph.color * tint), Pack(glyph.outlineColor * tint),
                            glyph.outlineWidth);
                }
            }
        }
    }
    for (const auto& sprite : layout.sprites) {
        if (sprite.color.a <= 0) continue;
        OpenBatch(sprite.texture, Material::Sprite);
        AddQuad(sprite.rect, sprite.uv, Pack(sprite.color * tint), 0, 0);
    }
    for (const auto& strike : layout.strikes) {
        if (strike.color.a <= 0) continue;
        OpenBatch(0, Material::Sprite);
        AddQuad(strike.rect, {0, 0, 1, 1}, Pack(strike.color * tint), 0, 0);
    }
    // A page whose glyphs are all transparent has opened a batch without filling it.
    std::erase_if(_batches, [](const Batch& batch) { return batch.count == 0; });
}

// Only the last batch is compared, which preserves the drawing order: sprites with textures A, B,
// A make three batches.
void GlyphQuads::OpenBatch(TextureId texture, Material material) {
    if (!_batches.empty() && _batches.back().texture == texture && _batches.back().material == material)
        return;
    _batches.push_back({texture, material, _vertices.size(), 0});
}

void GlyphQuads::AddQuad(const Rect& rect, const Rect& uv, std::uint32_t color, std::uint32_t outlineColor,
                         float outlineWidth) {
    auto corner = [&](float x, float y, float u, float v) {
        // The third component of 1 lets the matrix's translation take effect.
        const glm::vec3 p = _transform * glm::vec3(x, y, 1.0f);
        _vertices.push_back({{p.x, p.y}, {u, v}, color, outlineColor, outlineWidth});
    };
    // Top left, top right, bottom right, bottom left.
    corner(rect.x, rect.y, uv.x, uv.y);
    corner(rect.x + rect.width, rect.y, uv.x + uv.width, uv.y);
    corner(rect.x + rect.width, rect.y + rect.height, uv.x + uv.width, uv.y + uv.height);
    corner(rect.x, rect.y + rect.height, uv.x, uv.y + uv.height);
    _batches.back().count += 4;
}

void GlyphQuads::AppendDrawCommands(SortKey key, std::uint8_t renderLayer, std::int16_t stencilRef,
                                    std::vector<DrawCommand>& out) const {
    for (const auto& batch : _batches) {
        DrawCommand command;
        command.texture = batch.texture;
        command.material = batch.material;
        command.key = key;
        command.renderLayer = renderLayer;
        command.stencilRef = stencilRef;
        command.vertices = std::span<const Vertex>(_vertices).subspan(batch.first, batch.count);
        out.push_back(command);
    }
}

}  // namespace engine
