/*
 * Follows text from markup to glyph pages and draw commands, with an in-memory store in place of
 * the graphics device. Asking a block for its layout is what rasterises missing glyphs into the
 * atlas, so tests read the layout first and look at pages and upload counts afterwards.
 * AppendDrawCommands then turns that layout into vertices. Ids link the stages: each glyph names
 * its page, which is also the key of the texture in the store.
 */
#include "text_fixture.h"

namespace engine::testing {
namespace {

using GlyphAtlasTest = TextTest;

TEST_F(GlyphAtlasTest, RasterisesEachGlyphOnceIntoAlphaPages) {
    auto block = Block("Hello hello");
    ASSERT_FALSE(block.Layout().glyphs.empty());
    EXPECT_EQ(atlas.PageCount(), 1u);
    const auto& page = store.textures.begin()->second;
    EXPECT_EQ(page.format, PixelFormat::Alpha8);
    // H, e, l, o, h and the space, which is remembered as drawing nothing.
    EXPECT_EQ(atlas.GlyphCount(), 6u);
    // Taken after the first layout. The second text uses the same six characters in another order,
    // so it must add no upload.
    const int updates = store.updates;
    auto again = Block("hello Hello");
    ASSERT_FALSE(again.Layout().glyphs.empty());
    EXPECT_EQ(store.updates, updates);
}

TEST_F(GlyphAtlasTest, FieldsAreInsideAtTheStrokeAndOutsideAtTheBorder) {
    TextSettings settings;
    settings.fontSize = 48;  // the reference size: one field pixel per pixel
    auto block = Block("l", settings);
    ASSERT_EQ(block.Layout().glyphs.size(), 1u);
    const auto& glyph = block.Layout().glyphs[0];
    const auto& page = store.textures.at(glyph.page);
    // Maps a position within the glyph's box, 0 to 1 on each axis, to a byte of the page. With
    // uv.x = 0.25, uv.width = 0.125 and a page 256 wide, u = 0.5 gives (0.25 + 0.0625) * 256 = 80.
    // One byte per pixel makes the index simply y * width + x.
    auto field = [&](float u, float v) {
        const int x = static_cast<int>((glyph.uv.x + u * glyph.uv.width) * static_cast<float>(page.width));
        const int y = static_cast<int>((glyph.uv.y + v * glyph.uv.height) * static_cast<float>(page.height));
        return page.pixels[static_cast<std::size_t>(y * page.width + x)];
    };
    EXPECT_GT(field(0.5f, 0.5f), 128);  // the middle of the stem
    EXPECT_LT(field(0.0f, 0.0f), 30);   // the corner of the padded box
    // At the reference size the drawn box is as wide in pixels as its area on the page; any other
    // font size would scale one and not the other.
    EXPECT_NEAR(glyph.rect.width, glyph.uv.width * static_cast<float>(page.width), 0.01f);
}

TEST_F(GlyphAtlasTest, OpensPagesAsTheyFillAndFreesThemAtTheEnd) {
    // A store of its own lets the test count pages from zero, and it is declared outside the block
    // so that it outlives the atlas that frees textures in it.
    FakeTextureStore smallStore;
    {
        GlyphAtlas smallAtlas(smallStore, *fonts, {48, 6, 128});
        // Declared after the atlas it refers to, so it is destroyed first.
        TextBlock block(*fonts, smallAtlas);
        block.SetMarkup("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const auto& layout = block.Layout();
        EXPECT_EQ(layout.glyphs.size(), 26u);
        EXPECT_GT(smallAtlas.PageCount(), 2u);
        EXPECT_EQ(smallStore.textures.size(), smallAtlas.PageCount());
        // Glyphs on one page never overlap.
        for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
            // Starting at i + 1 compares each pair once and never a glyph with itself. Glyphs on
            // different pages may share coordinates, so those pairs are skipped.
            for (std::size_t j = i + 1; j < layout.glyphs.size(); ++j) {
                const auto& a = layout.glyphs[i];
                const auto& b = layout.glyphs[j];
                if (a.page == b.page) EXPECT_FALSE(a.uv.Overlaps(b.uv)) << i << " " << j;
            }
        }
    }
    // The atlas has to give back its pages when destroyed; any it forgot would still be in the
    // map.
    EXPECT_TRUE(smallStore.textures.empty());
}

TEST_F(GlyphAtlasTest, MeshDrawsPagesThenSpritesThenStrikes) {
    TextSettings settings;
    settings.shadowColor = Color{0, 0, 0, 0.5f};
    settings.shadowOffset = {0, 4};
    auto block = Block("a<s>b</s><color=#FFFFFF00>c</color>", settings);
    std::vector<DrawCommand> commands;
    // The matrix is filled column by column, so the last three numbers form the translation
    // column.
    const glm::mat3 moved{1, 0, 0, 0, 1, 0, 100, 200, 1};  // a translation by (100, 200)
    block.AppendDrawCommands(moved, Color::White(), {}, 3, 0, commands);
    // This markup contains no sprite, so the two commands are the glyph page and the strike
    // through "b".
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].material, Material::DistanceText);
    // Two visible glyphs, each with a shadow, at four vertices per quad: 2 * 2 * 4 = 16.
    EXPECT_EQ(commands[0].renderLayer, 3);
    // "a" and "b", each with its shadow first; the transparent "c" is not drawn at all.
    ASSERT_EQ(commands[0].vertices.size(), 16u);
    const auto& glyph = block.Layout().glyphs[0];
    // Vertex 8 is the first corner of "a" itself: the shadow quads of both letters fill 0 to 7, so
    // no shadow can cover a neighbouring letter.
    EXPECT_FLOAT_EQ(commands[0].vertices[8].position.x, glyph.rect.x + 100);
    EXPECT_FLOAT_EQ(commands[0].vertices[8].position.y, glyph.rect.y + 200);
    // The shadow of "a" sits 4 lower than the letter: 200 + 4.
    EXPECT_FLOAT_EQ(commands[0].vertices[0].position.y, glyph.rect.y + 204);
    // Alpha is the top byte of the packed colour, and 0.5 * 255 = 127.5 is rounded up to 128.
    EXPECT_EQ(commands[0].vertices[0].color >> 24, 128u);
    EXPECT_EQ(commands[1].material, Material::Sprite);
    // Id 0 belongs to no texture in the store, so the strike isn't tied to a glyph page.
    EXPECT_EQ(commands[1].texture, 0u);
    EXPECT_EQ(commands[1].vertices.size(), 4u);

    // Drawn again unchanged, the same vertices come back.
    std::vector<DrawCommand> again;
    block.AppendDrawCommands(moved, Color::White(), {}, 3, 0, again);
    // Compares addresses, not contents: the unchanged block has to hand out the same vertex buffer
    // without building it again.
    EXPECT_EQ(again[0].vertices.data(), commands[0].vertices.data());
    // A tint reaches every vertex.
    block.AppendDrawCommands(moved, Color::White().WithAlpha(0), {}, 3, 0, again);
    // Commands are appended, so the first two entries are still those of the previous call and the
    // tinted ones start at index 2. The whole packed colour has to be zero, red, green and blue
    // included, not just alpha.
    for (std::size_t i = 2; i < again.size(); ++i) {
        for (const auto& vertex : again[i].vertices) EXPECT_EQ(vertex.color, 0u);
    }
}

}  // namespace
}  // namespace engine::testing
