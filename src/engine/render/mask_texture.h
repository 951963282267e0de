#pragma once

#include "engine/render/draw_types.h"
#include "engine/render/renderer.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A texture the game paints into from the CPU: the dirt over a room, which a sponge wipes away. Eight bits
/// a channel, so that many light strokes still add up. Only the changed rectangle is uploaded, once a frame.
class MaskTexture {
public:
    MaskTexture(TextureStore& textures, int width, int height);
    ~MaskTexture();
    MaskTexture(const MaskTexture&) = delete;
    MaskTexture& operator=(const MaskTexture&) = delete;

    /// Replaces every pixel (RGBA, straight alpha, rows from the top); a wrong size is refused.
    bool Fill(const std::vector<std::uint8_t>& rgba);
    /// Lowers alpha inside a soft round brush centred at (x, y) pixels by up to `strength` (0..1) at its
    /// middle. Pixels outside the texture are skipped. Returns how much alpha was removed, in whole pixels.
    double Erase(float x, float y, float radius, float strength);
    /// The share of the erasable alpha (what was there at the last Fill) that is gone: 1 when nothing was.
    [[nodiscard]] double Cleared() const;
    [[nodiscard]] std::uint8_t AlphaAt(int x, int y) const;

    /// Sends the changed pixels to the texture.
    void Upload();
    [[nodiscard]] TextureId Texture() const { return _texture; }
    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }

private:
    TextureStore& _textures;
    TextureId _texture = 0;
    int _width, _height;
    std::vector<std::uint8_t> _pixels;  // straight alpha
    std::int64_t _startAlpha = 0;       // sums of alpha, exact so that a clean mask reads exactly 1
    std::int64_t _alpha = 0;
    int _dirtyX0 = 0, _dirtyY0 = 0, _dirtyX1 = 0, _dirtyY1 = 0;
    void MarkDirty(int x0, int y0, int x1, int y1);
};

}  // namespace engine
