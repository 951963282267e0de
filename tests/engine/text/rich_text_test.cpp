/*
 * Checks how markup is split into characters and styles. Parse yields code points, a style for
 * each and a list of sprites, while PlainText gives back what remains visible as UTF-8. A table of
 * cases covers which tags are accepted and which stay as text; the other tests look at nesting,
 * attribute values, sprite placeholders, escaping and broken UTF-8. Positions count characters,
 * not bytes, so they can be used directly as style indices.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::RichText;

namespace {

// One row of the table: the input and the text that should be left once recognised tags are
// removed.
struct ParseCase {
    const char* markup;
    const char* visible;
};

class VisibleText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(VisibleText, KeepsOnlyWhatAPlayerSees) {
    EXPECT_EQ(RichText::Parse(GetParam().markup).PlainText(), GetParam().visible) << GetParam().markup;
}

// A tag is dropped only if all of it is valid; otherwise its characters stay in view. In
// "<<b>x</b>>" the first bracket starts no valid tag and is kept, the bold pair is removed, and
// the final bracket is kept too, which leaves "<x>". Tag and colour names match in any case, as
// the mixed-case row shows.
INSTANTIATE_TEST_SUITE_P(
    Tags, VisibleText,
    ::testing::Values(
        ParseCase{"plain", "plain"}, ParseCase{"<b>bold</b> <s>gone</s>", "bold gone"},
        ParseCase{"<color=#FF0000>red</color>", "red"}, ParseCase{"<COLOR=Red>red</Color>", "red"},
        ParseCase{"<color=\"#00FF0080\">half</color>", "half"},
        ParseCase{"<size=50%>x<size=20>y</size></size>", "xy"},
        ParseCase{"<voffset=-4.5>down</voffset>", "down"},
        // Left open: the rest of the text keeps the style, and nothing leaks into view.
        ParseCase{"<b><color=#123456>open", "open"},
        // Unknown or malformed tags are text.
        ParseCase{"<i>x</i>", "<i>x</i>"}, ParseCase{"a<b", "a<b"}, ParseCase{"1 < 2 > 0", "1 < 2 > 0"},
        ParseCase{"<color=#12>x", "<color=#12>x"}, ParseCase{"<color=#GGHHII>x", "<color=#GGHHII>x"},
        ParseCase{"<color=nosuch>x", "<color=nosuch>x"}, ParseCase{"<size=0>x", "<size=0>x"},
        ParseCase{"<size=abc>x", "<size=abc>x"}, ParseCase{"<b=1>x", "<b=1>x"},
        ParseCase{"<sprite=-1>", "<sprite=-1>"}, ParseCase{"<sprite=1.5>", "<sprite=1.5>"},
        ParseCase{"<sprite nme=\"x\">", "<sprite nme=\"x\">"}, ParseCase{"<<b>x</b>>", "<x>"},
        // A closing tag with nothing open is still a tag.
        ParseCase{"x</b></color>", "x"}, ParseCase{"<noparse><b>raw</b></noparse><b>!</b>", "<b>raw</b>!"},
        ParseCase{"дом <b>ไทย</b> 中文", "дом ไทย 中文"}));

// Closing a tag goes back to the enclosing value, not to the default: "d" follows the end of blue
// and is red again, and only "e", after both tags have closed, has no colour.
TEST(RichText, NestedTagsRestoreTheEnclosingStyle) {
    const auto text = RichText::Parse("a<color=#FF0000>b<color=#0000FF>c</color>d</color>e");
    ASSERT_EQ(text.text.size(), 5u);
    EXPECT_FALSE(text.StyleAt(0).color.has_value());
    EXPECT_EQ(text.StyleAt(1).color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text.StyleAt(2).color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(text.StyleAt(3).color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(text.StyleAt(4).color.has_value());
}

TEST(RichText, ReadsEachAttribute) {
    const auto text = RichText::Parse(
        "<b>a</b><s>b</s><size=150%>c</size><size=30>d</size><voffset=8>e</voffset>"
        "<color=#11223300>f");
    // Each letter carries one attribute, so its index here is the one used in the checks below. An
    // assertion is used because a shorter text would make those indices invalid.
    ASSERT_EQ(text.text, U"abcdef");
    EXPECT_TRUE(text.StyleAt(0).bold);
    EXPECT_FALSE(text.StyleAt(1).bold);
    EXPECT_TRUE(text.StyleAt(1).strikeThrough);
    // The number is stored as written and this flag tells how to read it: 150 with the flag is a
    // percentage, 30 without it is an absolute size.
    EXPECT_TRUE(text.StyleAt(2).sizeIsPercent);
    EXPECT_FLOAT_EQ(text.StyleAt(2).size, 150);
    EXPECT_FALSE(text.StyleAt(3).sizeIsPercent);
    EXPECT_FLOAT_EQ(text.StyleAt(3).size, 30);
    EXPECT_FLOAT_EQ(text.StyleAt(4).verticalOffset, 8);
    ASSERT_TRUE(text.StyleAt(5).color.has_value());
    EXPECT_FLOAT_EQ(text.StyleAt(5).color->a, 0);  // transparent, yet a character that takes its space
    EXPECT_FLOAT_EQ(text.StyleAt(5).color->g, 0x22 / 255.0f);
}

TEST(RichText, SpritesBecomeOneCharacterEach) {
    const auto text = RichText::Parse("<sprite=3>x<sprite name=\"coin\"><sprite name=gem>");
    // Each sprite tag becomes one U+FFFC in the text, so sprites take up a position like any
    // character: here 0, 2 and 3, with "x" at 1.
    ASSERT_EQ(text.text, U"\uFFFCx\uFFFC\uFFFC");
    ASSERT_EQ(text.sprites.size(), 3u);
    EXPECT_EQ(text.sprites[0].index, 3);
    EXPECT_EQ(text.sprites[0].position, 0u);
    EXPECT_EQ(text.sprites[1].name, "coin");
    EXPECT_EQ(text.sprites[1].position, 2u);
    EXPECT_EQ(text.sprites[2].name, "gem");
    // The placeholders are left out of the plain text, so its length can differ from that of the
    // parsed text.
    EXPECT_EQ(text.PlainText(), "x");
}

TEST(RichText, EscapedTextReadsBackExactly) {
    // The list includes closing noparse tags in both cases and nested in text, since escaped text
    // must survive even when it contains the tag that ends a raw section.
    for (const char* plain : {"<b>not bold</b>", "</noparse>", "a</NOPARSE>b</noparse>c", "<noparse>", "<",
                              "<<>>", "<color=red>", "", "1 < 2", "\"<sprite=1>\""}) {
        const auto text = RichText::Parse(engine::EscapeTags(plain));
        EXPECT_EQ(text.PlainText(), plain);
        EXPECT_TRUE(text.sprites.empty()) << plain;
        // Equal text isn't enough: a tag taken as real could still have changed a style, so every
        // character must have the default one.
        for (std::size_t i = 0; i < text.text.size(); ++i)
            EXPECT_EQ(text.StyleAt(i), engine::RichStyle{}) << plain;
    }
    // Escaped text inside a styled run keeps the run's style.
    const auto styled = RichText::Parse("<b>" + engine::EscapeTags("</b>") + "</b>");
    EXPECT_EQ(styled.PlainText(), "</b>");
    EXPECT_TRUE(styled.StyleAt(0).bold);
}

TEST(RichText, MalformedUtf8BecomesReplacementCharacters) {
    // C3 announces a second byte that doesn't come and is replaced, while the bracket after it is
    // kept. E2 82 is the start of a three-byte character and counts as one error, and FF is never
    // valid and counts as another. The space after \xFF also ends the escape, which would
    // otherwise take in the "b" as a hex digit.
    const auto text = RichText::Parse("a\xC3(\xE2\x82\xFF b");
    EXPECT_EQ(text.text, U"a\uFFFD(\uFFFD\uFFFD b");
}

}  // namespace
