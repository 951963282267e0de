/*
 * Builds text blocks for layout tests over real system fonts and an in-memory texture store. The
 * fonts are loaded once per suite and shared by its tests, while each test gets its own store and
 * atlas. Block makes a configured label, Width measures through Block, and LineTexts cuts the
 * parsed text by the line ranges of the finished layout.
 */
#pragma once

#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_block.h"
#include "engine/text/utf8.h"
#include "fake_texture_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace engine::testing {

/// The game's fonts (from the system's font folder) and an atlas over an in-memory texture store.
class TextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fonts = std::make_unique<FontLibrary>();
        const std::vector<std::filesystem::path> folders{"/usr/share/fonts/truetype", "/usr/share/fonts"};
        ASSERT_TRUE(fonts->LoadGameFonts(folders)) << "the font packages in scripts/packages.txt are missing";
    }
    static void TearDownTestSuite() { fonts.reset(); }

    TextBlock Block(std::string_view markup, TextSettings settings = {}, Vec2 box = {1e6f, 1e6f}) {
        TextBlock block(*fonts, atlas);
        block.SetSettings(settings);
        block.SetBox(box);
        block.SetMarkup(markup);
        return block;
    }

    /// Width of `markup` on one line.
    float Width(std::string_view markup, TextSettings settings = {}) {
        return Block(markup, settings).PreferredSize().x;
    }

    // Line ranges count characters of the parsed text, so `markup` must be the same string the
    // block was given.
    static std::vector<std::u32string> LineTexts(TextBlock& block, std::string_view markup) {
        const auto text = RichText::Parse(markup).text;
        std::vector<std::u32string> lines;
        for (const auto& line : block.Layout().lines)
            lines.push_back(text.substr(line.firstCharacter, line.characterCount));
        return lines;
    }

    // Set before the first test object is built, because the atlas initializer dereferences it.
    static inline std::unique_ptr<FontLibrary> fonts;
    // Must stay above the atlas, which is constructed from it and destroyed before it.
    FakeTextureStore store;
    GlyphAtlas atlas{store, *fonts};
};

}  // namespace engine::testing
