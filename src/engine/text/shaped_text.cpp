/*
 * Shapes styled text into glyphs in reading order and finds where its lines may break. Shape gets
 * the breaks and the bidirectional levels from ICU, which works on a UTF-16 copy. Itemise then
 * cuts the characters into runs of one font, script and level, and ShapeRun passes the text runs
 * to HarfBuzz one after another. Positions in the result count characters of RichText::text, not
 * UTF-16 units, and advances and offsets are in ems.
 */
#include "engine/text/shaped_text.h"

#include "engine/text/font_face.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

constexpr char32_t ObjectReplacement = 0xFFFC;

// A half-open range of characters that are shaped together. Sprite and invisible runs hold one
// character each, since Itemise extends only glyph runs. An odd level means right to left, and a
// negative font means that there is none.
struct CharacterRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    ShapedGlyph::Kind kind = ShapedGlyph::Kind::Glyph;
    FontId font = -1;
    UScriptCode script = USCRIPT_COMMON;
    std::uint8_t level = 0;
};

/// The text as UTF-16, for ICU, with the character index of each UTF-16 unit and one past the end.
struct Utf16Text {
    std::u16string units;
    std::vector<std::size_t> characterAt;

    // For "a", a character above U+FFFF and "b" this makes four units, and characterAt is 0, 1, 1,
    // 2, 3. The last entry is needed because ICU reports a break position at the end of the text.
    explicit Utf16Text(const std::u32string& text) {
        units.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<UChar32>(text[i]);
            characterAt.push_back(i);
            if (U16_LENGTH(c) == 2) {
                units.push_back(static_cast<char16_t>(U16_LEAD(c)));
                units.push_back(static_cast<char16_t>(U16_TRAIL(c)));
                characterAt.push_back(i);
            } else {
                units.push_back(static_cast<char16_t>(c));
            }
        }
        characterAt.push_back(text.size());
    }
    [[nodiscard]] const UChar* Data() const { return reinterpret_cast<const UChar*>(units.data()); }
    [[nodiscard]] auto Size() const { return static_cast<int32_t>(units.size()); }
};

// The embedding, override and isolate controls count as well, because they raise levels even where
// no right-to-left letter occurs.
bool HasRightToLeft(const std::u32string& text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        switch (u_charDirection(static_cast<UChar32>(c))) {
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC:
            case U_RIGHT_TO_LEFT_EMBEDDING:
            case U_RIGHT_TO_LEFT_OVERRIDE:
            case U_RIGHT_TO_LEFT_ISOLATE:
                return true;
            default:
                return false;
        }
    });
}

/// Each character's embedding level by the Unicode bidirectional rules, and whether the paragraph reads right
/// to left. Text without right-to-left characters is all level 0 and skips the analysis.
std::vector<std::uint8_t> ResolveLevels(const std::u32string& text, bool& rightToLeft) {
    // These zeros are also the answer when ICU fails, so the text is then treated as left to
    // right.
    std::vector<std::uint8_t> levels(text.size(), 0);
    rightToLeft = false;
    if (!HasRightToLeft(text)) return levels;
    const Utf16Text utf16(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), &ubidi_close);
    if (!bidi) return levels;
    // The paragraph's direction comes from its first strongly directional character, and is left
    // to right if there is none. ICU keeps a pointer to the units instead of a copy, so utf16 has
    // to outlive bidi.
    ubidi_setPara(bidi.get(), utf16.Data(), utf16.Size(), UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* unitLevels = U_SUCCESS(status) ? ubidi_getLevels(bidi.get(), &status) : nullptr;
    if (U_FAILURE(status) || unitLevels == nullptr) return levels;
    rightToLeft = ubidi_getParaLevel(bidi.get()) % 2 == 1;
    for (int32_t unit = 0; unit < utf16.Size(); ++unit) {
        // Both halves of a surrogate pair write to the same character.
        levels[utf16.characterAt[static_cast<std::size_t>(unit)]] = unitLevels[unit];
    }
    return levels;
}

bool IsNeutral(UScriptCode script) { return script == USCRIPT_COMMON || script == USCRIPT_INHERITED; }

// True for combining marks. Itemise tries to keep them in the font of the preceding letter, since
// a mark shaped in another font cannot be attached to it.
bool FollowsItsBase(char32_t c) {
    const auto category = u_charType(static_cast<UChar32>(c));
    return category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK ||
           category == U_COMBINING_SPACING_MARK;
}

/// Each character's script, with common ones (spaces, digits, punctuation) taking their neighbour's, so that
/// a run is shaped by the rules of the script it sits in.
std::vector<UScriptCode> ResolveScripts(const std::u32string& text) {
    std::vector<UScriptCode> scripts(text.size(), USCRIPT_COMMON);
    UScriptCode last = USCRIPT_COMMON;
    // The forward pass gives a neutral character the script before it. Leading ones have none and
    // stay neutral: in "12 abc" the digits and the space are still common after this loop.
    for (std::size_t i = 0; i < text.size(); ++i) {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode own = uscript_getScript(static_cast<UChar32>(text[i]), &status);
        scripts[i] = U_SUCCESS(status) && !IsNeutral(own) ? own : last;
        if (!IsNeutral(scripts[i])) last = scripts[i];
    }
    // The backward pass fills those from the script that follows, Latin in "12 abc". The starting
    // value covers text that is neutral throughout, so no neutral script is left in the result.
    UScriptCode next = USCRIPT_LATIN;
    for (std::size_t i = text.size(); i-- > 0;) {
        if (IsNeutral(scripts[i])) scripts[i] = next;
        next = scripts[i];
    }
    return scripts;
}

std::vector<CharacterRun> Itemise(const RichText& rich, FontStyle baseStyle, const FontLibrary& fonts,
                                  const std::vector<std::uint8_t>& levels) {
    const auto scripts = ResolveScripts(rich.text);
    std::vector<bool> isSprite(rich.text.size(), false);
    // Each sprite position must lie within the text, as it does in what RichText::Parse returns.
    for (const auto& sprite : rich.sprites) isSprite[sprite.position] = true;

    std::vector<CharacterRun> runs;
    FontId previousFont = -1;
    for (std::size_t i = 0; i < rich.text.size(); ++i) {
        const char32_t c = rich.text[i];
        CharacterRun run{i, i + 1, ShapedGlyph::Kind::Glyph, -1, scripts[i], levels[i]};
        // A bold tag replaces the base style; other characters use the style passed in.
        const FontStyle style = rich.StyleAt(i).bold ? FontStyle::Bold : baseStyle;
        if (isSprite[i] && c == ObjectReplacement) {
            run.kind = ShapedGlyph::Kind::Sprite;
        } else if (u_charType(static_cast<UChar32>(c)) == U_CONTROL_CHAR) {
            // Control characters such as a newline are not shaped but keep an entry in the output.
            run.kind = ShapedGlyph::Kind::Invisible;
        } else {
            UErrorCode status = U_ZERO_ERROR;
            const bool neutral = IsNeutral(uscript_getScript(static_cast<UChar32>(c), &status));
            const bool sameWeight = i > 0 && rich.StyleAt(i - 1).bold == rich.StyleAt(i).bold;
            // A neutral character or mark stays in the preceding font if that font has it, so a
            // space between two words in a fallback font does not split their run. A change of
            // weight, or a sprite or control character in between, forces a fresh lookup.
            const bool keepFont = previousFont >= 0 && sameWeight && (neutral || FollowsItsBase(c)) &&
                                  !runs.empty() && runs.back().kind == ShapedGlyph::Kind::Glyph &&
                                  fonts.Face(previousFont).HasGlyph(c);
            run.font = keepFont ? previousFont : fonts.FaceFor(c, style);
            previousFont = run.font;
        }
        // Colour, size and offset are not compared, so a change in them alone does not interrupt
        // kerning or ligatures. The level is compared because a run is shaped in a single
        // direction.
        if (!runs.empty() && run.kind == ShapedGlyph::Kind::Glyph && runs.back().kind == run.kind &&
            runs.back().font == run.font && runs.back().script == run.script &&
            runs.back().level == run.level) {
            runs.back().end = run.end;
        } else {
            runs.push_back(run);
        }
    }
    return runs;
}

void ShapeRun(const RichText& rich, const CharacterRun& run, const FontLibrary& fonts, hb_buffer_t* buffer,
              std::vector<ShapedGlyph>& out) {
    // These characters bypass HarfBuzz and get one entry each, with no advance set here. Text for
    // which no font was found ends up as Invisible.
    if (run.kind != ShapedGlyph::Kind::Glyph || run.font < 0) {
        for (std::size_t i = run.begin; i < run.end; ++i) {
            ShapedGlyph glyph;
            glyph.kind = run.kind;
            glyph.character = static_cast<std::uint32_t>(i);
            glyph.level = run.level;
            if (run.kind == ShapedGlyph::Kind::Sprite) {
                for (std::size_t s = 0; s < rich.sprites.size(); ++s) {
                    // For a sprite, the glyph field holds an index into rich.sprites instead of a
                    // font's glyph index.
                    if (rich.sprites[s].position == i) glyph.glyph = static_cast<std::uint32_t>(s);
                }
            } else {
                glyph.kind = ShapedGlyph::Kind::Invisible;
            }
            out.push_back(glyph);
        }
        return;
    }
    const FontFace& face = fonts.Face(run.font);
    // The buffer is shared by all runs, and clearing it also drops the script and direction, so
    // both are set again below.
    hb_buffer_clear_contents(buffer);
    // The whole text goes in as context, so shaping at a run's edge sees its neighbours.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(rich.text.data()),
                        static_cast<int>(rich.text.size()), static_cast<unsigned>(run.begin),
                        static_cast<int>(run.end - run.begin));
    // ICU and HarfBuzz number scripts differently, so the four-letter name, such as "Arab",
    // carries the script across. The -1 marks it as null-terminated.
    hb_buffer_set_script(buffer, hb_script_from_string(uscript_getShortName(run.script), -1));
    const bool rightToLeft = run.level % 2 == 1;
    // The direction comes from the bidirectional levels, not the script: digits inside Arabic read left to
    // right.
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is still unset, here the language; the script and direction chosen above
    // remain.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.HarfBuzzFont(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // With 2048 units per em, an advance of 1024 becomes 0.5.
    const float perEm = 1.0f / face.UnitsPerEm();
    // Marks where this run begins in the output, so that the reversal below leaves earlier runs
    // alone.
    const std::size_t first = out.size();
    for (unsigned g = 0; g < count; ++g) {
        ShapedGlyph glyph;
        glyph.font = run.font;
        glyph.glyph = infos[g].codepoint;
        // The cluster is an index into the whole text, not into the run. A ligature carries its
        // lowest one: "fi" at 4 and 5 drawn as one glyph gives 4, and no glyph then has 5.
        glyph.character = infos[g].cluster;
        glyph.advance = static_cast<float>(positions[g].x_advance) * perEm;
        glyph.offsetX = static_cast<float>(positions[g].x_offset) * perEm;
        // HarfBuzz's sign is kept, so a positive value moves the glyph up.
        glyph.offsetY = static_cast<float>(positions[g].y_offset) * perEm;
        glyph.level = run.level;
        out.push_back(glyph);
    }
    // Shaping hands right-to-left glyphs over in display order; lines are broken in reading order, and each
    // line turns them back when it is laid out.
    if (rightToLeft) std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

/// Line-break opportunities by the Unicode rules, with dictionaries for scripts written without spaces
/// (Thai).
std::vector<ShapedText::Break> FindBreaks(const std::u32string& text) {
    // Entry i describes the place before character i, and the additional last entry the end of the
    // text. If ICU fails, the entries all stay None.
    std::vector<ShapedText::Break> breaks(text.size() + 1, ShapedText::Break::None);
    const Utf16Text utf16(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> iterator(
        ubrk_open(UBRK_LINE, "", utf16.Data(), utf16.Size(), &status), &ubrk_close);
    if (U_FAILURE(status) || !iterator) return breaks;
    // The first call already moves past the start, so entry 0 stays None. In "a b" the first
    // position is 2, since the space stays on the line of the a.
    for (int32_t at = ubrk_next(iterator.get()); at != UBRK_DONE; at = ubrk_next(iterator.get())) {
        const int32_t rule = ubrk_getRuleStatus(iterator.get());
        // In "a\nb" the position after the newline has a hard status, so entry 2 becomes
        // Mandatory.
        const bool hard = rule >= UBRK_LINE_HARD && rule < UBRK_LINE_HARD_LIMIT;
        breaks[utf16.characterAt[static_cast<std::size_t>(at)]] =
            hard ? ShapedText::Break::Mandatory : ShapedText::Break::Allowed;
    }
    return breaks;
}

}  // namespace

// Empty text gives no glyphs and a single break entry of None.
ShapedText ShapedText::Shape(const RichText& text, FontStyle style, const FontLibrary& fonts) {
    ShapedText shaped;
    shaped.breakBefore = FindBreaks(text.text);
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), &hb_buffer_destroy);
    // Also sets shaped.rightToLeft through its reference parameter, and has to run before Itemise,
    // which splits runs by these levels.
    const auto levels = ResolveLevels(text.text, shaped.rightToLeft);
    for (const auto& run : Itemise(text, style, fonts, levels))
        ShapeRun(text, run, fonts, buffer.get(), shaped.glyphs);
    return shaped;
}

}  // namespace engine
