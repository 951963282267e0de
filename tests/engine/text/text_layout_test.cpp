/*
 * Checks how marked-up text becomes lines, glyphs, sprites and strike bars, using labels built by
 * the fixture. Expected widths are measured with the same fonts instead of being written down, so
 * the tests hold whatever the exact glyph sizes are. Box widths are derived from those
 * measurements, with a small margin where rounding could move a break. Character indexes refer to
 * the visible text after parsing, in reading order, and are shared by the line ranges, the
 * character rectangles and the glyphs.
 */
#include "engine/core/log.h"
#include "text_fixture.h"

#include <cmath>

namespace engine::testing {
namespace {

// Thai vowels and tone marks that are drawn above or below the consonant before them. U+0E32 and
// U+0E33 are left out because those vowels take space of their own and may follow the base as
// separate shapes.
bool IsThaiMark(char32_t c) {
    return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}

// Digits run left to right even inside Arabic, and a space takes its direction from its
// surroundings, so neither can be used to check right-to-left order.
bool IsNeutral(char32_t c) { return c == U' ' || (c >= U'0' && c <= U'9'); }

using TextLayoutTest = TextTest;

TEST_F(TextLayoutTest, WrapsLatinAndCyrillicAtSpaces) {
    for (const char* words : {"hello world again", "привет добрый мир"}) {
        const std::string text = words;
        // Cutting by bytes at a space works for Cyrillic too: in UTF-8 the space byte does not
        // occur inside a longer character.
        const auto firstTwo = text.substr(0, text.rfind(' '));
        // Just wide enough for the first two words: the trailing space must not push the second one down.
        auto block = Block(text, {}, {Width(firstTwo) + 0.5f, 1e6f});
        const auto lines = LineTexts(block, text);
        ASSERT_EQ(lines.size(), 2u) << words;
        // The space at the break stays in the first line's character range although it hangs past
        // the box, so the ranges together still cover the whole text.
        EXPECT_EQ(utf8::Encode(lines[0]), firstTwo + " ");
        EXPECT_EQ(utf8::Encode(lines[1]), text.substr(text.rfind(' ') + 1));
    }
}

TEST_F(TextLayoutTest, BreaksThaiBetweenWordsWithoutSpaces) {
    // "hello" + "sir": two dictionary words with no space between them.
    const std::string text = "สวัสดีครับ";
    // One unit less than the full width forces exactly one break, which has to fall on the word
    // boundary and not before the last letter that fits.
    auto block = Block(text, {}, {Width(text) - 1, 1e6f});
    const auto lines = LineTexts(block, text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(utf8::Encode(lines[0]), "สวัสดี");
    EXPECT_EQ(utf8::Encode(lines[1]), "ครับ");

    // However narrow the box, a line never starts with a mark torn from its base.
    const std::string sentence = "ยินดีต้อนรับสู่ร้านเสริมสวยของเรา";
    auto narrow = Block(sentence, {}, {120, 1e6f});
    const auto narrowLines = LineTexts(narrow, sentence);
    EXPECT_GT(narrowLines.size(), 2u);
    for (const auto& line : narrowLines) {
        // Guards the call to front() below, which needs a character.
        ASSERT_FALSE(line.empty());
        EXPECT_FALSE(IsThaiMark(line.front())) << utf8::Encode(line);
    }
}

TEST_F(TextLayoutTest, BreaksChineseBetweenCharactersButNotBeforePunctuation) {
    const std::string text = "欢迎光临美容沙龙，这里有剪发。";
    const float oneCharacter = Width("欢");
    for (int perLine = 2; perLine <= 6; ++perLine) {
        // The extra unit keeps rounding from pushing the last full-width character to the next
        // line.
        auto block = Block(text, {}, {oneCharacter * static_cast<float>(perLine) + 1, 1e6f});
        const auto lines = LineTexts(block, text);
        // The text has 15 characters. Integer division makes this a lower bound: with 4 per line
        // it asks for at least 3 lines, though 4 are needed.
        EXPECT_GE(lines.size(), 15u / static_cast<unsigned>(perLine));
        for (const auto& line : lines) {
            // One character of slack is allowed; the checks below then forbid a comma or full stop
            // at the start of a line.
            EXPECT_LE(line.size(), static_cast<std::size_t>(perLine) + 1);
            EXPECT_NE(line.front(), U'，');
            EXPECT_NE(line.front(), U'。');
        }
    }
}

TEST_F(TextLayoutTest, RightToLeftLinesBreakInReadingOrderAndReadFromTheRight) {
    // "Welcome to our salon, open 24 hours": Arabic words with a number inside.
    const std::string text = "أهلا بكم في صالوننا المفتوح 24 ساعة";
    // Decoded characters, not bytes: the rectangle and line tables of the layout are indexed this
    // way, and Arabic letters take two bytes each in UTF-8.
    const auto chars = RichText::Parse(text).text;
    const std::string firstTwo = "أهلا بكم";
    auto block = Block(text, {}, {Width(firstTwo) + 0.5f, 1e6f});
    const auto lines = LineTexts(block, text);
    ASSERT_GE(lines.size(), 3u);
    // Lines are filled in reading order, so the first line holds the first words even though they
    // are drawn at the right.
    EXPECT_EQ(utf8::Encode(lines[0]), firstTwo + " ");

    const TextLayout& layout = block.Layout();
    const auto& first = layout.lines[0];
    auto rightOf = [&](std::size_t c) { return layout.characterRects[c].x + layout.characterRects[c].width; };
    // The first word starts at the line's right edge, and the second lies to the left of the first.
    EXPECT_NEAR(rightOf(0), first.rect.x + first.rect.width, 0.5f);
    // The first word has 4 letters and its space is character 4, so the second word begins at
    // character 5.
    const std::size_t second = chars.find(U' ') + 1;
    // The whole first letter of word two has to end left of where the text's first letter begins,
    // apart from half a unit of rounding.
    EXPECT_LT(rightOf(second), layout.characterRects[0].x + 0.5f);
    // Glyphs are matched to words by the character they carry, so the check does not depend on the
    // order in which the layout lists them.
    for (const auto& glyph : layout.glyphs) {
        if (glyph.character < second)
            EXPECT_GT(glyph.rect.x, layout.characterRects[second].x) << glyph.character;
    }
    // Every line's characters fill it from the right.
    for (std::size_t c = 0; c + 1 < chars.size(); ++c) {
        // A pair split over two lines is skipped because the next line starts at the right edge
        // again, which would look like a step backwards.
        if (layout.characterLines[c] != layout.characterLines[c + 1] || IsNeutral(chars[c]) ||
            IsNeutral(chars[c + 1]))
            continue;
        // Equal positions pass, so characters that share one rectangle do not fail the check.
        EXPECT_LE(layout.characterRects[c + 1].x, layout.characterRects[c].x + 0.5f) << c;
    }
    // The number inside still reads left to right.
    const std::size_t two = chars.find(U'2');
    // Must stop the test here, since the position is used as an index on the next line.
    ASSERT_NE(two, std::u32string::npos);
    EXPECT_LT(layout.characterRects[two].x, layout.characterRects[two + 1].x);

    // One line of it is the whole text, right to left.
    auto wide = Block(text);
    ASSERT_EQ(wide.Layout().lines.size(), 1u);
    EXPECT_GT(wide.Layout().characterRects[0].x, wide.Layout().characterRects[chars.size() - 1].x);

    // Cut short, it keeps its first words on the right and ends in "…" on the left, inside the box.
    TextSettings ellipsis;
    ellipsis.overflow = TextOverflow::Ellipsis;
    ellipsis.wrap = false;
    // Room for two words and the dots is far less than the seven words need, so a cut is certain.
    const float limit = Width(firstTwo) + Width("…");
    auto cut = Block(text, ellipsis, {limit, 1e6f});
    ASSERT_TRUE(cut.Layout().clipped);
    // A character that was cut away has no rectangle, so this proves that the start of the text
    // survived.
    ASSERT_TRUE(cut.CharacterRect(0).has_value());
    // The "…" is expected to be the last glyph in the list, although it is the leftmost one drawn.
    const float dotsX = cut.Layout().glyphs.back().rect.x;
    // Walks the kept characters and stops at the first one without a rectangle, so the cut part is
    // not examined.
    for (std::size_t c = 0; cut.CharacterRect(c); ++c) {
        EXPECT_GT(cut.CharacterRect(c)->x, dotsX) << c;
        EXPECT_LE(cut.CharacterRect(c)->x + cut.CharacterRect(c)->width, limit + 0.01f) << c;
    }
    EXPECT_GT(cut.CharacterRect(0)->x, cut.CharacterRect(second)->x);
}

TEST_F(TextLayoutTest, MandatoryBreaksAndOverlongWords) {
    auto block = Block("one\n\ntwo\n");
    // A newline belongs to the line it ends. An empty line therefore holds just its newline, and
    // the final newline opens one more line with no characters.
    EXPECT_EQ(LineTexts(block, "one\n\ntwo\n"),
              (std::vector<std::u32string>{U"one\n", U"\n", U"two\n", U""}));

    // A word wider than the box is split between letters rather than drawn past it.
    const std::string word = "Superlongword";
    // Half the word's width needs at least two pieces, and there is no space to break at.
    auto split = Block(word, {}, {Width(word) / 2, 1e6f});
    EXPECT_GE(split.LineCount(), 2u);
    for (const auto& line : split.Layout().lines) EXPECT_LE(line.rect.width, Width(word) / 2 + 0.01f);

    // Empty text has no lines at all, unlike the empty line that follows a trailing newline.
    EXPECT_EQ(Block("").LineCount(), 0u);
    TextSettings noWrap;
    noWrap.wrap = false;
    // With wrapping off the box width of 10 does not split the text, however far it runs past.
    EXPECT_EQ(Block("no wrap here at all", noWrap, {10, 1e6f}).LineCount(), 1u);
}

TEST_F(TextLayoutTest, AlignsEachLineInItsBox) {
    const Vec2 box{1000, 400};
    const float width = Width("Hi");
    // For a single line the preferred height is the line height, which the vertical cases need to
    // find the expected top.
    const float lineHeight = Block("Hi").PreferredSize().y;
    const struct {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        Vec2 topLeft;
    } cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, {0, 0}},
        {HorizontalAlign::Center, VerticalAlign::Middle, {(box.x - width) / 2, (box.y - lineHeight) / 2}},
        {HorizontalAlign::Right, VerticalAlign::Bottom, {box.x - width, box.y - lineHeight}},
    };
    for (const auto& c : cases) {
        TextSettings settings;
        settings.horizontal = c.horizontal;
        settings.vertical = c.vertical;
        auto block = Block("Hi", settings, box);
        ASSERT_EQ(block.LineCount(), 1u);
        EXPECT_NEAR(block.Layout().lines[0].rect.x, c.topLeft.x, 0.01f);
        EXPECT_NEAR(block.Layout().lines[0].rect.y, c.topLeft.y, 0.01f);
    }
}

TEST_F(TextLayoutTest, LineSpacingScalesTheGapBetweenLines) {
    TextSettings settings;
    settings.lineSpacing = 1.5f;
    auto spaced = Block("a\nb", settings);
    auto plain = Block("a\nb");
    // The text starts at the top of the box, so the second line's y is the whole gap. A natural
    // gap of 40 becomes 60 at a spacing of 1.5.
    const float natural = plain.Layout().lines[1].rect.y;
    EXPECT_GT(natural, 0);
    EXPECT_NEAR(spaced.Layout().lines[1].rect.y, natural * 1.5f, 0.01f);
}

TEST_F(TextLayoutTest, MeasuresPreferredSizeAndLineCount) {
    auto block = Block("abc abc abc abc");
    const Vec2 oneLine = block.PreferredSize();
    EXPECT_NEAR(oneLine.x, Width("abc abc abc abc"), 0.01f);
    // One spare unit lets two words fit despite rounding, while a third still does not.
    const float twoWords = Width("abc abc") + 1;
    // Passing a width measures as if the box were that wide: four words at two per line give two
    // lines, hence twice the height.
    const Vec2 wrapped = block.PreferredSize(twoWords);
    EXPECT_LE(wrapped.x, twoWords);
    EXPECT_NEAR(wrapped.y, 2 * oneLine.y, 0.01f);
    EXPECT_EQ(block.LineCount(), 1u);  // measuring leaves the label's own layout alone

    block.SetBox({twoWords, 1e6f});
    // Measures other markup in this label's box: six words at two per line make three lines. The
    // label's own count and markup must come out unchanged below.
    EXPECT_EQ(block.LineCountFor("abc abc abc abc abc abc"), 3u);
    EXPECT_EQ(block.LineCount(), 2u);
    EXPECT_EQ(block.Markup(), "abc abc abc abc");
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    TextSettings settings;
    settings.autoSize = true;
    settings.minSize = 26;
    settings.maxSize = 62;
    const std::string text = "Auto-size shrinks this sentence until it fits";
    const Vec2 box{600, 140};
    auto block = Block(text, settings, box);
    const float chosen = block.Layout().fontSize;
    EXPECT_GT(chosen, 26);
    EXPECT_LT(chosen, 62);
    // Candidate sizes are whole numbers, which is why the check below can take one more as the
    // next larger size.
    EXPECT_EQ(chosen, std::floor(chosen));
    EXPECT_LE(block.Layout().bounds.height, box.y + 0.01f);
    EXPECT_LE(block.Layout().bounds.width, box.x + 0.01f);

    // One size larger no longer fits.
    TextSettings fixed;
    // A fixed size in the same box shows that the search did not stop too early. Nothing is cut in
    // the default overflow mode, so the bounds may exceed the box.
    fixed.fontSize = chosen + 1;
    auto larger = Block(text, fixed, box);
    EXPECT_GT(larger.Layout().bounds.height, box.y);

    // Short text stops at the upper limit instead of growing to fill the box.
    EXPECT_EQ(Block("Hi", settings, box).Layout().fontSize, 62);
    // Text that does not fit even at the lower limit stays at 26 and overflows.
    EXPECT_EQ(Block(text + text + text + text, settings, {200, 40}).Layout().fontSize, 26);
}

TEST_F(TextLayoutTest, OverflowModesCutToTheBox) {
    const std::string text = "first line\nsecond line\nthird line";
    const float lineHeight = Block("x").PreferredSize().y;
    // Two and a half lines high, so the third line fits only partly and has to go as a whole when
    // cutting is on.
    const Vec2 box{1000, lineHeight * 2.5f};

    auto overflowing = Block(text, {}, box);
    EXPECT_EQ(overflowing.LineCount(), 3u);
    // Running past the box does not count as clipped; the flag is for text that was really
    // removed.
    EXPECT_FALSE(overflowing.Layout().clipped);

    TextSettings truncate;
    truncate.overflow = TextOverflow::Truncate;
    auto truncated = Block(text, truncate, box);
    EXPECT_EQ(truncated.LineCount(), 2u);
    EXPECT_TRUE(truncated.Layout().clipped);
    // The byte offset from find() serves as a character index because this text is plain ASCII
    // without tags.
    EXPECT_FALSE(truncated.CharacterRect(text.find("third")).has_value());

    // Wrapped text cut by the height ends its last line in "…".
    TextSettings wrappedEllipsis;
    wrappedEllipsis.overflow = TextOverflow::Ellipsis;
    const std::string words = "one two three four five six seven eight";
    // Here wrapping is on and the height does the cutting: three words fit a line, two lines fit
    // the box, and "seven eight" is left over.
    auto shortened = Block(words, wrappedEllipsis, {Width("one two three"), lineHeight * 2.5f});
    ASSERT_EQ(shortened.LineCount(), 2u);
    EXPECT_TRUE(shortened.Layout().clipped);
    const auto& lastLine = shortened.Layout().lines[1];
    const auto lastKept = shortened.CharacterRect(lastLine.firstCharacter + lastLine.characterCount - 2);
    ASSERT_TRUE(lastKept.has_value());
    EXPECT_GT(shortened.Layout().glyphs.back().rect.x, lastKept->x);
    // The dots are part of the line's width, so letters must give way until both fit.
    EXPECT_LE(lastLine.rect.width, Width("one two three") + 0.01f);

    TextSettings ellipsis;
    ellipsis.overflow = TextOverflow::Ellipsis;
    ellipsis.wrap = false;
    const std::string line = "A long single line that cannot fit";
    // The limit ends exactly after a word, which makes the number of characters that truncation
    // should keep known in advance.
    const float limit = Width("A long single");
    auto cut = Block(line, ellipsis, {limit, 1e6f});
    ASSERT_EQ(cut.LineCount(), 1u);
    EXPECT_TRUE(cut.Layout().clipped);
    EXPECT_LE(cut.Layout().lines[0].rect.width, limit + 0.01f);
    // The last character of the text is gone, so it has no rectangle.
    EXPECT_FALSE(cut.CharacterRect(line.size() - 1).has_value());

    // The same truncating settings now act on the width of one unwrapped line instead of on the
    // height.
    truncate.wrap = false;
    auto hardCut = Block(line, truncate, {limit, 1e6f});
    EXPECT_LE(hardCut.Layout().lines[0].rect.width, limit + 0.01f);
    // Truncation keeps every character that fits whole; the ellipsis gives up room for its "…".
    const auto keptUpTo = [&](TextBlock& block) {
        std::size_t kept = 0;
        while (block.CharacterRect(kept)) {
            EXPECT_LE(block.CharacterRect(kept)->x + block.CharacterRect(kept)->width, limit + 0.01f);
            ++kept;
        }
        return kept;
    };
    const std::size_t truncatedKeeps = keptUpTo(hardCut);
    // "A long single" has 13 characters, and the limit is its exact width.
    EXPECT_EQ(truncatedKeeps, std::string("A long single").size());
    EXPECT_LT(keptUpTo(cut), truncatedKeeps);
    // If 11 characters stay, "A long sing", that is 9 letters plus the dots, or 10 glyphs.
    EXPECT_EQ(cut.Layout().glyphs.size(), keptUpTo(cut) - 2 + 1);  // two spaces draw nothing; one "…"
}

TEST_F(TextLayoutTest, CharacterRectanglesFollowTheVisibleText) {
    const std::string markup = "<b>ab</b>c\nd";
    auto block = Block(markup);
    // Tags take no index but the newline does: a is 0, b is 1, c is 2, the newline is 3 and d is
    // 4. Index 5 is past the end and yields nothing.
    const auto a = block.CharacterRect(0);
    const auto b = block.CharacterRect(1);
    const auto c = block.CharacterRect(2);
    const auto d = block.CharacterRect(4);
    ASSERT_TRUE(a && b && c && d);
    EXPECT_NEAR(b->x, a->x + a->width, 0.01f);
    EXPECT_NEAR(c->x, b->x + b->width, 0.01f);
    EXPECT_EQ(a->y, c->y);
    EXPECT_NEAR(d->x, 0, 0.01f);
    // A character's rectangle spans the height of its line, so the next line starts where it ends.
    EXPECT_NEAR(d->y, a->y + a->height, 0.01f);
    EXPECT_FALSE(block.CharacterRect(5).has_value());

    // A Thai tone mark sits in its base letter's box.
    auto thai = Block("ก้า");
    ASSERT_TRUE(thai.CharacterRect(0) && thai.CharacterRect(1));
    // Character 1 is the mark over character 0. Sharing the rectangle keeps a position on either
    // of them from splitting the pair.
    EXPECT_EQ(*thai.CharacterRect(0), *thai.CharacterRect(1));
}

TEST_F(TextLayoutTest, SizeAndOffsetTagsMoveGlyphs) {
    TextSettings settings;
    settings.fontSize = 40;
    EXPECT_NEAR(Width("<size=200%>m</size>", settings), 2 * Width("m", settings), 0.01f);
    // At a font size of 40, 200% and an absolute 80 mean the same size, so both tags must double
    // the width.
    EXPECT_NEAR(Width("<size=80>m</size>", settings), 2 * Width("m", settings), 0.01f);
    // Absolute sizes scale with the size auto-size picks.
    settings.autoSize = true;
    settings.maxSize = 40;
    settings.minSize = 20;
    // The box takes half the width of the word, and the lower limit of 20 is half of 40, so the
    // search has a size at which the word fits on one line.
    auto shrunk = Block("<size=80>mmmmmmmm</size>", settings, {Width("<size=80>mmmmmmmm</size>") / 2, 1000});
    EXPECT_LT(shrunk.Layout().fontSize, 40);
    EXPECT_LE(shrunk.Layout().bounds.width, Width("<size=80>mmmmmmmm</size>") / 2 + 0.01f);

    auto raised = Block("x<voffset=10>x</voffset>");
    const auto& glyphs = raised.Layout().glyphs;
    ASSERT_EQ(glyphs.size(), 2u);
    // y grows downwards, so raising a glyph by 10 makes its y smaller by 10.
    EXPECT_NEAR(glyphs[1].rect.y, glyphs[0].rect.y - 10, 0.01f);

    // A larger size makes its line taller.
    EXPECT_NEAR(Block("a<size=200%>b</size>").PreferredSize().y, 2 * Block("a").PreferredSize().y, 0.01f);

    // A transparent word still takes its space.
    EXPECT_NEAR(Width("a<color=#FFFFFF00>word</color>b"), Width("awordb"), 0.01f);
}

TEST_F(TextLayoutTest, ColoursOutlineAndStrikeThrough) {
    TextSettings settings;
    settings.color = Color{0.2f, 0.1f, 0.3f, 1};
    settings.outlineColor = Color{0, 0, 0, 1};
    settings.outlineWidth = 4;
    auto block = Block("a<color=#FF000080>b</color><s>cd</s> <s>e</s>", settings);
    const auto& layout = block.Layout();
    // Five letters give five glyphs; the space between the struck parts draws nothing.
    ASSERT_EQ(layout.glyphs.size(), 5u);
    EXPECT_EQ(layout.glyphs[0].color, settings.color);
    // The tag's last two hex digits are the alpha: 80 is 128 out of 255.
    EXPECT_NEAR(layout.glyphs[1].color.a, 128 / 255.0f, 1e-4f);
    EXPECT_GT(layout.glyphs[0].outlineWidth, 0);
    // The layout stores the outline in another scale than the setting: 4 goes in, and at most 0.5
    // comes out.
    EXPECT_LE(layout.glyphs[0].outlineWidth, 0.5f);
    // One bar over "cd" and one over "e"; the space between them is not struck.
    ASSERT_EQ(layout.strikes.size(), 2u);
    // In the visible text "abcd e" the letters c and d are characters 2 and 3, and one bar has to
    // span both.
    const auto c = *block.CharacterRect(2);
    const auto d = *block.CharacterRect(3);
    EXPECT_NEAR(layout.strikes[0].rect.x, c.x, 0.01f);
    EXPECT_NEAR(layout.strikes[0].rect.width, c.width + d.width, 0.01f);

    // Spaces inside the tag are struck through, except where the line ends.
    auto words = Block("<s>struck out </s>");
    ASSERT_EQ(words.Layout().strikes.size(), 1u);
    // The bar covers the inner space but ends with the last letter, so the trailing space adds
    // nothing to its width.
    EXPECT_NEAR(words.Layout().strikes[0].rect.width, Width("struck out"), 0.01f);
}

// A sheet with a single sprite, reachable as index 0 or as "coin". Any other request returns
// nothing, which is how the test gets a sprite that is missing.
class Coins : public SpriteSheet {
public:
    std::optional<InlineSprite> Find(int index) const override {
        // Twice as wide as it is high, so a layout that ignored the shape of the sprite would show
        // up in the width.
        if (index == 0) return InlineSprite{7, {0, 0, 0.5f, 0.5f}, {64, 32}};
        return std::nullopt;
    }
    std::optional<InlineSprite> Find(std::string_view name) const override {
        if (name == "coin") return Find(0);
        return std::nullopt;
    }
};

TEST_F(TextLayoutTest, InlineSpritesScaleToTheFontSize) {
    Coins coins;
    TextSettings settings;
    settings.fontSize = 40;
    // Three sprites: one by index, one by name and one inside a transparent colour tag.
    auto block = Block("a<sprite=0>b<sprite name=\"coin\"><color=#FFFFFF00><sprite=0></color>", settings);
    // The sheet arrives after the markup, so sprites have to be looked up with the sheet that is
    // set when the layout is made. It is passed as a pointer, and `coins` is declared first so
    // that it outlives the block.
    block.SetSpriteSheet(&coins);
    const auto& layout = block.Layout();
    ASSERT_EQ(layout.sprites.size(), 3u);
    EXPECT_EQ(layout.sprites[0].texture, 7u);
    // The height follows the font size, 40, and the width follows from the shape: 40 * 64 / 32 =
    // 80.
    EXPECT_NEAR(layout.sprites[0].rect.height, 40, 0.01f);
    EXPECT_NEAR(layout.sprites[0].rect.width, 80, 0.01f);  // keeps its 2:1 shape
    // A sprite takes one character index: a is 0, the sprite 1 and b 2.
    EXPECT_NEAR(block.CharacterRect(2)->x, block.CharacterRect(1)->x + 80, 0.01f);
    // The colour tag reaches the sprite's tint, and a fully transparent sprite is still listed.
    EXPECT_EQ(layout.sprites[2].color.a, 0);

    // A sprite the sheet lacks takes no space, and is reported once, not on every relayout.
    const auto errors = log::ErrorCount();
    auto missing = Block("a<sprite=5>b", settings);
    missing.SetSpriteSheet(&coins);
    EXPECT_NEAR(missing.PreferredSize().x, Width("ab", settings), 0.01f);
    EXPECT_TRUE(missing.Layout().sprites.empty());
    // A new box calls for a new layout, which meets the missing sprite a second time without
    // raising the error count again.
    missing.SetBox({500, 500});
    EXPECT_TRUE(missing.Layout().sprites.empty());
    EXPECT_EQ(log::ErrorCount(), errors + 1);
}

TEST_F(TextLayoutTest, AStillLabelIsNotLaidOutAgain) {
    auto block = Block("steady");
    const auto version = block.Version();
    // These three calls repeat what Block() has already set, so each one must notice that nothing
    // changed and leave the version alone.
    block.SetMarkup("steady");
    block.SetBox({1e6f, 1e6f});
    block.SetSettings({});
    EXPECT_EQ(block.Version(), version);
    block.SetMarkup("changed");
    // One real change raises the version by exactly one.
    EXPECT_EQ(block.Version(), version + 1);
}

}  // namespace
}  // namespace engine::testing
