/*
 * Measures how far each sample of a padded glyph bitmap lies from the nearest covered and
 * uncovered sample, then averages the samples around each output pixel's centre into one byte.
 * Build seeds two grids of squared distances and passes both through Transform, which runs
 * TransformLine down the columns and then along the rows. The scratch vectors are members used by
 * all three methods, so one object can serve only one Build at a time, and each Build replaces the
 * pixels of the one before.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Stands for "no such sample" among squared distances. It is finite because TransformLine
// subtracts these values from each other, and infinity minus infinity would give NaN.
constexpr float Far = 1e20f;

/// The index of (x, y) in rows of `width`, widened before multiplying.
std::size_t At(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

}  // namespace

void DistanceField::Build(std::span<const std::uint8_t> coverage, int width, int height, int pitch,
                          int oversample, int spread) {
    oversample = std::max(1, oversample);
    // Padding is counted in samples. With width 21, oversample 2 and spread 4, pad is 8 and the
    // output is (21 + 16 + 1) / 2 = 19 pixels wide, over a grid of 38 samples.
    const int pad = spread * oversample;
    // Rounded up to whole output pixels, so every output pixel has a full block of samples.
    _width = (width + 2 * pad + oversample - 1) / oversample;
    _height = (height + 2 * pad + oversample - 1) / oversample;
    const int gridWidth = _width * oversample;
    const int gridHeight = _height * oversample;
    const auto cells = static_cast<std::size_t>(gridWidth) * static_cast<std::size_t>(gridHeight);

    // Squared distances to the nearest inside and outside sample; the edge's sub-sample position comes from
    // the anti-aliased coverage.
    _toInside.assign(cells, Far);
    // Everything starts as outside, padding included, so the loop below only has to write samples
    // that have some coverage.
    _toOutside.assign(cells, 0);
    // NaN marks the samples that are not partly covered; the averaging loop falls back to the
    // transformed grids for those.
    _edge.assign(cells, std::numeric_limits<float>::quiet_NaN());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t value = coverage[At(x, y, pitch)];
            if (value == 0) continue;
            const auto cell = At(x + pad, y + pad, gridWidth);
            if (value >= 128) {
                _toInside[cell] = 0;
                _toOutside[cell] = Far;
            }
            // Partial coverage places the edge inside the sample: 64 gives about 0.25 samples
            // outside, 191 about -0.25, which is inside.
            if (value < 255) _edge[cell] = 0.5f - static_cast<float>(value) / 255.0f;
        }
    }
    Transform(_toInside, gridWidth, gridHeight);
    Transform(_toOutside, gridWidth, gridHeight);

    _pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
    // Grey levels per sample. With spread 4 and oversample 2 this is 16, so a point 8 samples (4
    // output pixels) outside gets 128 - 8 * 16 = 0. The spread must be positive, as it divides
    // here.
    const float scale = 128.0f / static_cast<float>(spread * oversample);
    const int half = oversample / 2;
    // An even block has its centre between samples: oversample 2 averages samples 0 and 1 on each
    // axis, four in all, while oversample 3 reads only the middle sample 1.
    const int first = oversample % 2 == 0 ? half - 1 : half;  // the samples around the output pixel's centre
    for (int oy = 0; oy < _height; ++oy) {
        for (int ox = 0; ox < _width; ++ox) {
            float sum = 0;
            int count = 0;
            for (int sy = first; sy <= half; ++sy) {
                for (int sx = first; sx <= half; ++sx) {
                    const auto cell = At(ox * oversample + sx, oy * oversample + sy, gridWidth);
                    float distance = 0;  // in samples, positive outside
                    if (!std::isnan(_edge[cell])) {
                        distance = _edge[cell];
                    } else if (_toInside[cell] > 0) {
                        // The grids measure between sample centres, but the edge lies about half a
                        // sample nearer. A sample 3 away from the nearest inside one is therefore
                        // 2.5 outside, and the branch below mirrors this for inside samples.
                        distance = std::sqrt(_toInside[cell]) - 0.5f;
                    } else {
                        distance = 0.5f - std::sqrt(_toOutside[cell]);
                    }
                    sum += distance;
                    ++count;
                }
            }
            const float value = 128.0f - sum / static_cast<float>(count) * scale;
            // Clamped before narrowing, since points deeper than the spread leave the byte range
            // and would wrap around.
            _pixels[At(ox, oy, _width)] = static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
        }
    }
}

// Squared distance is a sum over the axes, so transforming the columns and then the rows of that
// result gives the exact distance in the plane. For a lone zero 3 across and 4 down, the column
// pass leaves 16 and the row pass adds 9, making 25. The buffers fit the longer side, so both
// passes share them.
void DistanceField::Transform(std::vector<float>& grid, int width, int height) {
    const int longest = std::max(width, height);
    _line.resize(static_cast<std::size_t>(longest));
    _lineOut.resize(static_cast<std::size_t>(longest));
    _hull.resize(static_cast<std::size_t>(longest));
    _bounds.resize(static_cast<std::size_t>(longest) + 1);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) _line[static_cast<std::size_t>(y)] = grid[At(x, y, width)];
        TransformLine(height);
        for (int y = 0; y < height; ++y) grid[At(x, y, width)] = _lineOut[static_cast<std::size_t>(y)];
    }
    for (int y = 0; y < height; ++y) {
        std::copy_n(grid.begin() + static_cast<std::ptrdiff_t>(y) * width, width, _line.begin());
        TransformLine(width);
        std::copy_n(_lineOut.begin(), width, grid.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
}

// The exact one-dimensional squared distance transform (Felzenszwalb and Huttenlocher): the lower envelope of
// the parabolas rooted at each sample.
void DistanceField::TransformLine(int count) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    const auto f = [&](int i) { return _line[static_cast<std::size_t>(i)]; };
    // Where the parabolas rooted at q and v cross; beyond that point the one at q is lower, as q
    // is greater than v. With equal heights, q = 4 and v = 0 meet at 16 / 8 = 2, halfway.
    const auto meet = [&](int q, int v) {
        return ((f(q) + static_cast<float>(q * q)) - (f(v) + static_cast<float>(v * v))) /
               static_cast<float>(2 * (q - v));
    };
    // Lines wholly inside or wholly outside (most of the padding) stay as they are.
    const auto begin = _line.begin();
    if (std::all_of(begin, begin + count, [&](float value) { return value == _line[0]; }) &&
        (_line[0] == 0 || _line[0] == Far)) {
        std::copy_n(begin, count, _lineOut.begin());
        return;
    }
    // k is the last parabola of the envelope so far: it is rooted at _hull[k] and is the lowest
    // from _bounds[k] to _bounds[k + 1].
    std::size_t k = 0;
    _hull[0] = 0;
    _bounds[0] = -Infinity;
    _bounds[1] = Infinity;
    for (int q = 1; q < count; ++q) {
        float s = meet(q, _hull[k]);
        // The new parabola already wins where the last one's stretch begins, so the last one is
        // lowest nowhere and is dropped. The first bound is minus infinity, which stops k from
        // going below 0.
        while (s <= _bounds[k]) {
            --k;
            s = meet(q, _hull[k]);
        }
        ++k;
        _hull[k] = q;
        _bounds[k] = s;
        _bounds[k + 1] = Infinity;
    }
    // The second sweep reads the envelope from left to right; q only grows, so k never has to move
    // back and the line takes linear time.
    k = 0;
    for (int q = 0; q < count; ++q) {
        while (_bounds[k + 1] < static_cast<float>(q)) ++k;
        const int v = _hull[k];
        _lineOut[static_cast<std::size_t>(q)] = static_cast<float>((q - v) * (q - v)) + f(v);
    }
}

}  // namespace engine
