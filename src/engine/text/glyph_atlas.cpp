#include "engine/text/glyph_atlas.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/text/font_face.h"

#include FT_MODULE_H

#include <algorithm>

namespace engine {
namespace {

constexpr int Padding = 1;  // keeps bilinear filtering from reading a neighbour's field

std::uint64_t KeyOf(FontId font, std::uint32_t glyph) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(font)) << 32) | glyph;
}

}  // namespace

GlyphAtlas::GlyphAtlas(TextureStore& textures, FontLibrary& fonts, Settings settings)
    : _textures(textures), _fonts(fonts), _settings(settings) {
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
    FT_Int spread = _settings.spread;
    FT_Property_Set(face->glyph->library, "sdf", "spread", &spread);
    FT_Property_Set(face->glyph->library, "bsdf", "spread", &spread);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(_settings.referenceSize)) != 0 ||
        FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        log::Warning("Text: glyph {} of {} cannot be loaded", glyphIndex, _fonts.FaceName(font));
        return {};
    }
    if (face->glyph->outline.n_points == 0) return {};  // a space: advances, draws nothing
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
        log::Warning("Text: glyph {} of {} has no distance field", glyphIndex, _fonts.FaceName(font));
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    if (width == 0 || height == 0) return {};

    Page* page = nullptr;
    int x = 0;
    int y = 0;
    if (!Reserve(width, height, page, x, y)) {
        log::Error("Text: glyph {} of {} is larger than an atlas page", glyphIndex, _fonts.FaceName(font));
        return {};
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height));
    for (int row = 0; row < height; ++row) {
        const auto* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + width, pixels.begin() + static_cast<std::ptrdiff_t>(row) * width);
    }
    _textures.Update(page->texture, x, y, width, height, pixels);

    const auto pageSize = static_cast<float>(_settings.pageSize);
    const auto em = static_cast<float>(_settings.referenceSize);
    AtlasGlyph glyph;
    glyph.page = page->texture;
    glyph.uv = {static_cast<float>(x) / pageSize, static_cast<float>(y) / pageSize,
                static_cast<float>(width) / pageSize, static_cast<float>(height) / pageSize};
    glyph.box = {static_cast<float>(face->glyph->bitmap_left) / em,
                 -static_cast<float>(face->glyph->bitmap_top) / em, static_cast<float>(width) / em,
                 static_cast<float>(height) / em};
    return glyph;
}

bool GlyphAtlas::Reserve(int width, int height, Page*& page, int& x, int& y) {
    const int size = _settings.pageSize;
    const int w = width + Padding;
    const int h = height + Padding;
    if (w > size || h > size) return false;
    if (!_pages.empty()) {
        Page& last = _pages.back();
        if (last.cursorX + w > size) {  // next shelf
            last.shelfY += last.shelfHeight;
            last.shelfHeight = 0;
            last.cursorX = 0;
        }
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
        page = &_pages.back();
        log::Debug("Text: glyph page {} opened", _pages.size());
    }
    x = page->cursorX;
    y = page->shelfY;
    page->cursorX += w;
    page->shelfHeight = std::max(page->shelfHeight, h);
    return true;
}

}  // namespace engine
