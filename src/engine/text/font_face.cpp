/*
 * Opens one face of an in-memory font with both FreeType and HarfBuzz and reads its line metrics
 * as fractions of an em. Both libraries read the bytes in place, so _file must hold them until the
 * destructor has released every handle. If FreeType refuses the data, the constructor stops with
 * all handles null and the default metrics kept, and IsValid reports false.
 */
#include "engine/text/font_face.h"

#include <algorithm>

namespace engine {

FontFace::File FontFace::File::Holding(std::vector<std::uint8_t> bytes) {
    // The vector lives on the heap behind the shared pointer, so copying or moving a File never
    // moves the bytes its span points to.
    auto owner = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    return {*owner, owner};
}

FontFace::FontFace(FT_Library library, std::vector<std::uint8_t> bytes, int faceIndex, std::string name)
    : FontFace(library, File::Holding(std::move(bytes)), faceIndex, std::move(name)) {}

FontFace::FontFace(FT_Library library, File file, int faceIndex, std::string name)
    : _file(std::move(file)), _name(std::move(name)) {
    if (FT_New_Memory_Face(library, _file.bytes.data(), static_cast<FT_Long>(_file.bytes.size()), faceIndex,
                           &_ftFace) != 0) {
        _ftFace = nullptr;
        return;
    }
    _hbBlob =
        hb_blob_create(reinterpret_cast<const char*>(_file.bytes.data()),
                       static_cast<unsigned>(_file.bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    _hbFace = hb_face_create(_hbBlob, static_cast<unsigned>(faceIndex));
    _hbFont = hb_font_create(_hbFace);
    // Kept at 1 or more because the metrics below are divided by it.
    _unitsPerEm = static_cast<float>(std::max<unsigned>(hb_face_get_upem(_hbFace), 1));
    // Shaping happens once in font units; every size is then a plain scale, so auto-size never reshapes.
    hb_font_set_scale(_hbFont, static_cast<int>(_unitsPerEm), static_cast<int>(_unitsPerEm));

    hb_font_extents_t extents{};
    if (hb_font_get_h_extents(_hbFont, &extents)) {
        _ascender = static_cast<float>(extents.ascender) / _unitsPerEm;
        // HarfBuzz reports depths below the baseline as negative: -200 at 1000 units per em
        // becomes 0.2.
        _descender = static_cast<float>(-extents.descender) / _unitsPerEm;
        _lineGap = static_cast<float>(extents.line_gap) / _unitsPerEm;
    }
}

FontFace::~FontFace() {
    // Released in the reverse order of creation; the bytes go last, when _file is destroyed after
    // this body.
    if (_hbFont != nullptr) hb_font_destroy(_hbFont);
    if (_hbFace != nullptr) hb_face_destroy(_hbFace);
    if (_hbBlob != nullptr) hb_blob_destroy(_hbBlob);
    if (_ftFace != nullptr) FT_Done_Face(_ftFace);
}

bool FontFace::HasGlyph(char32_t codePoint) const {
    // FreeType returns index 0, the missing-glyph box, for a character the font does not map.
    return _ftFace != nullptr && FT_Get_Char_Index(_ftFace, codePoint) != 0;
}

}  // namespace engine
