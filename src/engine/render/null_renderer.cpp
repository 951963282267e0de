/*
 * Does the bookkeeping of a renderer and texture store without drawing or keeping pixels. Flush
 * builds the batches and records their number and the vertex count, while the texture methods
 * track sizes, byte totals and which ids are alive. An id is an index into the texture list, so
 * slots are blanked, never removed.
 */
#include "engine/render/null_renderer.h"

#include "engine/render/texture_bytes.h"

#include <algorithm>

namespace engine {

NullRenderer::NullRenderer() {
    // Must be the first entry: it takes id 0, which the create methods also return for a size that
    // is not positive.
    _textures.push_back({1, 1, 4, true});  // the white pixel, as the GL store has it
    _textureBytes = 4;
}

void NullRenderer::Flush() {
    _drawList.Build();
    // Both counts are taken before Clear, so they describe the frame just flushed.
    _drawCalls = static_cast<int>(_drawList.Batches().size());
    _vertices = _drawList.Vertices().size();
    _drawList.Clear();
}

TextureId NullRenderer::Add(int width, int height, std::size_t bytes) {
    _textures.push_back({width, height, bytes, true});
    _textureBytes += bytes;
    return static_cast<TextureId>(_textures.size() - 1);
}

TextureId NullRenderer::Create(int width, int height, PixelFormat format, bool mipmaps) {
    if (width <= 0 || height <= 0) return 0;
    return Add(width, height, TextureByteSize(width, height, format, mipmaps));
}

TextureId NullRenderer::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    return Add(width, height, RenderTargetByteSize(width, height));
}

void NullRenderer::Update(TextureId, int, int, int, int, std::span<const std::uint8_t>) {}

void NullRenderer::Destroy(TextureId texture) {
    // Id 0 cannot be destroyed, and a repeated Destroy is ignored, so bytes are not subtracted
    // twice.
    if (texture == 0 || texture >= _textures.size() || !_textures[texture].alive) return;
    _textureBytes -= _textures[texture].bytes;
    _textures[texture] = {};
}

const NullRenderer::Texture* NullRenderer::Find(TextureId texture) const {
    if (texture >= _textures.size() || !_textures[texture].alive) return nullptr;
    return &_textures[texture];
}

Vec2 NullRenderer::Size(TextureId texture) const {
    const Texture* found = Find(texture);
    return found ? Vec2(static_cast<float>(found->width), static_cast<float>(found->height)) : Vec2(0, 0);
}

void NullRenderer::SetWrap(TextureId, TextureWrap) {}

std::size_t NullRenderer::TextureCount() const {
    // Skips the white pixel in slot 0, although its 4 bytes do count in the byte total.
    return static_cast<std::size_t>(
        std::count_if(_textures.begin() + 1, _textures.end(), [](const Texture& t) { return t.alive; }));
}

}  // namespace engine
