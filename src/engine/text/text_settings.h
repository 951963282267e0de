#pragma once

#include "engine/render/draw_types.h"
#include "engine/text/font_library.h"

namespace engine {

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// What happens to text that does not fit its box.
enum class TextOverflow : std::uint8_t {
    Overflow,  ///< drawn past the box
    Ellipsis,  ///< cut to the box, the last line ending in "…"
    Truncate,  ///< cut to the box
};

/// How a label lays out and draws its text. Sizes are pixels in the label's space.
struct TextSettings {
    float fontSize = 42;
    FontStyle style = FontStyle::Regular;
    Color color = Color::White();
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1;  ///< times the font's own line height
    /// Picks the largest whole size between minSize and maxSize at which the text fits its box without
    /// breaking a word; fontSize is then ignored, and absolute <size> tags scale with the chosen size.
    bool autoSize = false;
    float minSize = 26;
    float maxSize = 62;
    TextOverflow overflow = TextOverflow::Overflow;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;  ///< pixels at fontSize
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0, 0};  ///< pixels, y downward
    bool operator==(const TextSettings&) const = default;
};

}  // namespace engine
