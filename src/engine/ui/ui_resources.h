#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Atlas;
class FontLibrary;
class GlyphAtlas;
struct SpriteFrame;
class SpriteSheet;

/// What every label and image on a canvas draws from: the fonts, the glyph atlas, the inline sprite sheets
/// of text and the sprite atlases by sheet name. The application provides one to the runtime; all of it is
/// owned elsewhere and outlives the scenes.
class UiResources {
public:
    UiResources(FontLibrary& fonts, GlyphAtlas& glyphs) : _fonts(fonts), _glyphs(glyphs) {}

    [[nodiscard]] FontLibrary& Fonts() const { return _fonts; }
    [[nodiscard]] GlyphAtlas& Glyphs() const { return _glyphs; }

    void AddSpriteSheet(std::string name, const SpriteSheet& sheet) { _sheets[std::move(name)] = &sheet; }
    /// The inline sprite sheet of that name, or null.
    [[nodiscard]] const SpriteSheet* FindSpriteSheet(std::string_view name) const;

    void AddAtlas(std::string sheet, const Atlas& atlas) { _atlases[std::move(sheet)] = &atlas; }
    [[nodiscard]] const Atlas* FindAtlas(std::string_view sheet) const;
    /// A picture of the named sheet, or null when the sheet or the picture is missing.
    [[nodiscard]] const SpriteFrame* FindSprite(std::string_view sheet, std::string_view name) const;

private:
    FontLibrary& _fonts;
    GlyphAtlas& _glyphs;
    std::map<std::string, const SpriteSheet*, std::less<>> _sheets;
    std::map<std::string, const Atlas*, std::less<>> _atlases;
};

}  // namespace engine
