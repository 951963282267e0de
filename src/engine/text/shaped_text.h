#pragma once

#include "engine/text/font_library.h"
#include "engine/text/rich_text.h"

#include <cstdint>
#include <vector>

namespace engine {

/// One positioned glyph of shaped text, in ems of its character's size.
struct ShapedGlyph {
    enum class Kind : std::uint8_t { Glyph, Sprite, Invisible };
    Kind kind = Kind::Glyph;
    FontId font = -1;
    std::uint32_t glyph = 0;      ///< glyph index in the font, or the sprite's index in RichText::sprites
    std::uint32_t character = 0;  ///< first character of its cluster
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;       ///< upward
    std::uint8_t level = 0;  ///< bidirectional embedding level: odd reads right to left
};

/// Rich text split into runs of one font and script, each shaped once at the font's design size (so every
/// size is a plain scale), with the places where a line may or must break.
struct ShapedText {
    enum class Break : std::uint8_t { None, Allowed, Mandatory };

    std::vector<ShapedGlyph> glyphs;  ///< in character order, right-to-left runs included
    std::vector<Break> breakBefore;   ///< per character, plus one for the end
    bool rightToLeft = false;         ///< the paragraph's direction, from its first strong character

    [[nodiscard]] static ShapedText Shape(const RichText& text, FontStyle style, const FontLibrary& fonts);
};

}  // namespace engine
