#pragma once

#include "engine/render/draw_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The look that tags give a run of characters.
struct RichStyle {
    std::optional<Color> color;  ///< none: the label's own colour
    float size = 100;            ///< pixels at the label's font size, or a percentage of it
    bool sizeIsPercent = true;
    float verticalOffset = 0;  ///< pixels, upward
    bool bold = false;
    bool strikeThrough = false;
    bool operator==(const RichStyle&) const = default;
};

/// An inline sprite tag: the sprite sheet of the label resolves it by index or by name.
struct RichSprite {
    std::size_t position = 0;  ///< index of its U+FFFC in RichText::text
    int index = -1;            ///< -1 when looked up by name
    std::string name;
};

/// Marked-up text split into the characters a player sees and the style of each. Understands
/// <color=#RRGGBB[AA]|name>, <size=N|N%>, <voffset=N>, <b>, <s>, <sprite=N>, <sprite name="X"> and <noparse>,
/// case-insensitively; a tag left open runs to the end, and anything else in angle brackets is shown as
/// written.
struct RichText {
    std::u32string text;                 ///< visible characters; each inline sprite is one U+FFFC
    std::vector<std::uint16_t> styleOf;  ///< per character of `text`, an index into `styles`
    std::vector<RichStyle> styles;       ///< styles[0] is the untagged style
    std::vector<RichSprite> sprites;

    [[nodiscard]] static RichText Parse(std::string_view markup);
    /// The visible text in UTF-8, without sprites.
    [[nodiscard]] std::string PlainText() const;
    [[nodiscard]] const RichStyle& StyleAt(std::size_t character) const { return styles[styleOf[character]]; }
};

/// Wraps plain text (a player's name, a number from the server) so that markup shows it exactly as written.
[[nodiscard]] std::string EscapeTags(std::string_view plainText);

/// The visible text of markup, as a player reads it.
[[nodiscard]] std::string StripTags(std::string_view markup);

}  // namespace engine
