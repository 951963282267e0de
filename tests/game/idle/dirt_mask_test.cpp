#include "game/boosts/cleaning/dirt_mask.h"
#include "game/boosts/cleaning/clean_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using veloria::DirtMask;
using Picture = std::shared_ptr<const engine::Bitmap>;

/// A w x h picture of one colour and alpha.
engine::Bitmap PlainBitmap(int w, int h, std::uint8_t green, std::uint8_t alpha) {
    engine::Bitmap bitmap{w, h, {}};
    for (int i = 0; i < w * h; ++i) bitmap.pixels.insert(bitmap.pixels.end(), {100, green, 50, alpha});
    return bitmap;
}

Picture Plain(int w, int h, std::uint8_t green, std::uint8_t alpha) {
    return std::make_shared<const engine::Bitmap>(PlainBitmap(w, h, green, alpha));
}

TEST(DirtMask, AFullWipeOfAllRemovableDirtReachesTheEnd) {
    // A brush with green 0 wipes all it touches; the offset leaves 5 % that need not go.
    DirtMask mask(Plain(4, 4, 200, 255), Plain(4, 4, 0, 255));
    EXPECT_FLOAT_EQ(mask.Progress(), 0);
    mask.CleanMask({0.5f, 0.5f});
    EXPECT_NEAR(mask.Progress(), 1 / 0.95f, 1e-4);
    mask.Rebuild();
    EXPECT_FLOAT_EQ(mask.Progress(), 0);
    EXPECT_EQ(mask.Pixels()[3], 255);
}

TEST(DirtMask, UncleanablePixelsCountForNothingAndAnEmptyMaskIsClean) {
    // Half the pixels have no green: they can never be wiped, so they must not hold progress back.
    auto half = PlainBitmap(4, 2, 200, 255);
    for (int x = 0; x < 4; ++x) half.pixels[(4 + x) * 4 + 1] = 0;
    DirtMask mask(std::make_shared<const engine::Bitmap>(std::move(half)), Plain(4, 2, 0, 255), 0);
    mask.CleanMask({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(mask.Progress(), 1);
    EXPECT_EQ(mask.Pixels()[(4 + 1) * 4 + 3], 255) << "a pixel without green is never changed";

    DirtMask clear(Plain(4, 4, 200, 0), Plain(2, 2, 0, 255));
    EXPECT_FLOAT_EQ(clear.Progress(), 1);
    // No picture, an empty one and one shorter than its size all count as no dirt.
    for (const Picture& broken : {Picture(), std::make_shared<const engine::Bitmap>(),
                                  std::make_shared<const engine::Bitmap>(engine::Bitmap{4, 4, {1, 2, 3}})}) {
        DirtMask missing(broken, Plain(2, 2, 0, 255));
        missing.CleanMask({0.5f, 0.5f});
        EXPECT_FLOAT_EQ(missing.Progress(), 1);
        EXPECT_EQ(missing.Width(), 0);
    }
}

TEST(DirtMask, ABrushAtTheEdgeTouchesOnlyPixelsInside) {
    // An 8x8 brush centred on the corner: only the mask's 4x4 corner block is under it.
    DirtMask mask(Plain(8, 8, 255, 255), Plain(8, 8, 0, 255), 0);
    mask.CleanMask({0, 0});
    EXPECT_NEAR(mask.Progress(), 16.0f / 64, 1e-4);
    EXPECT_EQ(mask.Pixels()[3], 0);
    EXPECT_EQ(mask.Pixels()[(4 * 8 + 4) * 4 + 3], 255);
}

TEST(DirtMask, ABrushThatLeavesHalfWipesHalf) {
    DirtMask mask(Plain(2, 2, 255, 255), Plain(2, 2, 128, 255), 0);
    mask.CleanMask({0.5f, 0.5f});
    EXPECT_NEAR(mask.Progress(), 0.498f, 0.003f);
    EXPECT_EQ(mask.Pixels()[3], 128);
}

TEST(DirtMask, ZonesShareTheirPicturesAndRubOnlyTheirOwnDirt) {
    // Every dirty zone starts from the same picture: holding a copy each cost a whole picture per zone.
    const Picture dirt = Plain(4, 4, 200, 255), brush = Plain(4, 4, 0, 255);
    DirtMask first(dirt, brush), second(dirt, brush);
    EXPECT_EQ(dirt.use_count(), 3);
    EXPECT_EQ(brush.use_count(), 3);
    first.CleanMask({0.5f, 0.5f});
    EXPECT_EQ(first.Pixels()[3], 0);
    EXPECT_EQ(second.Pixels()[3], 255);
    EXPECT_EQ(dirt->pixels[3], 255);
    EXPECT_FLOAT_EQ(second.Progress(), 0);
    first.Rebuild();
    EXPECT_EQ(first.Pixels()[3], 255);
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
