/*
 * Checks the smaller copies of a picture kept in Bitmap::levels. MakeMipmapLevels fills the list
 * from the full picture, each level half the one before, down to 1x1. DropMipmapLevels then makes
 * one of those levels the picture itself, so it has an effect only after the levels were made.
 * Flat pictures test the sizes, and one small hand-computed picture tests the averaging.
 */
#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

engine::Bitmap Filled(int width, int height, std::uint8_t value) {
    // The cast comes first so that the whole product is computed as size_t rather than int. The
    // levels start out empty.
    return {
        width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, value), {}};
}

TEST(MipmapLevels, HalveDownToOnePixelWhateverTheShape) {
    // Odd and narrow shapes show the rounding: 5x3 gives 2x1 and then 1x1, while 1x6 gives 1x3 and
    // then 1x1.
    const std::pair<int, int> sizes[] = {{8, 8}, {5, 3}, {1, 6}, {2048, 512}};
    for (auto [width, height] : sizes) {
        engine::Bitmap image = Filled(width, height, 200);
        engine::MakeMipmapLevels(image);
        ASSERT_FALSE(image.levels.empty()) << width << "x" << height;
        int w = width, h = height;
        for (const engine::Bitmap& level : image.levels) {
            // Halving rounds down but never below 1, so the short side waits at 1 while the long
            // side goes on shrinking.
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            EXPECT_EQ(level.width, w);
            EXPECT_EQ(level.height, h);
            // Has to stop the test on a mismatch, because front() on an empty buffer is undefined.
            ASSERT_EQ(level.pixels.size(), static_cast<std::size_t>(w) * h * 4);
            EXPECT_EQ(level.pixels.front(), 200) << "a flat picture stays flat";
        }
        EXPECT_EQ(w, 1);
        EXPECT_EQ(h, 1);
    }
    // A 1x1 picture is already the smallest, so it gets no levels.
    engine::Bitmap single = Filled(1, 1, 9);
    engine::MakeMipmapLevels(single);
    EXPECT_TRUE(single.levels.empty());
}

TEST(MipmapLevels, EachPixelIsTheMeanOfTheFourAboveIt) {
    // 2x2 premultiplied: opaque red, clear, opaque white, half-covered blue.
    engine::Bitmap image{2, 2, {255, 0, 0, 255, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 128, 128}, {}};
    engine::MakeMipmapLevels(image);
    ASSERT_EQ(image.levels.size(), 1u);
    // Means round to nearest, halves up: red 510/4 = 127.5 gives 128, green 255/4 = 63.75 gives
    // 64, blue 383/4 = 95.75 gives 96, alpha 638/4 = 159.5 gives 160. As the colours are
    // premultiplied, the clear pixel adds nothing to them.
    const std::vector<std::uint8_t> mean{128, 64, 96, 160};
    EXPECT_EQ(image.levels[0].pixels, mean);
}

// A smaller screen keeps a lower level as the picture: the levels below it stay, and a side that would no
// longer halve exactly stops it there.
TEST(MipmapLevels, DroppedLevelsLeaveTheLowerOnesAsThePicture) {
    struct Case {
        int width, height, asked, dropped, widthAfter, heightAfter;
    };
    // 6x4 asked for 2 drops just 1: it becomes 3x2, and 3 does not halve exactly. 5x4 has an odd
    // side from the start and drops none.
    const Case cases[] = {
        {8, 4, 1, 1, 4, 2}, {8, 4, 2, 2, 2, 1}, {8, 4, 0, 0, 8, 4}, {6, 4, 2, 1, 3, 2}, {5, 4, 1, 0, 5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " asked " +
                     std::to_string(c.asked));
        engine::Bitmap image = Filled(c.width, c.height, 80);
        engine::MakeMipmapLevels(image);
        const std::size_t levels = image.levels.size();
        // Copied before the drop, which changes the image. Level 0 is the first halving, so
        // dropping n levels leaves level n - 1 as the picture.
        std::vector<std::uint8_t> expected =
            c.dropped > 0 ? image.levels[static_cast<std::size_t>(c.dropped) - 1].pixels : image.pixels;
        EXPECT_EQ(engine::DropMipmapLevels(image, c.asked), c.dropped);
        EXPECT_EQ(image.width, c.widthAfter);
        EXPECT_EQ(image.height, c.heightAfter);
        EXPECT_EQ(image.pixels, expected);
        EXPECT_EQ(image.levels.size(), levels - static_cast<std::size_t>(c.dropped));
        if (!image.levels.empty()) EXPECT_EQ(image.levels.front().width, std::max(1, c.widthAfter / 2));
    }
    engine::Bitmap without = Filled(8, 8, 1);
    EXPECT_EQ(engine::DropMipmapLevels(without, 1), 0) << "no levels made ahead, nothing to drop";
}

}  // namespace
