/*
 * Keeps a straight-alpha picture in CPU memory and copies its changed part, premultiplied, to a
 * texture it owns in the store. Fill sets the picture and the alpha total that Cleared measures
 * against, and Erase lowers both the pixels and the running total. Both only widen a dirty
 * rectangle, so nothing they do reaches the texture until Upload sends that rectangle and empties
 * it.
 */
#include "engine/render/mask_texture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

/// The premultiplied rows of a dirty rectangle on their way to the texture. The store copies them at once,
/// so one buffer serves every mask of a thread: each keeping its own would hold a whole picture's worth
/// apiece after its first full upload.
std::vector<std::uint8_t>& UploadBuffer() {
    thread_local std::vector<std::uint8_t> buffer;
    return buffer;
}

}  // namespace

MaskTexture::MaskTexture(TextureStore& textures, int width, int height)
    : _textures(textures),
      _width(std::max(1, width)),
      _height(std::max(1, height)),
      _pixels(static_cast<std::size_t>(_width) * _height * 4, 0) {
    _texture = _textures.Create(_width, _height, PixelFormat::Rgba8Premultiplied, false);
    // The whole area starts dirty, so the first Upload sends the transparent pixels even if Fill
    // was never called.
    MarkDirty(0, 0, _width, _height);
}

// The store is held by reference and must outlive the mask.
MaskTexture::~MaskTexture() { _textures.Destroy(_texture); }

void MaskTexture::MarkDirty(int x0, int y0, int x1, int y1) {
    // An empty rectangle is replaced, not merged: Upload leaves it at zero, and a union would
    // stretch a mark of 10 to 20 into 0 to 20.
    if (_dirtyX1 <= _dirtyX0 || _dirtyY1 <= _dirtyY0) {
        _dirtyX0 = x0, _dirtyY0 = y0, _dirtyX1 = x1, _dirtyY1 = y1;
        return;
    }
    _dirtyX0 = std::min(_dirtyX0, x0);
    _dirtyY0 = std::min(_dirtyY0, y0);
    _dirtyX1 = std::max(_dirtyX1, x1);
    _dirtyY1 = std::max(_dirtyY1, y1);
}

bool MaskTexture::Fill(const std::vector<std::uint8_t>& rgba) {
    if (rgba.size() != _pixels.size()) return false;
    _pixels = rgba;
    _startAlpha = 0;
    for (std::size_t i = 3; i < _pixels.size(); i += 4) _startAlpha += _pixels[i];
    _alpha = _startAlpha;
    MarkDirty(0, 0, _width, _height);
    return true;
}

double MaskTexture::Erase(float cx, float cy, float radius, float strength) {
    // Written as negated comparisons so that a NaN radius or strength is turned away too.
    if (!(radius > 0) || !(strength > 0)) return 0;
    strength = std::min(strength, 1.0f);
    // The end is exclusive, hence the extra 1; clamping both ends keeps the indices below inside
    // the picture.
    const int x0 = std::max(0, int(std::floor(cx - radius))),
              x1 = std::min(_width, int(std::ceil(cx + radius)) + 1);
    const int y0 = std::max(0, int(std::floor(cy - radius))),
              y1 = std::min(_height, int(std::ceil(cy + radius)) + 1);
    if (x0 >= x1 || y0 >= y1) return 0;
    std::int64_t removed = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            const float distance = std::sqrt(dx * dx + dy * dy) / radius;
            if (distance >= 1) continue;
            // Soft edge: full strength in the middle, fading to nothing at the rim.
            const float falloff = 1 - distance * distance;
            std::uint8_t& alpha = _pixels[(static_cast<std::size_t>(y) * _width + x) * 4 + 3];
            // A pixel gives up no more than it has. At strength 0.5 and half the radius, falloff
            // is 0.75 and the brush asks for 96; a pixel with alpha 40 loses 40, and only that is
            // counted.
            const int take = std::min<int>(alpha, int(std::lround(255 * strength * falloff)));
            alpha = static_cast<std::uint8_t>(alpha - take);
            removed += take;
        }
    }
    // Wiping where nothing is left marks nothing, so it causes no upload.
    if (removed > 0) MarkDirty(x0, y0, x1, y1);
    _alpha -= removed;
    return double(removed) / 255.0;
}

double MaskTexture::Cleared() const {
    if (_startAlpha <= 0) return 1;
    return std::clamp(1 - double(_alpha) / double(_startAlpha), 0.0, 1.0);
}

std::uint8_t MaskTexture::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    return _pixels[(static_cast<std::size_t>(y) * _width + x) * 4 + 3];
}

void MaskTexture::Upload() {
    if (_dirtyX1 <= _dirtyX0 || _dirtyY1 <= _dirtyY0) return;
    const int w = _dirtyX1 - _dirtyX0, h = _dirtyY1 - _dirtyY0;
    std::vector<std::uint8_t>& upload = UploadBuffer();
    upload.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* in =
                &_pixels[(static_cast<std::size_t>(y + _dirtyY0) * _width + x + _dirtyX0) * 4];
            std::uint8_t* out = &upload[(static_cast<std::size_t>(y) * w + x) * 4];
            // Adding 127 rounds to nearest: colour 100 at alpha 129 becomes 51, where plain
            // division would give 50.
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((in[c] * in[3] + 127) / 255);
            out[3] = in[3];
        }
    }
    _textures.Update(_texture, _dirtyX0, _dirtyY0, w, h, upload);
    _dirtyX0 = _dirtyY0 = _dirtyX1 = _dirtyY1 = 0;
}

}  // namespace engine
