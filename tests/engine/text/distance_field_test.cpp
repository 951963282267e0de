/*
 * Checks a distance field against geometry that can be worked out by hand. A synthetic disc gives
 * a known distance at every point, so a row of the result can be compared with a formula; an empty
 * and a solid bitmap cover the two ends of the range. In the encoding tested here 128 marks the
 * edge, higher values lie inside and lower ones outside.
 */
#include "engine/text/distance_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// An anti-aliased disc of `radius` samples centred in a `size` square, sampled 4x4 per pixel.
std::vector<std::uint8_t> Disc(int size, float radius) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size));
    const float centre = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at the centres of a 4x4 grid, at 1/8, 3/8, 5/8 and 7/8 of the
                    // pixel, so coverage isn't biased to one side.
                    const float dx = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4 - centre;
                    const float dy = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4 - centre;
                    inside += dx * dx + dy * dy < radius * radius ? 1 : 0;
                }
            }
            // All 16 samples inside give 256, which would wrap to 0 in a byte, hence the cap at
            // 255. Half coverage gives 8 * 16 = 128.
            pixels[static_cast<std::size_t>(y * size + x)] =
                static_cast<std::uint8_t>(std::min(255, inside * 16));
        }
    }
    return pixels;
}

TEST(DistanceField, EncodesTheDistanceToTheEdgeAtTheOutputScale) {
    constexpr int Size = 64;
    constexpr int Oversample = 2;
    constexpr int Spread = 4;
    constexpr float Radius = 20;  // samples: 10 output pixels
    const auto disc = Disc(Size, Radius);
    engine::DistanceField field;
    field.Build(disc, Size, Size, Size, Oversample, Spread);
    // The padding is given in output pixels, so it is scaled up before the division: (64 + 2 * 4 *
    // 2) / 2 = 40.
    ASSERT_EQ(field.Width(), (Size + 2 * Spread * Oversample) / Oversample);
    ASSERT_EQ(field.Height(), field.Width());

    // Output pixel centres, in output pixels from the disc's centre, against the field's value there.
    const float centre = static_cast<float>(field.Width()) / 2;
    for (int x = 0; x < field.Width(); ++x) {
        // Negative inside the disc. At x = 30 the distance is 30.5 - 20 - 10 = 0.5, so the
        // expected value is 128 - 0.5 / 4 * 128 = 112.
        const float distanceOut = std::abs(static_cast<float>(x) + 0.5f - centre) - Radius / Oversample;
        const float expected = std::clamp(128 - distanceOut / Spread * 128, 0.0f, 255.0f);
        const int value = field.Pixels()[static_cast<std::size_t>(field.Width() / 2 * field.Width() + x)];
        // One output pixel of distance is worth 32 steps, so 6 allows about a fifth of a pixel.
        // Part of that is needed because the sampled row lies half a pixel off the disc's centre
        // line.
        EXPECT_NEAR(value, expected, 6) << "at x " << x;
    }
}

TEST(DistanceField, EmptyAndFullBitmapsSaturate) {
    engine::DistanceField field;
    const std::vector<std::uint8_t> empty(16 * 16, 0);
    field.Build(empty, 16, 16, 16, 2, 3);
    EXPECT_TRUE(
        std::all_of(field.Pixels().begin(), field.Pixels().end(), [](std::uint8_t v) { return v == 0; }));

    // A solid block: deep inside is 255, and the padding outside fades to 0 by the spread.
    const std::vector<std::uint8_t> full(40 * 40, 255);
    field.Build(full, 40, 40, 40, 2, 3);
    ASSERT_EQ(field.Width(), (40 + 2 * 3 * 2) / 2);
    // The field is 26 wide, so this is its middle, about 10 output pixels inside the block and
    // well beyond the spread of 3.
    EXPECT_EQ(field.Pixels()[13 * 26 + 13], 255);
    // The corner pixel's centre is 2.5 pixels from the block on both axes, about 3.5 diagonally,
    // which is past the spread.
    EXPECT_EQ(field.Pixels()[0], 0);
}

}  // namespace
