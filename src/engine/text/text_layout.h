#pragma once

#include "engine/render/draw_types.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// One distance-field glyph to draw, in the label's local space (origin at the box's top left, y downward).
struct GlyphQuad {
    Rect rect;
    Rect uv;
    TextureId page = 0;
    Color color;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;  ///< in distance-field units, 0..0.5
    std::uint32_t character = 0;
};

struct SpriteQuad {
    Rect rect;
    Rect uv;
    TextureId texture = 0;
    Color color;
    std::uint32_t character = 0;
};

/// A strike-through bar, drawn with the white texture.
struct StrikeQuad {
    Rect rect;
    Color color;
};

struct TextLine {
    std::uint32_t firstCharacter = 0;
    std::uint32_t characterCount = 0;
    Rect rect;  ///< the line's ink advance and height, after alignment
    float baseline = 0;
};

/// Laid-out text: everything a label draws, plus where each character went. Character indices count the
/// visible characters of the markup (tags removed, an inline sprite being one).
struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    std::vector<SpriteQuad> sprites;
    std::vector<StrikeQuad> strikes;
    std::vector<TextLine> lines;
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0, 0};
    Rect bounds;           ///< union of the lines
    float fontSize = 0;    ///< the size used, which auto-size chooses
    bool clipped = false;  ///< something was cut by the overflow mode

    [[nodiscard]] std::size_t LineCount() const { return lines.size(); }
    /// The advance box of a character on its line; nothing for one that was cut or is out of range.
    [[nodiscard]] std::optional<Rect> CharacterRect(std::size_t character) const;

    /// Per character: its box, and its line (-1 when it was cut).
    std::vector<Rect> characterRects;
    std::vector<std::int32_t> characterLines;
};

}  // namespace engine
