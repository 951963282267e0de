#include "game/boosts/cleaning/dirt_mask.h"
#include "game/boosts/cleaning/clean_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using veloria::DirtMask;

/// A w x h mask of one colour and alpha.
std::vector<std::uint8_t> Plain(int w, int h, std::uint8_t green, std::uint8_t alpha) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {100, green, 50, alpha});
    return pixels;
}

TEST(DirtMask, AFullWipeOfAllRemovableDirtReachesTheEnd) {
    // A brush with green 0 wipes all it touches; the offset leaves 5 % that need not go.
    DirtMask mask(4, 4, Plain(4, 4, 200, 255), 4, 4, Plain(4, 4, 0, 255));
    EXPECT_FLOAT_EQ(mask.Progress(), 0);
    mask.CleanMask({0.5f, 0.5f});
    EXPECT_NEAR(mask.Progress(), 1 / 0.95f, 1e-4);
    mask.Rebuild();
    EXPECT_FLOAT_EQ(mask.Progress(), 0);
    EXPECT_EQ(mask.Pixels()[3], 255);
}

TEST(DirtMask, UncleanablePixelsCountForNothingAndAnEmptyMaskIsClean) {
    // Half the pixels have no green: they can never be wiped, so they must not hold progress back.
    auto pixels = Plain(4, 2, 200, 255);
    for (int x = 0; x < 4; ++x) pixels[(4 + x) * 4 + 1] = 0;
    DirtMask mask(4, 2, pixels, 4, 2, Plain(4, 2, 0, 255), 0);
    mask.CleanMask({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(mask.Progress(), 1);
    EXPECT_EQ(mask.Pixels()[(4 + 1) * 4 + 3], 255) << "a pixel without green is never changed";

    DirtMask clear(4, 4, Plain(4, 4, 200, 0), 2, 2, Plain(2, 2, 0, 255));
    EXPECT_FLOAT_EQ(clear.Progress(), 1);
    DirtMask missing(0, 0, {}, 2, 2, Plain(2, 2, 0, 255));
    missing.CleanMask({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(missing.Progress(), 1);
}

TEST(DirtMask, ABrushAtTheEdgeTouchesOnlyPixelsInside) {
    // An 8x8 brush centred on the corner: only the mask's 4x4 corner block is under it.
    DirtMask mask(8, 8, Plain(8, 8, 255, 255), 8, 8, Plain(8, 8, 0, 255), 0);
    mask.CleanMask({0, 0});
    EXPECT_NEAR(mask.Progress(), 16.0f / 64, 1e-4);
    EXPECT_EQ(mask.Pixels()[3], 0);
    EXPECT_EQ(mask.Pixels()[(4 * 8 + 4) * 4 + 3], 255);
}

TEST(DirtMask, ABrushThatLeavesHalfWipesHalf) {
    DirtMask mask(2, 2, Plain(2, 2, 255, 255), 2, 2, Plain(2, 2, 128, 255), 0);
    mask.CleanMask({0.5f, 0.5f});
    EXPECT_NEAR(mask.Progress(), 0.498f, 0.003f);
    EXPECT_EQ(mask.Pixels()[3], 128);
}

TEST(CleanProgressText, OneDecimalBelowTenPercentWholePercentsAbove) {
    const struct {
        float progress;
        const char* text;
    } cases[] = {{0, "0.0%"}, {0.0525f, "5.3%"}, {0.0999f, "10.0%"}, {0.1f, "10%"}, {0.456f, "46%"}};
    for (const auto& c : cases)
        EXPECT_EQ(veloria::CleanManager::PercentText(c.progress), c.text) << c.progress;
}

}  // namespace
