#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

engine::Bitmap Filled(int width, int height, std::uint8_t value) {
    return {
        width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, value), {}};
}

TEST(MipmapLevels, HalveDownToOnePixelWhateverTheShape) {
    const std::pair<int, int> sizes[] = {{8, 8}, {5, 3}, {1, 6}, {2048, 512}};
    for (auto [width, height] : sizes) {
        engine::Bitmap image = Filled(width, height, 200);
        engine::MakeMipmapLevels(image);
        ASSERT_FALSE(image.levels.empty()) << width << "x" << height;
        int w = width, h = height;
        for (const engine::Bitmap& level : image.levels) {
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            EXPECT_EQ(level.width, w);
            EXPECT_EQ(level.height, h);
            ASSERT_EQ(level.pixels.size(), static_cast<std::size_t>(w) * h * 4);
            EXPECT_EQ(level.pixels.front(), 200) << "a flat picture stays flat";
        }
        EXPECT_EQ(w, 1);
        EXPECT_EQ(h, 1);
    }
    engine::Bitmap single = Filled(1, 1, 9);
    engine::MakeMipmapLevels(single);
    EXPECT_TRUE(single.levels.empty());
}

TEST(MipmapLevels, EachPixelIsTheMeanOfTheFourAboveIt) {
    // 2x2 premultiplied: opaque red, clear, opaque white, half-covered blue.
    engine::Bitmap image{2, 2, {255, 0, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 128, 128}, {}};
    engine::MakeMipmapLevels(image);
    ASSERT_EQ(image.levels.size(), 1u);
    const std::vector<std::uint8_t> mean{128, 64, 96, 160};
    EXPECT_EQ(image.levels[0].pixels, mean);
}

}  // namespace
