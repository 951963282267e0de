/*
 * Feeds random mixtures of tags, scripts and broken bytes through parsing and layout, and checks
 * properties that must hold for any input instead of exact results. Each of the 400 rounds builds
 * a markup, derives its settings from the round number and compares the layout with a separate
 * parse of the same string. A failing round prints its markup.
 */
#include "text_fixture.h"

#include <random>

namespace engine::testing {
namespace {

using TextRobustnessTest = TextTest;

// Markup from players, translators and servers must never crash or corrupt a layout, whatever it holds.
TEST_F(TextRobustnessTest, RandomMarkupLaysOutSafely) {
    // Valid tags stand beside fragments that only matter when joined: lone brackets, quotes and
    // equals signs, combining marks without a base, and cut-off UTF-8 sequences that may run into
    // the next piece.
    const std::vector<std::string> pieces = {
        "<b>",
        "</b>",
        "<s>",
        "</s>",
        "<color=#FF000080>",
        "<color=red>",
        "</color>",
        "<size=150%>",
        "<size=8>",
        "</size>",
        "<voffset=-20>",
        "</voffset>",
        "<sprite=0>",
        "<sprite name=\"x\">",
        "<noparse>",
        "</noparse>",
        "<",
        ">",
        "=",
        "\"",
        "%",
        "\n",
        " ",
        "\t",
        "a",
        "Word",
        "Ж",
        "ก",
        "\u0E49",
        "\u0E31",
        "美",
        "。",
        "\xF0\x9F",
        "\xC3",
        "\xFF",
        "\u200B",
        "\u00AD",
        "\U0001F600",
        "\r\n",
    };
    // A fixed seed repeats the same sequence on every run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 random(1234);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    const TextOverflow overflows[] = {TextOverflow::Overflow, TextOverflow::Ellipsis, TextOverflow::Truncate};
    for (int round = 0; round < 400; ++round) {
        std::string markup;
        // The length is drawn once, when the loop starts. Zero is possible and gives an empty
        // markup.
        for (int i = length(random); i > 0; --i) markup += pieces[pick(random)];
        TextSettings settings;
        settings.wrap = round % 2 == 0;
        settings.autoSize = round % 3 == 0;
        settings.overflow = overflows[round % 3];
        settings.horizontal = static_cast<HorizontalAlign>(round % 3);
        // Changes every three rounds while the horizontal value changes every round, so nine
        // rounds go through all nine pairs.
        settings.vertical = static_cast<VerticalAlign>((round / 3) % 3);
        // Widths run from 0 to 240 and heights from 0 to 120. As 7 and 5 share no factor, 35
        // rounds cover every combination, including a box with no size at all.
        const Vec2 box{static_cast<float>(round % 7) * 40, static_cast<float>(round % 5) * 30};
        auto block = Block(markup, settings, box);
        const auto& layout = block.Layout();
        const auto characters = RichText::Parse(markup).text.size();
        // There is one rectangle per parsed character, even for those cut off by the overflow
        // mode, so a character index stays valid in the layout.
        ASSERT_EQ(layout.characterRects.size(), characters) << markup;
        for (const auto& line : layout.lines) {
            // The end of a line is one past its last character, so it may equal the total but not
            // exceed it.
            ASSERT_LE(line.firstCharacter + line.characterCount, characters) << markup;
            ASSERT_TRUE(std::isfinite(line.rect.x) && std::isfinite(line.rect.y)) << markup;
        }
        for (const auto& glyph : layout.glyphs) ASSERT_TRUE(std::isfinite(glyph.rect.x)) << markup;
        (void)block.PreferredSize(100);
    }
}

}  // namespace
}  // namespace engine::testing
