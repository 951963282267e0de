#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// One loaded font file: its FreeType face (for coverage and distance-field glyphs) and its HarfBuzz font
/// (for shaping). Private to the text module, so FreeType and HarfBuzz stay out of the public headers.
class FontFace {
public:
    /// A font file's bytes and what keeps them in place for the face's lifetime: a copy in memory, or the
    /// file mapped from disk, whose pages are read only as glyphs need them.
    struct File {
        std::span<const std::uint8_t> bytes;
        std::shared_ptr<const void> owner;

        [[nodiscard]] static File Holding(std::vector<std::uint8_t> bytes);
    };

    FontFace(FT_Library library, File file, int faceIndex, std::string name);
    FontFace(FT_Library library, std::vector<std::uint8_t> bytes, int faceIndex, std::string name);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    [[nodiscard]] bool IsValid() const { return _ftFace != nullptr && _hbFont != nullptr; }
    [[nodiscard]] bool HasGlyph(char32_t codePoint) const;
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] FT_Face FreeTypeFace() const { return _ftFace; }
    [[nodiscard]] hb_font_t* HarfBuzzFont() const { return _hbFont; }

    /// Metrics in ems (1 = the font size): ascender above the baseline, descender below it (both positive).
    [[nodiscard]] float Ascender() const { return _ascender; }
    [[nodiscard]] float Descender() const { return _descender; }
    [[nodiscard]] float LineGap() const { return _lineGap; }
    /// Positions HarfBuzz reports are in font units: divide by this to get ems.
    [[nodiscard]] float UnitsPerEm() const { return _unitsPerEm; }

private:
    File _file;  // FreeType and HarfBuzz read the file from memory for the face's lifetime
    std::string _name;
    FT_Face _ftFace = nullptr;
    hb_blob_t* _hbBlob = nullptr;
    hb_face_t* _hbFace = nullptr;
    hb_font_t* _hbFont = nullptr;
    float _unitsPerEm = 1000;
    float _ascender = 0.8f;
    float _descender = 0.2f;
    float _lineGap = 0;
};

}  // namespace engine
