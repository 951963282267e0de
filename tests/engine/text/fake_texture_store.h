/*
 * Implements the texture interface on plain byte vectors, so tests can read back what was uploaded
 * without a graphics device. Create hands out an id and a zeroed buffer, Update copies a rectangle
 * into it, and Destroy forgets it. The map and the update counter are public because tests inspect
 * them directly. Unlike a forgiving store, it throws on a bad rectangle or an unknown id, so a
 * wrong upload fails the test at once.
 */
#pragma once

#include "engine/render/renderer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <vector>

namespace engine::testing {

/// Keeps textures in memory, so glyph pages can be inspected and drawn on the CPU.
class FakeTextureStore : public TextureStore {
public:
    struct Texture {
        int width = 0;
        int height = 0;
        PixelFormat format = PixelFormat::Alpha8;
        std::vector<std::uint8_t> pixels;
    };

    // Wrapping affects sampling only, and nothing is sampled here.
    void SetWrap(TextureId, TextureWrap) override {}
    TextureId CreateRenderTarget(int width, int height) override {
        return Create(width, height, PixelFormat::Rgba8Premultiplied, false);
    }
    std::size_t TextureBytes() const override {
        std::size_t bytes = 0;
        for (const auto& [id, texture] : textures) bytes += texture.pixels.size();
        return bytes;
    }

    TextureId Create(int width, int height, PixelFormat format, bool) override {
        const int bytes = format == PixelFormat::Alpha8 ? 1 : 4;
        // The id is incremented before use, so the first texture gets 1 and 0 never names a
        // texture. Ids aren't reused after Destroy, so a stale one can't reach a newer texture.
        textures[++_last] = {width, height, format,
                             std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * bytes), 0)};
        return _last;
    }

    void Update(TextureId id, int x, int y, int width, int height,
                std::span<const std::uint8_t> pixels) override {
        Texture& texture = textures.at(id);
        const int bytes = texture.format == PixelFormat::Alpha8 ? 1 : 4;
        // The pixel count must match the rectangle exactly, not merely cover it, because the copy
        // below takes the source rows as tightly packed.
        if (x < 0 || y < 0 || x + width > texture.width || y + height > texture.height ||
            pixels.size() != static_cast<std::size_t>(width * height * bytes)) {
            throw std::out_of_range("texture update outside the texture");
        }
        // Counted after the checks, so rejected uploads don't show up in the total.
        ++updates;
        // Source rows follow each other at the rectangle's width, destination rows at the
        // texture's. In a one-byte texture 256 wide, row 1 of an update at (10, 2) starts at (2 +
        // 1) * 256 + 10 = 778.
        for (int row = 0; row < height; ++row) {
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * width * bytes), width * bytes,
                        texture.pixels.begin() +
                            static_cast<std::ptrdiff_t>(((y + row) * texture.width + x) * bytes));
        }
    }

    void Destroy(TextureId id) override { textures.erase(id); }

    Vec2 Size(TextureId id) const override {
        const auto& texture = textures.at(id);
        return {static_cast<float>(texture.width), static_cast<float>(texture.height)};
    }

    // Ordered by id, so begin() is the oldest texture still alive.
    std::map<TextureId, Texture> textures;
    int updates = 0;

private:
    TextureId _last = 0;
};

}  // namespace engine::testing
