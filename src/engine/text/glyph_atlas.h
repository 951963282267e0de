#pragma once

#include "engine/render/draw_types.h"
#include "engine/text/distance_field.h"
#include "engine/text/font_library.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class TextureStore;

/// Where a glyph's distance field sits in the atlas, and the box it covers around its pen position.
struct AtlasGlyph {
    TextureId page = 0;
    Rect uv;   ///< 0..1 in the page
    Rect box;  ///< in ems from the pen position on the baseline, y downward; includes the field's spread
    [[nodiscard]] bool IsEmpty() const { return box.width <= 0 || box.height <= 0; }
};

/// Distance-field glyphs in single-channel pages, each rasterised once at a reference size and scaled by the
/// shader, so text stays sharp at any size. A field texel reads 0.5 on the glyph's edge, more inside and less
/// outside, reaching 0 and 1 at `spread` reference pixels from it. Pages are only ever added, so a glyph's
/// place never changes and laid-out text stays valid for the atlas' lifetime.
class GlyphAtlas {
public:
    struct Settings {
        int referenceSize = 48;  ///< pixels per em of the rasterised fields
        int spread = 6;          ///< pixels of distance on each side of an edge that the field encodes
        int pageSize = 1024;
    };

    GlyphAtlas(TextureStore& textures, FontLibrary& fonts, Settings settings);
    GlyphAtlas(TextureStore& textures, FontLibrary& fonts) : GlyphAtlas(textures, fonts, Settings{}) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The glyph, rasterised into a page on first use.
    const AtlasGlyph& Glyph(FontId font, std::uint32_t glyphIndex);

    [[nodiscard]] std::size_t PageCount() const { return _pages.size(); }
    [[nodiscard]] std::size_t GlyphCount() const { return _glyphs.size(); }
    [[nodiscard]] const Settings& GetSettings() const { return _settings; }
    /// The field's full range (0 to 1) in ems: outline widths are converted with it.
    [[nodiscard]] float FieldRangeEm() const {
        return 2.0f * static_cast<float>(_settings.spread) / static_cast<float>(_settings.referenceSize);
    }

private:
    struct Page {
        TextureId texture = 0;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
    };

    TextureStore& _textures;
    FontLibrary& _fonts;
    Settings _settings;
    std::vector<Page> _pages;
    std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
    DistanceField _field;

    AtlasGlyph Rasterise(FontId font, std::uint32_t glyphIndex);
    bool Reserve(int width, int height, Page*& page, int& x, int& y);
};

}  // namespace engine
