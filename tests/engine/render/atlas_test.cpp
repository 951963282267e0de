/*
 * Checks reading an atlas from text and loading it with its pictures. Parse needs just a string
 * and a file name, so the first two tests cover the line format, the frame lookups and the error
 * texts without touching disk. Load also reads the PNG files named in the text and creates their
 * textures in a store; a NullRenderer plays that part and its counters show what the atlas holds.
 * An atlas releases its textures when it is destroyed, so the store must outlive it.
 */
#include "engine/render/atlas.h"

#include "engine/render/bitmap.h"
#include "engine/render/null_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr std::string_view kGood = R"(# written by the baker
atlas version=1
page index=0 file=test_0.png size=256,128
page index=1 file=test_1.png size=64,64

sprite name=ui/panel page=0 rect=2,4,120,80 size=120,80 pivot=0.5,1 border=24,20,24,30
sprite name=coin page=1 rect=0,0,64,64 size=32,32 pivot=0.5,0.5
tile name=tile/wood file=test_tile_wood.png size=128,64
)";

TEST(Atlas, ParsesPagesSpritesAndTiles) {
    std::string error;
    auto atlas = engine::Atlas::Parse(kGood, "test.atlas", &error);
    ASSERT_TRUE(atlas) << error;
    // Two sprites and one tile: tiles are found through the same Frame lookup as sprites.
    EXPECT_EQ(atlas->FrameCount(), 3u);
    ASSERT_EQ(atlas->Pages().size(), 2u);
    EXPECT_EQ(atlas->Pages()[1].file, "test_1.png");

    const engine::SpriteFrame* panel = atlas->Frame("ui/panel");
    ASSERT_TRUE(panel);
    // Texture coordinates are the pixel rect divided by the page size, as x, y, width, height:
    // 2/256, 4/128, 120/256, 80/128. The last two are extents, not the far corner.
    EXPECT_EQ(panel->uv, (engine::Rect{2 / 256.0f, 4 / 128.0f, 120 / 256.0f, 80 / 128.0f}));
    EXPECT_EQ(panel->size, engine::Vec2(120, 80));
    EXPECT_EQ(panel->pivot, engine::Vec2(0.5f, 1));
    EXPECT_EQ(panel->border, (engine::Insets{24, 20, 24, 30}));

    // Drawn at half its texel size: a picture baked at double density.
    EXPECT_EQ(atlas->Frame("coin")->size, engine::Vec2(32, 32));
    // A sprite without border= gets an empty border, whereas leaving out pivot= is an error, as
    // the cases below show.
    EXPECT_TRUE(atlas->Frame("coin")->border.IsEmpty());
    EXPECT_TRUE(atlas->IsTile("tile/wood"));
    EXPECT_FALSE(atlas->IsTile("coin"));
    EXPECT_EQ(atlas->Frame("missing"), nullptr);
    // Names match whole: "ui" is the front part of "ui/panel" but no frame itself.
    EXPECT_EQ(atlas->Frame("ui"), nullptr);
}

TEST(Atlas, MalformedLinesNameFileAndLine) {
    const std::string header = "atlas version=1\npage index=0 file=p.png size=64,64\n";
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"", "x.atlas:1: empty atlas"},
        {"sprite name=a\n", "x.atlas:1: the first line should be 'atlas version=1'"},
        {"atlas version=2\n", "x.atlas:1: version 2 is not known"},
        {header + "sprite name=a page=0 rect=0,0,8 size=8,8 pivot=0,0\n",
         "x.atlas:3: rect=0,0,8 should be 4"},
        {header + "sprite name=a page=0 rect=0,0,8,8,8 size=8,8 pivot=0,0\n", "x.atlas:3: rect=0,0,8,8,8"},
        {header + "sprite name=a page=0 rect=0,0,8,8 size=8,8\n", "x.atlas:3: sprite needs pivot="},
        {header + "sprite name=a page=0 rect=0,0,8,8 size=8,8 pivot=0,nan\n", "x.atlas:3: pivot=0,nan"},
        {header + "sprite name=a page=1 rect=0,0,8,8 size=8,8 pivot=0,0\n",
         "x.atlas:3: page 1 is not declared"},
        {header + "sprite name=a page=0 rect=60,0,8,8 size=8,8 pivot=0,0\n",
         "x.atlas:3: rect=60,0,8,8 does not fit"},
        {header + "sprite name=a page=0 rect=0,0,8,8 size=8,8 pivot=0,0 border=4,0,5,0\n",
         "x.atlas:3: border must be positive and fit"},
        {header + "\n# fine\nsprite name=a page=0 rect=0,0,8,8 size=8,8 pivot=0,0\n"
                  "sprite name=a page=0 rect=8,0,8,8 size=8,8 pivot=0,0\n",
         "x.atlas:6: 'a' is already defined on line 5"},
        {header + "sprite name=a name=b\n", "x.atlas:3: 'name' is given twice"},
        {header + "sprite page\n", "x.atlas:3: expected key=value, found 'page'"},
        {header + "frame name=a\n", "x.atlas:3: unknown line kind 'frame'"},
        {header + "page index=0 file=q.png size=8,8\n", "x.atlas:3: page 0 should be page 1"},
        {header + "tile name=t file=../secret.png size=8,8\n",
         "x.atlas:3: file=../secret.png must be a plain"},
        {header + "tile name=t file=sub/t.png size=8,8\n", "x.atlas:3: file=sub/t.png must be a plain"},
        {header + "tile name=t file=t.png size=0,8\n", "x.atlas:3: size must be positive"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::Atlas::Parse(c.text, "x.atlas", &error)) << c.text;
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this is a prefix test. The expected texts may therefore stop before the end of the
        // message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error << "\nwanted: " << c.error;
    }
}

TEST(Atlas, LoadUploadsPagesAndTilesAndReleasesThem) {
    auto folder = std::filesystem::temp_directory_path() / "veloria_atlas_test";
    // Succeeds as well when the folder is still there from an earlier run.
    std::filesystem::create_directories(folder);
    // Four bytes for each of 4x4 pixels makes 64.
    engine::Bitmap page{4, 4, std::vector<std::uint8_t>(64, 255)};
    ASSERT_TRUE(engine::WritePng((folder / "t_0.png").string(), page));
    ASSERT_TRUE(engine::WritePng((folder / "t_tile.png").string(), page));
    // The stream is a temporary, destroyed at the end of the statement; that flushes and closes
    // the file before Load opens it.
    std::ofstream(folder / "t.atlas") << "atlas version=1\npage index=0 file=t_0.png size=4,4\n"
                                         "sprite name=s page=0 rect=0,0,4,4 size=4,4 pivot=0,0\n"
                                         "tile name=tile/t file=t_tile.png size=4,4\n";
    // The page here is valid and the tile's picture does not exist, so loading fails with a
    // texture already created.
    std::ofstream(folder / "broken.atlas") << "atlas version=1\npage index=0 file=t_0.png size=4,4\n"
                                              "tile name=tile/t file=missing.png size=4,4\n";

    engine::NullRenderer store;
    std::string error;
    {
        auto atlas = engine::Atlas::Load((folder / "t.atlas").string(), store, &error);
        ASSERT_TRUE(atlas) << error;
        // One texture for the page and one for the tile; the sprite uses its page's texture.
        EXPECT_EQ(store.TextureCount(), 2u);
        EXPECT_NE(atlas->Frame("s")->texture, atlas->Frame("tile/t")->texture);
        EXPECT_EQ(store.Size(atlas->Frame("s")->texture), engine::Vec2(4, 4));
        // Moving must hand the textures over without creating or releasing any. Both the new atlas
        // and the emptied one are destroyed at the closing brace, and the count has to be 0 after
        // that.
        engine::Atlas moved = std::move(*atlas);
        EXPECT_EQ(store.TextureCount(), 2u);
    }
    EXPECT_EQ(store.TextureCount(), 0u);
    // TextureCount leaves the white pixel out while TextureBytes includes it, so a store without
    // textures reads 0 and 4.
    EXPECT_EQ(store.TextureBytes(), 4u);  // the white pixel

    EXPECT_FALSE(engine::Atlas::Load((folder / "broken.atlas").string(), store, &error));
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
    EXPECT_EQ(store.TextureCount(), 0u);  // the page loaded before the failure is released
    std::filesystem::remove_all(folder);
}

}  // namespace
