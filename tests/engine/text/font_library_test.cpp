/*
 * Tests which font face is picked for a character, and what is reported when none fits. Faces are
 * plain integer indices and each style has a chain of them to search. Some tests use the fonts
 * supplied by the fixture, others build a small library of their own to get a chain that lacks
 * scripts or is empty. They rely on the named fonts being installed on the machine.
 */
#include "text_fixture.h"

#include <fstream>

namespace engine::testing {
namespace {

using FontLibraryTest = TextTest;

TEST_F(FontLibraryTest, EachScriptFallsBackToTheFaceThatDrawsIt) {
    const struct {
        char32_t character;
        FontStyle style;
        const char* face;
    } cases[] = {
        {U'A', FontStyle::Regular, "Quicksand-Regular"},
        {U'A', FontStyle::Bold, "Quicksand-Bold"},
        {U'Ж', FontStyle::Regular, "Comfortaa-Regular"},
        {U'Ж', FontStyle::Bold, "Comfortaa-Bold"},
        {U'ก', FontStyle::Regular, "Loma"},
        {U'ก', FontStyle::Bold, "Loma-Bold"},
        {U'\u0E49', FontStyle::Regular, "Loma"},  // a Thai tone mark
        {U'美', FontStyle::Regular, "wqy-microhei"},
        {U'美', FontStyle::Bold, "wqy-microhei"},
        {U'。', FontStyle::Regular, "wqy-microhei"},
        {U'ع', FontStyle::Regular, "DejaVuSans"},
        {U'ع', FontStyle::Bold, "DejaVuSans-Bold"},
    };
    // Compares names and not indices, so the table doesn't depend on the order in which files were
    // loaded. The character's code is printed on failure.
    for (const auto& c : cases) {
        EXPECT_EQ(fonts->FaceName(fonts->FaceFor(c.character, c.style)), c.face)
            << static_cast<unsigned>(c.character);
    }
    // Nobody draws this one: the first face shows its missing-glyph box.
    EXPECT_EQ(fonts->FaceFor(U'\U0001FA77', FontStyle::Regular),
              fonts->FallbackChain(FontStyle::Regular).front());
}

TEST_F(FontLibraryTest, ReportsEachMissingCharacterOnce) {
    // The line break, the tab and the zero-width space have nothing to draw, so they must not be
    // reported as missing although a font may lack them.
    EXPECT_TRUE(fonts->MissingGlyphs("Hello Привет สวัสดี 你好 مرحبا\n\t\u200B", FontStyle::Regular).empty());
    // U+20BF occurs twice but is listed once, and the result keeps the order of first appearance.
    EXPECT_EQ(fonts->MissingGlyphs("a\u20BFb\u20BF\U0001FA77", FontStyle::Bold),
              (std::vector<char32_t>{0x20BF, 0x1FA77}));

    // With only the Latin face, every other script is reported.
    FontLibrary latinOnly;
    const std::vector<std::filesystem::path> folders{"/usr/share/fonts/truetype"};
    const auto quicksand = latinOnly.Find(folders, "Quicksand-Regular.ttf");
    ASSERT_TRUE(quicksand);
    // Only the regular chain is set; the bold one stays unset so the last check can exercise
    // borrowing.
    latinOnly.SetFallbackChain(FontStyle::Regular, {*quicksand});
    EXPECT_EQ(latinOnly.MissingGlyphs("ok Жก美", FontStyle::Regular),
              (std::vector<char32_t>{U'Ж', U'ก', U'美'}));
    // Bold borrows the regular chain rather than drawing nothing.
    EXPECT_EQ(latinOnly.FaceFor(U'A', FontStyle::Bold), *quicksand);
}

TEST_F(FontLibraryTest, BadFilesAreReportedNotLoaded) {
    FontLibrary library;
    EXPECT_FALSE(library.Load("/nonexistent/font.ttf"));
    const auto junk = std::filesystem::temp_directory_path() / "veloria-not-a-font.ttf";
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before Load reads it.
    std::ofstream(junk) << "this is not a font";
    EXPECT_FALSE(library.Load(junk));
    std::filesystem::remove(junk);
    const std::vector<std::filesystem::path> nowhere{"/nonexistent"};
    EXPECT_FALSE(library.LoadGameFonts(nowhere));
    // None of the three failed loads may leave a half-registered face behind.
    EXPECT_EQ(library.FaceCount(), 0u);
    // With no face at all there is no first one to fall back on, so the result is -1 and callers
    // can't use it as an index unchecked.
    EXPECT_EQ(library.FaceFor(U'A', FontStyle::Regular), -1);
    // A chain naming faces that were never loaded keeps only the real ones.
    library.SetFallbackChain(FontStyle::Regular, {0, 3, -1});
    // The library is empty, so even index 0 is out of range and all three entries are dropped.
    EXPECT_TRUE(library.FallbackChain(FontStyle::Regular).empty());
}

TEST_F(FontLibraryTest, TheSameFileLoadsOnce) {
    const auto before = fonts->FaceCount();
    const std::vector<std::filesystem::path> folders{"/usr/share/fonts/truetype"};
    // Finding a file that is already loaded gives back the existing index. The check depends on
    // Loma being third in the regular chain.
    EXPECT_EQ(fonts->Find(folders, "Loma.ttf"), fonts->FallbackChain(FontStyle::Regular)[2]);
    EXPECT_EQ(fonts->FaceCount(), before);
}

}  // namespace
}  // namespace engine::testing
