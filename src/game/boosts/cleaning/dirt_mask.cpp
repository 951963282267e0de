#include "game/boosts/cleaning/dirt_mask.h"

#include <algorithm>
#include <cmath>

namespace veloria {

namespace {

constexpr float kChannel = 255.0f;

}  // namespace

DirtMask::DirtMask(int width, int height, std::vector<std::uint8_t> basePixels, int brushWidth,
                   int brushHeight, std::vector<std::uint8_t> brushPixels, float percentsOffset)
    : _width(width),
      _height(height),
      _base(std::move(basePixels)),
      _brushWidth(brushWidth),
      _brushHeight(brushHeight),
      _brush(std::move(brushPixels)),
      _percentsOffset(percentsOffset) {
    // A short picture counts as none rather than being read past its end.
    if (_width <= 0 || _height <= 0 || _base.size() < static_cast<std::size_t>(_width) * _height * 4) {
        _width = _height = 0;
        _base.clear();
    }
    if (_brushWidth <= 0 || _brushHeight <= 0 ||
        _brush.size() < static_cast<std::size_t>(_brushWidth) * _brushHeight * 4) {
        _brushWidth = _brushHeight = 0;
        _brush.clear();
    }
    Rebuild();
}

void DirtMask::Rebuild() {
    _pixels = _base;
    _dirtAmount = 0;
    float total = 0;
    // Only what a brush can remove counts: a pixel without green never changes.
    for (std::size_t i = 0; i + 3 < _pixels.size(); i += 4)
        if (_pixels[i + 1] > 0) total += static_cast<float>(_pixels[i + 3]) / kChannel;
    _dirtAmountTotal = total - total / 100 * _percentsOffset;
}

void DirtMask::CleanMask(engine::Vec2 uv) {
    const int y0 = static_cast<int>(std::floor(uv.y * static_cast<float>(_height))) - _brushHeight / 2;
    const int x0 = static_cast<int>(std::floor(uv.x * static_cast<float>(_width))) - _brushWidth / 2;
    for (int i = 0; i < _brushWidth; ++i) {
        for (int j = 0; j < _brushHeight; ++j) {
            const int x = x0 + i, y = y0 + j;
            if (x < 0 || y < 0 || x >= _width || y >= _height) continue;
            float f =
                static_cast<float>(_brush[static_cast<std::size_t>(i + j * _brushWidth) * 4 + 1]) / kChannel;
            std::uint8_t* pixel = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
            const float alpha = static_cast<float>(pixel[3]) / kChannel;
            const float green = static_cast<float>(pixel[1]) / kChannel;
            if (alpha <= 0 || green <= 0) continue;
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
