#pragma once

#include "engine/text/glyph_quads.h"
#include "engine/text/rich_text.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_layouter.h"
#include "engine/text/text_settings.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SpriteSheet;

/// A label's text: parsed, shaped and laid out only when its markup, settings, box or sprite sheet change, so
/// a still label costs nothing per frame. Labels and buttons hold one each.
class TextBlock {
public:
    TextBlock(FontLibrary& fonts, GlyphAtlas& atlas);

    /// Markup with tags; pass outside text through EscapeTags first.
    void SetMarkup(std::string_view markup);
    [[nodiscard]] const std::string& Markup() const { return _markup; }
    void SetSettings(const TextSettings& settings);
    [[nodiscard]] const TextSettings& Settings() const { return _settings; }
    /// The box the text is laid out in; an infinite side never wraps or cuts.
    void SetBox(Vec2 size);
    [[nodiscard]] Vec2 Box() const { return _box; }
    /// The pictures of the <sprite> tags; it must outlive the block or be replaced first.
    void SetSpriteSheet(const SpriteSheet* sheet);

    [[nodiscard]] const TextLayout& Layout();
    /// Goes up by one every time the layout changes.
    [[nodiscard]] std::uint64_t Version();

    /// The size the text wants when wrapped at `width` (infinite: one line per paragraph).
    [[nodiscard]] Vec2 PreferredSize(float width = std::numeric_limits<float>::infinity());
    [[nodiscard]] std::size_t LineCount() { return Layout().LineCount(); }
    /// The lines `markup` would take in this block's box and settings, leaving the block as it is.
    [[nodiscard]] std::size_t LineCountFor(std::string_view markup);
    [[nodiscard]] std::optional<Rect> CharacterRect(std::size_t character) {
        return Layout().CharacterRect(character);
    }
    /// The visible text, as a player reads it.
    [[nodiscard]] const std::string& PlainText() const { return _plainText; }

    /// Appends the draw commands of the text under `transform` (local space, y downward, to the camera's),
    /// with every colour multiplied by `tint`. The commands stay valid until the next call.
    void AppendDrawCommands(const glm::mat3& transform, Color tint, SortKey key, std::uint8_t renderLayer,
                            std::int16_t stencilRef, std::vector<DrawCommand>& out);

private:
    FontLibrary& _fonts;
    TextLayouter _layouter;
    std::string _markup;
    std::string _plainText;
    RichText _rich;
    std::optional<ShapedText> _shaped;
    TextSettings _settings;
    Vec2 _box{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    const SpriteSheet* _sheet = nullptr;
    std::optional<TextLayouter::Sprites> _sprites;  // looked up again when the markup or sheet changes
    TextLayout _layout;
    bool _layoutDirty = true;
    std::uint64_t _version = 0;
    GlyphQuads _quads;

    TextLayout _measure;
    float _measuredWidth = -1;
    std::uint64_t _measuredVersion = 0;
    Vec2 _measured{0, 0};

    const ShapedText& Shaped();
    const TextLayouter::Sprites& Sprites();
    void Refresh();
};

}  // namespace engine
