/*
 * Checks how a sprite library turns atlas files into textures, and at what moment. The fixture
 * writes two small atlases, t and broken, into a folder, and a NullRenderer counts the textures
 * that exist. A sheet is either read at its first lookup or decoded ahead by Prefetch, and then
 * uploaded by UploadOneReady or by the lookup. Both ways have to end with the same sprites and the
 * same number of textures.
 */
#include "engine/data/sprite_library.h"

#include "engine/render/bitmap.h"
#include "engine/render/null_renderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

class SpriteLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(_folder);
        // 4 by 2 pixels at four bytes each make the 32 bytes.
        const engine::Bitmap page{4, 2, std::vector<std::uint8_t>(32, 255)};
        ASSERT_TRUE(engine::WritePng((_folder / "t_0.png").string(), page));
        ASSERT_TRUE(engine::WritePng((_folder / "t_tile.png").string(), page));
        // The sprite covers 2,2 of a 4,2 page, so its uv is 0.5 wide and 1 high, as the tests
        // expect.
        std::ofstream(_folder / "t.atlas") << "atlas version=1\npage index=0 file=t_0.png size=4,2\n"
                                              "sprite name=s page=0 rect=0,0,2,2 size=2,2 pivot=0,0\n"
                                              "tile name=tile/t file=t_tile.png size=4,2\n";
        // The page picture exists and the tile picture does not, so the sheet must fail as a whole
        // even though part of it can be read.
        std::ofstream(_folder / "broken.atlas") << "atlas version=1\npage index=0 file=t_0.png size=4,2\n"
                                                   "tile name=tile/t file=missing.png size=4,2\n";
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    // Each test has a folder of its own: the tests of this file run side by side in separate processes.
    const std::filesystem::path _folder = std::filesystem::temp_directory_path() /
                                          ("veloria_sprite_library_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Belongs to the fixture and so outlives the libraries built on it, which lets a test count
    // textures after a library is gone.
    engine::NullRenderer _store;
};

TEST_F(SpriteLibraryTest, APrefetchedSheetLoadsAsTheSameSpritesAsOneReadWhenAskedFor) {
    for (const bool prefetch : {false, true}) {
        SCOPED_TRACE(prefetch ? "prefetched" : "read when asked for");
        engine::SpriteLibrary library(_store, _folder.string());
        constexpr std::string_view kSheets[] = {"t", "broken", "absent"};
        if (prefetch) library.Prefetch(kSheets);
        EXPECT_EQ(_store.TextureCount(), 0u);  // decoded ahead, uploaded only when asked for
        const engine::SpriteFrame* sprite = library.Find("t:s");
        ASSERT_NE(sprite, nullptr);
        EXPECT_FLOAT_EQ(sprite->uv.width, 0.5f);
        EXPECT_FLOAT_EQ(sprite->uv.height, 1.0f);
        EXPECT_EQ(_store.Size(sprite->texture), engine::Vec2(4, 2));
        EXPECT_TRUE(library.Sheet("t")->IsTile("tile/t"));
        // One texture for the page of t and one for its tile.
        EXPECT_EQ(_store.TextureCount(), 2u);
        // A sheet with a missing picture keeps nothing it uploaded; one without a file is simply absent.
        EXPECT_EQ(library.Sheet("broken"), nullptr);
        EXPECT_EQ(library.Find("absent:s"), nullptr);
        EXPECT_EQ(_store.TextureCount(), 2u);
        // The store is shared by both passes of the loop, so a texture left here would also break
        // the zero count at the start of the second pass.
        library.Clear();
        EXPECT_EQ(_store.TextureCount(), 0u);
    }
}

// The idle frames of the loading screen upload what has been decoded, so that drawing it later uploads
// nothing.
TEST_F(SpriteLibraryTest, ReadySheetsUploadOneAtATimeAheadOfBeingAskedFor) {
    engine::SpriteLibrary library(_store, _folder.string());
    EXPECT_FALSE(library.UploadOneReady()) << "nothing prefetched";
    constexpr std::string_view kSheets[] = {"t", "broken"};
    library.Prefetch(kSheets);
    int uploads = 0;
    // Decoding ends at a time the test does not know, so it polls. The deadline turns a sheet that
    // never becomes ready into a failure instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (uploads < 2 && std::chrono::steady_clock::now() < deadline) {
        if (library.UploadOneReady())
            ++uploads;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The broken sheet counts as well: UploadOneReady returns true when it deals with that sheet,
    // though no texture of it remains.
    ASSERT_EQ(uploads, 2);
    EXPECT_FALSE(library.UploadOneReady()) << "each sheet is uploaded once";
    EXPECT_EQ(_store.TextureCount(), 2u) << "the sheet's page and tile; the broken sheet keeps nothing";
    ASSERT_NE(library.Find("t:s"), nullptr);
    EXPECT_EQ(library.Sheet("broken"), nullptr);
    EXPECT_EQ(_store.TextureCount(), 2u);
}

// A screen half the reference size shows no sprite larger than half its baked size: the sheets keep their
// pictures at half size, the sprites where they were.
TEST_F(SpriteLibraryTest, SheetsAreKeptAtTheSizeTheScreenShowsThem) {
    struct Case {
        float scale;
        engine::Vec2 page;
    };
    // Pictures are halved only from a scale of 0.5 down. At 0.6 a half-size page would have fewer
    // pixels than the screen shows, so 4x2 stays. At 0.25 a second halving would be due, but a
    // height of 1 cannot be halved.
    for (const Case& c : {Case{1, {4, 2}}, Case{0.6f, {4, 2}}, Case{0.5f, {2, 1}}, Case{0.49f, {2, 1}},
                          Case{0.25f, {2, 1}}}) {  // 2x1 halves no further
        for (const bool prefetch : {false, true}) {
            SCOPED_TRACE(std::to_string(c.scale) + (prefetch ? " prefetched" : " read when asked for"));
            engine::SpriteLibrary library(_store, _folder.string());
            // Set before any sheet is read, since the scale decides the size at which the pictures
            // are kept.
            library.SetScreenScale(c.scale);
            constexpr std::string_view kSheets[] = {"t"};
            if (prefetch) library.Prefetch(kSheets);
            const engine::SpriteFrame* sprite = library.Find("t:s");
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(_store.Size(sprite->texture), c.page);
            // uv is a fraction of the texture, so it stays 0.5 when the picture is halved.
            EXPECT_FLOAT_EQ(sprite->uv.width, 0.5f);
            EXPECT_EQ(sprite->size, engine::Vec2(2, 2)) << "laid out at its baked size";
            library.Clear();
        }
    }
    engine::SpriteLibrary library(_store, _folder.string());
    library.SetScreenScale(0.5f);
    library.KeepAtBakedSize({"t"});
    EXPECT_EQ(_store.Size(library.Find("t:s")->texture), engine::Vec2(4, 2))
        << "a sheet kept at its baked size";
}

TEST_F(SpriteLibraryTest, APrefetchNeverAskedForUploadsNothing) {
    {
        engine::SpriteLibrary library(_store, _folder.string());
        constexpr std::string_view kSheets[] = {"t"};
        library.Prefetch(kSheets);
    }
    // The library is gone by now, perhaps before t was fully decoded, and nothing of the prefetch
    // may have reached the store.
    EXPECT_EQ(_store.TextureCount(), 0u);
}

}  // namespace
