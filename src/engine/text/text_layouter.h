#pragma once

#include "engine/text/shaped_text.h"
#include "engine/text/sprite_sheet.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_settings.h"

#include <array>
#include <optional>

namespace engine {

class GlyphAtlas;

/// Lays shaped text out in a box: wraps at the allowed breaks, aligns, picks the auto-size and applies the
/// overflow mode. Shaping is size-independent, so trying several sizes costs only the line breaking.
class TextLayouter {
public:
    TextLayouter(const FontLibrary& fonts, GlyphAtlas& atlas);

    using Sprites = std::vector<std::optional<InlineSprite>>;

    /// Looks up each sprite tag of `text` in `sheet` (which may be null), logging the ones it lacks.
    [[nodiscard]] static Sprites FindSprites(const RichText& text, const SpriteSheet* sheet);

    /// Fills `out` (reusing its storage) for a box of `box` pixels. An unbounded height is allowed. `sprites`
    /// holds FindSprites of `text`.
    void Layout(const RichText& text, const ShapedText& shaped, const TextSettings& settings, Vec2 box,
                const Sprites& sprites, TextLayout& out);

private:
    struct LineSpan {
        std::size_t begin = 0, end = 0;  // glyph range
        float width = 0;                 // without trailing spaces
        float size = 0;                  // largest character size on the line
    };
    struct Breaking {
        std::vector<LineSpan> lines;
        bool brokeWord = false;
    };

    const FontLibrary& _fonts;
    GlyphAtlas& _atlas;
    std::array<std::optional<ShapedText>, 2> _ellipsis;  // per style

    // Per layout call.
    const RichText* _text = nullptr;
    const ShapedText* _shaped = nullptr;
    const TextSettings* _settings = nullptr;
    const Sprites* _sprites = nullptr;
    std::vector<float> _advances;  // pixels at the size being tried
    std::vector<float> _sizes;
    std::vector<float> _prefix;       // running sum of _advances
    std::vector<std::size_t> _order;  // the glyphs of a mixed-direction line, left to right
    std::vector<float> _pens;         // where each of them starts, from the line's left
    float _ascent = 0.8f;             // of the style's first face, in ems
    float _lineHeight = 1.0f;
    float _referenceSize = 42;

    void Measure(float baseSize);
    [[nodiscard]] Breaking Break(float width) const;
    [[nodiscard]] bool Fits(const Breaking& breaking, Vec2 box) const;
    [[nodiscard]] float ChooseSize(Vec2 box);
    [[nodiscard]] bool StartsCluster(std::size_t glyph) const;
    [[nodiscard]] bool IsSpace(std::size_t glyph) const;
    [[nodiscard]] float SizeOf(std::size_t character, float baseSize) const;
    [[nodiscard]] float NaturalHeight(const LineSpan& line) const { return line.size * _lineHeight; }
    [[nodiscard]] std::size_t ClusterEnd(std::size_t glyph) const;
    [[nodiscard]] const ShapedText& Ellipsis();
    [[nodiscard]] std::size_t LinesThatFit(const std::vector<LineSpan>& lines, float height,
                                           float& contentHeight) const;
    /// The end of the glyphs of `line` that fit `width`, leaving room for an ellipsis when one is wanted.
    [[nodiscard]] std::size_t CutToWidth(const LineSpan& line, float width, bool ellipsis);
    void Emit(const Breaking& breaking, float baseSize, Vec2 box, TextLayout& out);
    static void AddStrike(TextLayout& out, float x, float width, float baseline, float size, Color color);
    /// Fills _pens for the glyphs `begin`..`end` of a line holding right-to-left text; false when it holds
    /// none.
    [[nodiscard]] bool PlaceInDisplayOrder(std::size_t begin, std::size_t end);
    void EmitLine(const LineSpan& line, std::size_t keptEnd, bool withEllipsis, float top, float baseSize,
                  Vec2 box, TextLayout& out);
};

}  // namespace engine
