/*
 * Keeps a working copy of the shared dirt picture and wears its alpha down stamp by stamp. Rebuild
 * copies the base and sums the alpha that can be removed, CleanMask lowers alpha in the copy and
 * adds the loss to a running sum, and Progress divides that sum by the goal. The sum stays true to
 * the pixels because CleanMask changes both together and Rebuild resets both together.
 */
#include "game/boosts/cleaning/dirt_mask.h"

#include <algorithm>
#include <cmath>

namespace veloria {

namespace {

constexpr float kChannel = 255.0f;

// The width is widened before multiplying, so a large picture cannot overflow int and pass the
// size check.
bool Whole(const engine::Bitmap* picture) {
    return picture && picture->width > 0 && picture->height > 0 &&
           picture->pixels.size() >= static_cast<std::size_t>(picture->width) * picture->height * 4;
}

}  // namespace

DirtMask::DirtMask(std::shared_ptr<const engine::Bitmap> base, std::shared_ptr<const engine::Bitmap> brush,
                   float percentsOffset)
    : _base(std::move(base)), _brush(std::move(brush)), _percentsOffset(percentsOffset) {
    // A short picture counts as none rather than being read past its end.
    if (!Whole(_base.get())) _base.reset();
    if (!Whole(_brush.get())) _brush.reset();
    Rebuild();
}

void DirtMask::Rebuild() {
    if (_base)
        _pixels = _base->pixels;
    else
        _pixels.clear();
    _dirtAmount = 0;
    float total = 0;
    // Only what a brush can remove counts: a pixel without green never changes.
    for (std::size_t i = 0; i + 3 < _pixels.size(); i += 4)
        if (_pixels[i + 1] > 0) total += static_cast<float>(_pixels[i + 3]) / kChannel;
    // With the default offset of 5, 200 units of removable alpha set a goal of 190, so Progress
    // reaches 1 while a little dirt remains.
    _dirtAmountTotal = total - total / 100 * _percentsOffset;
}

void DirtMask::CleanMask(engine::Vec2 uv) {
    if (!_base || !_brush) return;
    const int width = _base->width, height = _base->height;
    const int brushWidth = _brush->width, brushHeight = _brush->height;
    const std::vector<std::uint8_t>& brush = _brush->pixels;
    const int y0 = static_cast<int>(std::floor(uv.y * static_cast<float>(height))) - brushHeight / 2;
    const int x0 = static_cast<int>(std::floor(uv.x * static_cast<float>(width))) - brushWidth / 2;
    for (int i = 0; i < brushWidth; ++i) {
        for (int j = 0; j < brushHeight; ++j) {
            const int x = x0 + i, y = y0 + j;
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            float f =
                static_cast<float>(brush[static_cast<std::size_t>(i + j * brushWidth) * 4 + 1]) / kChannel;
            std::uint8_t* pixel = &_pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            const float alpha = static_cast<float>(pixel[3]) / kChannel;
            const float green = static_cast<float>(pixel[1]) / kChannel;
            // A pixel without green would come out of the product below as 0, be wiped and be
            // counted as removed, although Rebuild left it out of the total.
            if (alpha <= 0 || green <= 0) continue;
            // Full alpha and green under a brush green of 128 leave alpha 128, and a second stamp
            // leaves 64.
            f = f * green * alpha;
            // Written back at eight bits, so the counted removal is what the pixel really lost.
            const auto left = static_cast<std::uint8_t>(std::lround(f * kChannel));
            _dirtAmount += alpha - static_cast<float>(left) / kChannel;
            pixel[3] = left;
        }
    }
}

void DirtMask::Stroke(engine::Vec2 from, engine::Vec2 to) {
    const float d = std::hypot(to.x - from.x, to.y - from.y);
    if (d >= 5 || d <= 0) {
        CleanMask(from);
        return;
    }
    for (float t = 0; t <= 1; t += 1 / d) CleanMask(from + (to - from) * std::min(t, 1.0f));
}

float DirtMask::Progress() const { return _dirtAmountTotal > 0 ? _dirtAmount / _dirtAmountTotal : 1.0f; }

}  // namespace veloria
