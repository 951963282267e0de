/*
 * Keeps a label's parsed, shaped and laid-out text and rebuilds the stale stages on demand. The
 * setters drop the stages their value feeds and mark the layout dirty; reading the layout or its
 * version goes through Refresh, which shapes and finds sprites if needed, lays out once and raises
 * the version. That version also keys the cached preferred size and goes to the quads with the
 * layout.
 */
#include "engine/text/text_block.h"

#include <algorithm>

namespace engine {

TextBlock::TextBlock(FontLibrary& fonts, GlyphAtlas& atlas) : _fonts(fonts), _layouter(fonts, atlas) {}

void TextBlock::SetMarkup(std::string_view markup) {
    if (markup == _markup) return;
    _markup = markup;
    _rich = RichText::Parse(_markup);
    _plainText = _rich.PlainText();
    _shaped.reset();
    _sprites.reset();
    _layoutDirty = true;
}

void TextBlock::SetSettings(const TextSettings& settings) {
    if (settings == _settings) return;
    // Shaping takes only the text, style and fonts, so a new size, colour or alignment keeps the
    // shaped glyphs.
    if (settings.style != _settings.style) _shaped.reset();
    _settings = settings;
    _layoutDirty = true;
}

void TextBlock::SetBox(Vec2 size) {
    if (size == _box) return;
    _box = size;
    _layoutDirty = true;
}

void TextBlock::SetSpriteSheet(const SpriteSheet* sheet) {
    if (sheet == _sheet) return;
    _sheet = sheet;
    _sprites.reset();
    _layoutDirty = true;
}

const ShapedText& TextBlock::Shaped() {
    if (!_shaped) _shaped = ShapedText::Shape(_rich, _settings.style, _fonts);
    return *_shaped;
}

void TextBlock::Refresh() {
    if (!_layoutDirty) return;
    _layouter.Layout(_rich, Shaped(), _settings, _box, Sprites(), _layout);
    _layoutDirty = false;
    ++_version;
}

const TextLayouter::Sprites& TextBlock::Sprites() {
    if (!_sprites) _sprites = TextLayouter::FindSprites(_rich, _sheet);
    return *_sprites;
}

const TextLayout& TextBlock::Layout() {
    Refresh();
    return _layout;
}

std::uint64_t TextBlock::Version() {
    Refresh();
    return _version;
}

Vec2 TextBlock::PreferredSize(float width) {
    // Asking for the version refreshes first, so it is at least 1 here and the initial measured
    // version of 0 cannot match.
    const std::uint64_t version = Version();
    if (version == _measuredVersion && width == _measuredWidth) return _measured;
    TextSettings settings = _settings;
    if (settings.autoSize) {
        settings.autoSize = false;
        settings.fontSize = settings.maxSize;
    }
    settings.overflow = TextOverflow::Overflow;
    // The separate output leaves the block's own layout and version alone. With infinite height
    // any vertical alignment starts at 0, so the last line's bottom is the full height.
    _layouter.Layout(_rich, Shaped(), settings, {width, std::numeric_limits<float>::infinity()}, Sprites(),
                     _measure);
    float widest = 0;
    for (const auto& line : _measure.lines) widest = std::max(widest, line.rect.width);
    const float height =
        _measure.lines.empty() ? 0 : _measure.lines.back().rect.y + _measure.lines.back().rect.height;
    _measured = {widest, height};
    _measuredWidth = width;
    _measuredVersion = version;
    return _measured;
}

std::size_t TextBlock::LineCountFor(std::string_view markup) {
    const RichText rich = RichText::Parse(markup);
    const ShapedText shaped = ShapedText::Shape(rich, _settings.style, _fonts);
    TextLayout layout;
    _layouter.Layout(rich, shaped, _settings, _box, TextLayouter::FindSprites(rich, _sheet), layout);
    return layout.LineCount();
}

void TextBlock::AppendDrawCommands(const glm::mat3& transform, Color tint, SortKey key,
                                   std::uint8_t renderLayer, std::int16_t stencilRef,
                                   std::vector<DrawCommand>& out) {
    const TextLayout& layout = Layout();
    // Layout() has to run first: it may raise the version passed here.
    _quads.Update(layout, _version, transform, tint);
    _quads.AppendDrawCommands(key, renderLayer, stencilRef, out);
}

}  // namespace engine
