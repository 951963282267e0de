/*
 * Makes distance-field glyphs on demand and packs them into square single-channel texture pages.
 * Glyph answers from its cache; on a miss, Rasterise renders the outline with FreeType, turns it
 * into a field, gets a place from Reserve and uploads the pixels there. Blank and failed glyphs
 * are cached as empty entries too, so they are not rendered again at each use. The destructor
 * hands the pages back to the texture store, which must therefore outlive the atlas.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/text/font_face.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int Padding = 1;  // keeps bilinear filtering from reading a neighbour's field
// Glyphs are drawn this many times larger than their field, so the field's edge falls between pixels
// correctly.
constexpr int Oversample = 2;

// The font fills the high 32 bits and the glyph the low ones, so two pairs never share a key: font
// 2, glyph 5 gives 0x200000005.
std::uint64_t KeyOf(FontId font, std::uint32_t glyph) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(font)) << 32) | glyph;
}

}  // namespace

GlyphAtlas::GlyphAtlas(TextureStore& textures, FontLibrary& fonts, Settings settings)
    : _textures(textures), _fonts(fonts), _settings(settings) {
    // The limits hold for the atlas's whole life; among other things they keep the spread above
    // zero, which the field's scale divides by.
    _settings.referenceSize = std::clamp(_settings.referenceSize, 8, 256);
    _settings.spread = std::clamp(_settings.spread, 2, 32);
    _settings.pageSize = std::clamp(_settings.pageSize, 64, 4096);
}

GlyphAtlas::~GlyphAtlas() {
    for (const auto& page : _pages) _textures.Destroy(page.texture);
}

const AtlasGlyph& GlyphAtlas::Glyph(FontId font, std::uint32_t glyphIndex) {
    const auto key = KeyOf(font, glyphIndex);
    if (auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    return _glyphs.emplace(key, Rasterise(font, glyphIndex)).first->second;
}

AtlasGlyph GlyphAtlas::Rasterise(FontId font, std::uint32_t glyphIndex) {
    FT_Face face = _fonts.Face(font).FreeTypeFace();
    const int oversampled = _settings.referenceSize * Oversample;
    // The size is state of the shared FT_Face, so it is set again for each glyph. Hinting would
    // bend the outline to this one pixel size, although the field is drawn at others, and an
    // embedded bitmap would bring no outline to render.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(oversampled)) != 0 ||
        FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        log::Warning("Text: glyph {} of {} cannot be loaded", glyphIndex, _fonts.FaceName(font));
        return {};
    }
    if (face->glyph->outline.n_points == 0) return {};  // a space: advances, draws nothing
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        log::Warning("Text: glyph {} of {} cannot be drawn", glyphIndex, _fonts.FaceName(font));
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // A positive pitch means the rows run from the top down, the order in which Build reads them.
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pitch <= 0) return {};
    _field.Build({bitmap.buffer, static_cast<std::size_t>(bitmap.pitch) * bitmap.rows},
                 static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch, Oversample,
                 _settings.spread);
    const int width = _field.Width();
    const int height = _field.Height();

    Page* page = nullptr;
    int x = 0;
    int y = 0;
    if (!Reserve(width, height, page, x, y)) {
        log::Error("Text: glyph {} of {} is larger than an atlas page", glyphIndex, _fonts.FaceName(font));
        return {};
    }
    _textures.Update(page->texture, x, y, width, height, _field.Pixels());

    const auto pageSize = static_cast<float>(_settings.pageSize);
    const auto em = static_cast<float>(oversampled);
    const auto pad = static_cast<float>(_settings.spread * Oversample);
    AtlasGlyph glyph;
    glyph.page = page->texture;
    glyph.uv = {static_cast<float>(x) / pageSize, static_cast<float>(y) / pageSize,
                static_cast<float>(width) / pageSize, static_cast<float>(height) / pageSize};
    // The box is in ems from the pen position on the baseline, with y pointing down. With
    // referenceSize 32 and spread 4, em is 64 and pad is 8, so a bitmap_left of 4 gives -0.0625
    // and a bitmap_top of 40 gives -0.75. Width and height are already in output pixels, so they
    // are divided by referenceSize: 24 pixels make 0.75 em.
    glyph.box = {(static_cast<float>(face->glyph->bitmap_left) - pad) / em,
                 -(static_cast<float>(face->glyph->bitmap_top) + pad) / em,
                 static_cast<float>(width) / static_cast<float>(_settings.referenceSize),
                 static_cast<float>(height) / static_cast<float>(_settings.referenceSize)};
    return glyph;
}

// The caller must pass page as null, since a null page after the first block is what opens a new
// one.
bool GlyphAtlas::Reserve(int width, int height, Page*& page, int& x, int& y) {
    const int size = _settings.pageSize;
    // Padding is added on the right and bottom only, which is enough to part a glyph from the next
    // one and from the shelf below.
    const int w = width + Padding;
    const int h = height + Padding;
    // Refused before a page is opened, because an empty page could not hold it either.
    if (w > size || h > size) return false;
    if (!_pages.empty()) {
        Page& last = _pages.back();
        // On a 512-pixel page with the cursor at 490, a glyph needing 30 would end at 520, so a
        // new shelf starts below the tallest glyph of this one.
        if (last.cursorX + w > size) {  // next shelf
            last.shelfY += last.shelfHeight;
            last.shelfHeight = 0;
            last.cursorX = 0;
        }
        // Only the newest page is tried; space left on earlier pages is not used again.
        if (last.shelfY + h <= size) {
            page = &last;
        }
    }
    if (page == nullptr) {
        Page fresh;
        fresh.texture = _textures.Create(size, size, PixelFormat::Alpha8, false);
        // Cleared once, so filtering at a glyph's border reads "far outside" rather than old memory.
        const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(size) * static_cast<std::size_t>(size),
                                              0);
        _textures.Update(fresh.texture, 0, 0, size, size, zeros);
        _pages.push_back(fresh);
        // Points at the stored page, not the local copy, so the cursor changes below are kept.
        page = &_pages.back();
        log::Debug("Text: glyph page {} opened", _pages.size());
    }
    x = page->cursorX;
    y = page->shelfY;
    page->cursorX += w;
    // The open shelf has nothing beneath it yet, so a taller glyph can simply deepen it.
    page->shelfHeight = std::max(page->shelfHeight, h);
    return true;
}

}  // namespace engine
