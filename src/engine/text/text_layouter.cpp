/*
 * Turns shaped glyphs into positioned quads, lines and character boxes. Layout stores its
 * arguments in members that the other methods read, settles the size, then runs Measure, Break and
 * Emit in that order. Measure fills per-glyph sizes, advances and a running sum, from which
 * breaking, cutting and placing get a width by one subtraction. Auto-sizing overwrites those
 * arrays at each size it tries, so the chosen size must be measured again before anything is
 * emitted.
 */
#include "engine/text/text_layouter.h"

#include "engine/core/log.h"
#include "engine/text/font_face.h"
#include "engine/text/glyph_atlas.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float Slack = 0.01f;  // pixels: rounding must not push a line that fits onto the next
// Inline sprites and strike-through bars sit at these heights, in ems above the baseline.
constexpr float SpriteTop = 0.8f;
// Starting 0.8 em above the baseline, a sprite of this height reaches 0.2 em below it.
constexpr float SpriteHeight = 1.0f;
constexpr float StrikeCenter = 0.3f;
constexpr float StrikeThickness = 0.07f;

Rect Union(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width);
    const float bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

}  // namespace

TextLayouter::TextLayouter(const FontLibrary& fonts, GlyphAtlas& atlas) : _fonts(fonts), _atlas(atlas) {}

// Neighbouring glyphs with the same character index form one cluster, such as a letter and its
// mark. Wrapping and cutting stop only at cluster starts, so such a group stays on one line.
bool TextLayouter::StartsCluster(std::size_t g) const {
    const auto& glyphs = _shaped->glyphs;
    return g == 0 || glyphs[g - 1].character != glyphs[g].character;
}

// An invisible glyph counts as space whatever its character, while a sprite never does, so a
// sprite at a line's end still counts towards the width.
bool TextLayouter::IsSpace(std::size_t g) const {
    const auto& glyph = _shaped->glyphs[g];
    return glyph.kind == ShapedGlyph::Kind::Invisible ||
           (glyph.kind == ShapedGlyph::Kind::Glyph &&
            u_isUWhiteSpace(static_cast<UChar32>(_text->text[glyph.character])));
}

std::size_t TextLayouter::ClusterEnd(std::size_t g) const {
    const auto& glyphs = _shaped->glyphs;
    std::size_t next = g + 1;
    while (next < glyphs.size() && glyphs[next].character == glyphs[g].character) ++next;
    return next;
}

// Absolute sizes shrink along with auto-size: with a reference of 40 and a base of 20, a size of
// 30 becomes 15, while 50 percent becomes 10.
float TextLayouter::SizeOf(std::size_t character, float baseSize) const {
    const RichStyle& style = _text->StyleAt(character);
    if (style.sizeIsPercent) return baseSize * style.size / 100.0f;
    return style.size * baseSize / _referenceSize;
}

void TextLayouter::Measure(float baseSize) {
    const auto& glyphs = _shaped->glyphs;
    _advances.resize(glyphs.size());
    _sizes.resize(glyphs.size());
    // One entry more than there are glyphs, so a range may end after the last one. Advances of 10,
    // 12 and 8 give 0, 10, 22, 30, and glyphs 1 up to 3 measure 30 - 10 = 20.
    _prefix.resize(glyphs.size() + 1);
    _prefix[0] = 0;
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        const float size = SizeOf(glyphs[g].character, baseSize);
        float advance = glyphs[g].advance * size;
        // A sprite's width follows its picture's shape: at size 20 a 64 by 32 picture advances 40.
        // One that was not found, or has no height, takes no room, and EmitLine draws nothing for
        // it.
        if (glyphs[g].kind == ShapedGlyph::Kind::Sprite) {
            const auto& sprite = (*_sprites)[glyphs[g].glyph];
            advance =
                sprite && sprite->size.y > 0 ? size * SpriteHeight * sprite->size.x / sprite->size.y : 0;
        }
        _sizes[g] = size;
        _advances[g] = advance;
        _prefix[g + 1] = _prefix[g] + advance;
    }
}

// Greedy, in one pass. With glyphs 10 wide and a width of 50, "ab cdefgh" passes the edge at e and
// goes back to the break before c; then h no longer fits and has no break to return to, so the
// word is split. The lines are "ab ", "cdefg" and "h".
TextLayouter::Breaking TextLayouter::Break(float width) const {
    Breaking result;
    const auto& glyphs = _shaped->glyphs;
    const auto& breaks = _shaped->breakBefore;
    const bool wrap = _settings->wrap;

    // Trailing spaces stay in the line's range but not in its width. They do count for its size,
    // so a line of nothing but spaces keeps its height.
    auto push = [&](std::size_t begin, std::size_t end) {
        LineSpan line{begin, end, 0, 0};
        std::size_t inkEnd = end;
        while (inkEnd > begin && IsSpace(inkEnd - 1)) --inkEnd;
        line.width = _prefix[inkEnd] - _prefix[begin];
        for (std::size_t g = begin; g < end; ++g) line.size = std::max(line.size, _sizes[g]);
        result.lines.push_back(line);
    };

    std::size_t lineBegin = 0;
    std::optional<std::size_t> lastBreak;
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        // A break before a line's own first glyph is ignored, as it would only add an empty line.
        if (StartsCluster(g) && g > lineBegin) {
            const auto kind = breaks[glyphs[g].character];
            if (kind == ShapedText::Break::Mandatory) {
                push(lineBegin, g);
                lineBegin = g;
                lastBreak.reset();
            } else if (kind == ShapedText::Break::Allowed) {
                lastBreak = g;
            }
        }
        // A space may hang past the edge; the next visible glyph includes it in the width and
        // wraps if needed.
        if (!wrap || IsSpace(g)) continue;
        // Repeats because what moves to the new line can itself be too wide and need a second cut.
        while (g > lineBegin && _prefix[g + 1] - _prefix[lineBegin] > width + Slack) {
            std::size_t cut = g;
            if (lastBreak && *lastBreak > lineBegin) {
                cut = *lastBreak;
            } else {
                while (cut > lineBegin && !StartsCluster(cut)) --cut;
                if (cut == lineBegin) break;  // one cluster wider than the box: it stays
                result.brokeWord = true;
            }
            push(lineBegin, cut);
            lineBegin = cut;
            lastBreak.reset();
        }
    }
    if (!glyphs.empty()) push(lineBegin, glyphs.size());
    // Text ending in a line break gets one more line without glyphs. Its size is 0 until Emit
    // replaces it.
    if (!glyphs.empty() && breaks.back() == ShapedText::Break::Mandatory) push(glyphs.size(), glyphs.size());
    return result;
}

bool TextLayouter::Fits(const Breaking& breaking, Vec2 box) const {
    // A split word counts as not fitting, so auto-size goes on shrinking until words stay whole or
    // the smallest size is reached.
    if (breaking.brokeWord) return false;
    float height = 0;
    for (std::size_t i = 0; i < breaking.lines.size(); ++i) {
        const auto& line = breaking.lines[i];
        if (line.width > box.x + Slack) return false;
        // Line spacing applies between lines but not below the last: two lines of 20 at a spacing
        // of 1.5 need 50, not 60.
        height += i + 1 < breaking.lines.size() ? NaturalHeight(line) * _settings->lineSpacing
                                                : NaturalHeight(line);
    }
    return height <= box.y + Slack;
}

// Only whole sizes are tried, with the minimum rounded up and the maximum rounded down. If that
// leaves no range, the rounded minimum is used.
float TextLayouter::ChooseSize(Vec2 box) {
    const float smallest = std::ceil(std::max(1.0f, _settings->minSize));
    const float largest = std::max(smallest, std::floor(_settings->maxSize));
    auto fitsAt = [&](float size) {
        Measure(size);
        return Fits(Break(box.x), box);
    };
    if (fitsAt(largest)) return largest;
    // Fitting only gets easier as text shrinks, so search the whole sizes for the largest that fits.
    float low = smallest;
    float high = largest;
    // The smallest size is returned even when it does not fit; the overflow mode then deals with
    // the rest.
    if (!fitsAt(low)) return low;
    // Here low always fits and high never does. From 10 to 40, with 23 the largest that fits, the
    // tries are 25, 17, 21, 23 and 24, and low ends at 23.
    while (high - low > 1) {
        const float middle = std::floor((low + high) / 2);
        (fitsAt(middle) ? low : high) = middle;
    }
    return low;
}

const ShapedText& TextLayouter::Ellipsis() {
    // Shaped on first need and kept for each style. Its advance is in ems, so one copy serves
    // every font size.
    auto& cached = _ellipsis[static_cast<std::size_t>(_settings->style)];
    if (!cached) cached = ShapedText::Shape(RichText::Parse("\u2026"), _settings->style, _fonts);
    return *cached;
}

// A missing sprite still gets an empty entry, because sprite glyphs find theirs by the tag's
// position in the list.
TextLayouter::Sprites TextLayouter::FindSprites(const RichText& text, const SpriteSheet* sheet) {
    Sprites found;
    for (const auto& tag : text.sprites) {
        std::optional<InlineSprite> sprite;
        if (sheet != nullptr) sprite = tag.index >= 0 ? sheet->Find(tag.index) : sheet->Find(tag.name);
        if (!sprite) {
            log::Error("Text: sprite {} is not in the label's sprite sheet",
                       tag.index >= 0 ? std::to_string(tag.index) : '"' + tag.name + '"');
        }
        found.push_back(sprite);
    }
    return found;
}

void TextLayouter::Layout(const RichText& text, const ShapedText& shaped, const TextSettings& settings,
                          Vec2 box, const Sprites& sprites, TextLayout& out) {
    _text = &text;
    _shaped = &shaped;
    _settings = &settings;
    // The size at which absolute sizes, vertical offsets, the shadow and the outline are given. It
    // is divided by, so it stays at least 1.
    _referenceSize = std::max(1.0f, settings.autoSize ? settings.maxSize : settings.fontSize);

    const auto chain = _fonts.FallbackChain(settings.style);
    if (!chain.empty()) {
        // Line heights come from the style's first face alone, so a glyph from a fallback font
        // does not change them.
        const FontFace& primary = _fonts.Face(chain.front());
        _ascent = primary.Ascender();
        _lineHeight = primary.Ascender() + primary.Descender() + primary.LineGap();
    }
    _sprites = &sprites;

    const float size = settings.autoSize ? ChooseSize(box) : std::max(1.0f, settings.fontSize);
    Measure(size);
    Emit(Break(box.x), size, box, out);
}

// Three lines of 20 at a spacing of 1.5 end at 20, 50 and 80. A height of 60 therefore shows two,
// with a content height of 50 that leaves out the gap below the last shown line.
std::size_t TextLayouter::LinesThatFit(const std::vector<LineSpan>& lines, float height,
                                       float& contentHeight) const {
    // A cut label still shows its first line.
    float top = 0;
    contentHeight = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float bottom = top + NaturalHeight(lines[i]);
        if (i > 0 && bottom > height + Slack) return i;
        contentHeight = bottom;
        top += NaturalHeight(lines[i]) * _settings->lineSpacing;
    }
    return lines.size();
}

std::size_t TextLayouter::CutToWidth(const LineSpan& line, float width, bool ellipsis) {
    auto inkWidth = [&](std::size_t end) {
        while (end > line.begin && IsSpace(end - 1)) --end;
        return _prefix[end] - _prefix[line.begin];
    };
    // The ellipsis takes the size of the last glyph kept, so its width can change with each
    // cluster removed.
    auto ellipsisWidth = [&](std::size_t end) {
        if (!ellipsis || Ellipsis().glyphs.empty()) return 0.0f;
        const float size = end > line.begin ? _sizes[end - 1] : line.size;
        return Ellipsis().glyphs.front().advance * size;
    };
    // Whole clusters go from the end until the rest, and the ellipsis, fit.
    std::size_t end = line.end;
    // With six glyphs of 10, an ellipsis of 10 and a width of 50, the totals go 70, 60, 50 and
    // four glyphs stay. In a very narrow box every glyph can go.
    while (end > line.begin && inkWidth(end) + ellipsisWidth(end) > width + Slack) {
        do {
            --end;
        } while (end > line.begin && !StartsCluster(end));
    }
    // Spaces draw nothing, but one hanging past the box would still report a box outside it.
    while (end > line.begin && IsSpace(end - 1) &&
           (ellipsis || _prefix[end] - _prefix[line.begin] > width + Slack)) {
        // With an ellipsis all trailing spaces go, so the dots sit right against the last visible
        // glyph.
        --end;
    }
    return end;
}

void TextLayouter::Emit(const Breaking& breaking, float baseSize, Vec2 box, TextLayout& out) {
    out.glyphs.clear();
    out.sprites.clear();
    out.strikes.clear();
    out.lines.clear();
    out.characterRects.assign(_text->text.size(), Rect{});
    // Every character starts out as cut; EmitLine then fills in those it keeps.
    out.characterLines.assign(_text->text.size(), -1);
    out.fontSize = baseSize;
    out.clipped = false;
    out.bounds = {};
    // Shrinks the shadow with the text: a reference of 40 and a chosen size of 20 turn an offset
    // of 4 into 2.
    const float scale = baseSize / _referenceSize;
    out.shadowColor = _settings->shadowColor;
    out.shadowOffset = _settings->shadowOffset * scale;

    std::vector<LineSpan> lines = breaking.lines;
    for (auto& line : lines) {
        // A line without glyphs has no size of its own and takes the base size, so a blank last
        // line still has height.
        if (line.size <= 0) line.size = baseSize;
    }
    const bool cuts = _settings->overflow != TextOverflow::Overflow;

    float contentHeight = 0;
    const std::size_t shown =
        LinesThatFit(lines, cuts ? box.y : std::numeric_limits<float>::infinity(), contentHeight);
    out.clipped = shown < lines.size();
    float top = 0;
    // Text taller than the box gets a negative top: content of 140 in a box of 100 starts at -20
    // and sticks out evenly.
    if (_settings->vertical == VerticalAlign::Middle) top = (box.y - contentHeight) / 2;
    if (_settings->vertical == VerticalAlign::Bottom) top = box.y - contentHeight;
    if (!std::isfinite(top)) top = 0;  // an unbounded box measures from the top

    for (std::size_t i = 0; i < shown; ++i) {
        const LineSpan& line = lines[i];
        std::size_t keptEnd = line.end;
        // The last shown line gets the ellipsis when lines below it were dropped, even if it fits
        // the width itself.
        bool ellipsis =
            _settings->overflow == TextOverflow::Ellipsis && i + 1 == shown && shown < lines.size();
        if (cuts && line.width > box.x + Slack) {
            out.clipped = true;
            ellipsis = _settings->overflow == TextOverflow::Ellipsis;
        }
        // Runs for lines that fit too, to make room for such an ellipsis and to drop spaces
        // hanging past the box.
        if (cuts) keptEnd = CutToWidth(line, box.x, ellipsis);
        EmitLine(line, keptEnd, ellipsis, top, baseSize, box, out);
        top += NaturalHeight(line) * _settings->lineSpacing;
    }
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        // The first line replaces the empty bounds; a union with them would pull in the origin.
        out.bounds = i == 0 ? out.lines[i].rect : Union(out.bounds, out.lines[i].rect);
    }
}

void TextLayouter::AddStrike(TextLayout& out, float x, float width, float baseline, float size, Color color) {
    // At size 20 and baseline 100 the bar is 1.4 thick and its top is at 100 - 6 - 0.7 = 93.3.
    const float thickness = std::max(1.0f, StrikeThickness * size);
    const Rect bar{x, baseline - StrikeCenter * size - thickness / 2, width, thickness};
    // Neighbouring characters of one look share one bar.
    auto& strikes = out.strikes;
    // Characters of one size on one baseline get the same top and thickness from the same sums, so
    // those compare exactly; the horizontal join comes from running sums and needs the tolerance.
    if (!strikes.empty() && strikes.back().color == color && strikes.back().rect.y == bar.y &&
        strikes.back().rect.height == bar.height &&
        std::abs(strikes.back().rect.x + strikes.back().rect.width - bar.x) < Slack) {
        strikes.back().rect.width += bar.width;
    } else {
        strikes.push_back({bar, color});
    }
}

bool TextLayouter::PlaceInDisplayOrder(std::size_t begin, std::size_t end) {
    const auto& glyphs = _shaped->glyphs;
    // With even levels only, lowestOdd stays at its maximum and the loop below turns nothing
    // round.
    std::uint8_t highest = 0, lowestOdd = UINT8_MAX;
    for (std::size_t g = begin; g < end; ++g) {
        highest = std::max(highest, glyphs[g].level);
        if (glyphs[g].level % 2 == 1) lowestOdd = std::min(lowestOdd, glyphs[g].level);
    }
    if (highest == 0) return false;
    // From the highest level down to the lowest odd one, every stretch at that level or above turns round.
    _order.resize(end - begin);
    for (std::size_t i = 0; i < _order.size(); ++i) _order[i] = begin + i;
    // Levels 0 0 1 1 2 2 1 first become 0 1 2 3 5 4 6, then 0 1 6 4 5 3 2: the level 2 pair,
    // turned twice, reads left to right again.
    for (std::uint8_t level = highest; level >= lowestOdd && level > 0; --level) {
        for (std::size_t i = 0; i < _order.size();) {
            if (glyphs[_order[i]].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < _order.size() && glyphs[_order[j]].level >= level) ++j;
            std::reverse(_order.begin() + static_cast<std::ptrdiff_t>(i),
                         _order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    _pens.resize(_order.size());
    float pen = 0;
    for (const std::size_t g : _order) {
        // Stored by the glyph's place in the line, not its display place, so EmitLine can look it
        // up while walking in character order.
        _pens[g - begin] = pen;
        pen += _advances[g];
    }
    return true;
}

void TextLayouter::EmitLine(const LineSpan& line, std::size_t keptEnd, bool withEllipsis, float top,
                            float baseSize, Vec2 box, TextLayout& out) {
    const auto& glyphs = _shaped->glyphs;
    const float height = NaturalHeight(line);
    const float baseline = top + _ascent * line.size;
    const float fieldRange = _atlas.FieldRangeEm();
    // The field fades to 0 at the glyph quad's padding; an outline reaching that far would fill the whole
    // quad (a dark box behind small text), so it stops short of it.
    constexpr float kWidestOutline = 0.4f;
    // Pixels at the reference size become ems, then field units: 2 pixels at 40 are 0.05 em, which
    // over a range of 0.2 em would be 0.25.
    const float outlineWidth =
        std::clamp(_settings->outlineWidth / _referenceSize / fieldRange, 0.0f, kWidestOutline);
    const Color outlineColor = outlineWidth > 0 ? _settings->outlineColor : Color::Clear();

    std::size_t inkEnd = keptEnd;
    while (inkEnd > line.begin && IsSpace(inkEnd - 1)) --inkEnd;
    float width = _prefix[inkEnd] - _prefix[line.begin];
    const ShapedText* ellipsis = withEllipsis && !Ellipsis().glyphs.empty() ? &Ellipsis() : nullptr;
    const float ellipsisSize = keptEnd > line.begin ? _sizes[keptEnd - 1] : line.size;
    const float ellipsisWidth = ellipsis != nullptr ? ellipsis->glyphs.front().advance * ellipsisSize : 0;
    width += ellipsisWidth;

    float left = 0;
    if (_settings->horizontal == HorizontalAlign::Center) left = (box.x - width) / 2;
    if (_settings->horizontal == HorizontalAlign::Right) left = box.x - width;
    // An unbounded width has no edge to align to, so the line starts at 0.
    if (!std::isfinite(left)) left = 0;

    // Right-to-left text reads from the right: its ellipsis goes on the left, and the glyphs of the line are
    // set in display order.
    const bool mixed = PlaceInDisplayOrder(line.begin, inkEnd);
    const float textLeft = mixed && _shaped->rightToLeft ? left + ellipsisWidth : left;
    // The pens cover only the glyphs up to inkEnd; trailing spaces take their place from the
    // running sum.
    auto penOf = [&](std::size_t g) {
        if (mixed && g < inkEnd) return textLeft + _pens[g - line.begin];
        return textLeft + _prefix[g] - _prefix[line.begin];
    };

    const auto lineIndex = static_cast<std::int32_t>(out.lines.size());
    auto placeGlyph = [&](const ShapedGlyph& glyph, float penX, float size, const RichStyle& style) {
        const Color color = style.color.value_or(_settings->color);
        // Positions grow downward, so both raises are subtracted. The style's offset is in pixels
        // at the reference size, the glyph's in ems.
        const float y = baseline - style.verticalOffset * baseSize / _referenceSize - glyph.offsetY * size;
        if (glyph.kind == ShapedGlyph::Kind::Glyph) {
            const AtlasGlyph& atlas = _atlas.Glyph(glyph.font, glyph.glyph);
            if (atlas.IsEmpty()) return;
            const Rect rect{penX + (glyph.offsetX + atlas.box.x) * size, y + atlas.box.y * size,
                            atlas.box.width * size, atlas.box.height * size};
            out.glyphs.push_back(
                {rect, atlas.uv, atlas.page, color, outlineColor, outlineWidth, glyph.character});
        } else if (glyph.kind == ShapedGlyph::Kind::Sprite) {
            const auto& sprite = (*_sprites)[glyph.glyph];
            if (!sprite || sprite->size.y <= 0) return;
            const float spriteHeight = SpriteHeight * size;
            const Rect rect{penX, y - SpriteTop * size, spriteHeight * sprite->size.x / sprite->size.y,
                            spriteHeight};
            // A sprite keeps its own colours and takes only the text's opacity.
            out.sprites.push_back(
                {rect, sprite->uv, sprite->texture, Color::White().WithAlpha(color.a), glyph.character});
        }
    };

    for (std::size_t g = line.begin; g < keptEnd; ++g) {
        const ShapedGlyph& glyph = glyphs[g];
        const float penX = penOf(g);
        const RichStyle& style = _text->StyleAt(glyph.character);
        placeGlyph(glyph, penX, _sizes[g], style);

        if (StartsCluster(g)) {
            const std::size_t clusterEnd = ClusterEnd(g);
            // A cluster covers all characters up to the next cluster's first. If they start at 3
            // and 5, as with a ligature, characters 3 and 4 share one box.
            const std::size_t lastCharacter =
                clusterEnd < glyphs.size() ? glyphs[clusterEnd].character : _text->text.size();
            float clusterX = penX;
            if (mixed) {
                // In display order a later glyph of the cluster may lie further left, so the box
                // starts at the leftmost.
                for (std::size_t c = g + 1; c < clusterEnd; ++c) clusterX = std::min(clusterX, penOf(c));
            }
            const Rect rect{clusterX, top, _prefix[clusterEnd] - _prefix[g], height};
            for (std::size_t c = glyph.character; c < lastCharacter && c < out.characterRects.size(); ++c) {
                out.characterRects[c] = rect;
                out.characterLines[c] = lineIndex;
            }
            // No bar is drawn under trailing spaces, and the bar moves with raised or lowered
            // text.
            if (style.strikeThrough && g < inkEnd) {
                const float raised = style.verticalOffset * baseSize / _referenceSize;
                AddStrike(out, rect.x, rect.width, baseline - raised, _sizes[g],
                          style.color.value_or(_settings->color));
            }
        }
    }
    if (ellipsis != nullptr) {
        // The dots take the look of the last glyph kept, or of the first character when none was.
        const std::size_t styleCharacter = keptEnd > line.begin ? glyphs[keptEnd - 1].character : 0;
        const RichStyle& style = _text->text.empty() ? RichStyle{} : _text->StyleAt(styleCharacter);
        ShapedGlyph dots = ellipsis->glyphs.front();
        dots.character = static_cast<std::uint32_t>(styleCharacter);
        const float dotsX =
            mixed && _shaped->rightToLeft ? left : left + _prefix[keptEnd] - _prefix[line.begin];
        placeGlyph(dots, dotsX, ellipsisSize, style);
    }

    TextLine result;
    result.firstCharacter = line.begin < glyphs.size() ? glyphs[line.begin].character
                                                       : static_cast<std::uint32_t>(_text->text.size());
    // Counts up to the line's full end, so characters cut from it are still included.
    const std::size_t endCharacter =
        line.end < glyphs.size() ? glyphs[line.end].character : _text->text.size();
    result.characterCount = static_cast<std::uint32_t>(endCharacter - result.firstCharacter);
    result.rect = {left, top, width, height};
    result.baseline = baseline;
    out.lines.push_back(result);
}

}  // namespace engine
