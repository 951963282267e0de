#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Turns an oversampled coverage bitmap of a glyph into a single-channel signed distance field: 128 on the
/// edge, more inside, less outside, reaching 0 and 255 at `spread` output pixels from it. The field is the
/// bitmap padded by `spread` on every side and shrunk by `oversample`.
class DistanceField {
public:
    /// `coverage` holds `height` rows of `width` bytes, `pitch` apart. The result is `Width()` by `Height()`.
    void Build(std::span<const std::uint8_t> coverage, int width, int height, int pitch, int oversample,
               int spread);

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] std::span<const std::uint8_t> Pixels() const { return _pixels; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
    // Scratch space kept between glyphs, so rasterising many glyphs does not allocate for each.
    std::vector<float> _toInside;
    std::vector<float> _toOutside;
    std::vector<float> _line;
    std::vector<float> _lineOut;
    std::vector<int> _hull;
    std::vector<float> _bounds;
    std::vector<float> _edge;

    void Transform(std::vector<float>& grid, int width, int height);
    void TransformLine(int count);
};

}  // namespace engine
