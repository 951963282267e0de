#include "engine/render/mask_texture.h"
#include "engine/render/null_renderer.h"
#include "engine/text/fake_texture_store.h"

#include <gtest/gtest.h>

TEST(MaskTexture, ErasingReducesAlphaInsideTheBrushAndReportsProgress) {
    engine::NullRenderer textures;
    engine::MaskTexture mask(textures, 64, 64);
    std::vector<std::uint8_t> dirt(64 * 64 * 4, 200);
    ASSERT_TRUE(mask.Fill(dirt));
    EXPECT_DOUBLE_EQ(mask.Cleared(), 0);
    EXPECT_GT(mask.Erase(32, 32, 10, 1), 0);
    EXPECT_EQ(mask.AlphaAt(32, 32), 0) << "full strength at the brush's middle";
    EXPECT_EQ(mask.AlphaAt(5, 5), 200) << "untouched outside it";
    EXPECT_GT(mask.Cleared(), 0);
    // Even a full square of 21 by 21 pixels around the centre is 441 of 4096, about 0.11, so 0.2
    // leaves room for any brush shape.
    EXPECT_LT(mask.Cleared(), 0.2);
    mask.Upload();
    // Strokes 4 pixels apart with a size of 8 overlap, so a pixel on the soft edge of one lies
    // near the middle of another.
    for (int y = 0; y < 64; y += 4) {
        for (int x = 0; x < 64; x += 4) mask.Erase(float(x), float(y), 8, 1);
    }
    EXPECT_GT(mask.Cleared(), 0.999) << "soft brush edges leave only traces";
    // The farthest corner is about 45 pixels from the centre, well within 100, so this one stroke
    // takes away the remaining traces.
    mask.Erase(32, 32, 100, 1);
    EXPECT_DOUBLE_EQ(mask.Cleared(), 1);
}

TEST(MaskTexture, BrushesPastTheEdgesAndEmptyMasksAreSafe) {
    engine::NullRenderer textures;
    engine::MaskTexture mask(textures, 16, 8);
    // A 16 by 8 mask needs 512 bytes. The refused call must leave the mask empty, which the next
    // check relies on.
    EXPECT_FALSE(mask.Fill(std::vector<std::uint8_t>(10, 1))) << "wrong size refused";
    EXPECT_DOUBLE_EQ(mask.Cleared(), 1) << "nothing to clean counts as clean";
    std::vector<std::uint8_t> dirt(16 * 8 * 4, 255);
    ASSERT_TRUE(mask.Fill(dirt));
    EXPECT_EQ(mask.Erase(-100, -100, 5, 1), 0);
    EXPECT_GT(mask.Erase(0, 0, 6, 1), 0) << "a brush over the corner touches only what is inside";
    EXPECT_EQ(mask.Erase(8, 4, 0, 1), 0);
    EXPECT_EQ(mask.AlphaAt(-1, 0), 0);
    mask.Upload();
}

TEST(MaskTexture, MasksOfDifferentSizesEachSendOnlyTheirOwnPremultipliedPixels) {
    // The masks pass their rows to the store through one buffer, so a larger mask's upload must not leave its
    // size or bytes in a smaller one's.
    engine::testing::FakeTextureStore textures;
    engine::MaskTexture large(textures, 32, 16), small(textures, 4, 2);
    ASSERT_TRUE(large.Fill(std::vector<std::uint8_t>(32 * 16 * 4, 255)));
    large.Upload();
    std::vector<std::uint8_t> half;
    for (int i = 0; i < 4 * 2; ++i) half.insert(half.end(), {200, 100, 50, 128});
    ASSERT_TRUE(small.Fill(half));
    small.Upload();
    large.Erase(16, 8, 3, 1);
    large.Upload();
    EXPECT_EQ(textures.updates, 3);
    const auto& smallPixels = textures.textures.at(small.Texture()).pixels;
    // Each colour is scaled by alpha / 255 on upload: 200 * 128 / 255 is about 100.4, stored as
    // 100, and alpha itself stays 128.
    for (std::size_t i = 0; i < smallPixels.size(); i += 4)
        ASSERT_EQ(std::vector<std::uint8_t>(smallPixels.begin() + i, smallPixels.begin() + i + 4),
                  (std::vector<std::uint8_t>{100, 50, 25, 128}))
            << "pixel " << i / 4;
    const auto& largePixels = textures.textures.at(large.Texture()).pixels;
    EXPECT_EQ(largePixels[0], 255);
    EXPECT_EQ(largePixels[3], 255);
    // Without this guard an erase that did nothing would leave 255 on both sides of the next
    // comparison and pass.
    ASSERT_LT(large.AlphaAt(16, 8), 20);
    EXPECT_EQ(largePixels[(8 * 32 + 16) * 4 + 3], large.AlphaAt(16, 8))
        << "the erased middle reached the texture";
}
