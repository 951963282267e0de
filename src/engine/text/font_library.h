#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontFace;

/// Index of a face within its FontLibrary.
using FontId = int;

enum class FontStyle : std::uint8_t { Regular, Bold };

/// The loaded font faces and, per style, the fallback chain that picks a face for each character: the first
/// face of the chain that has the character's glyph wins.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Loads one face of a font file; nothing (and an error in the log) when it cannot be read.
    std::optional<FontId> Load(const std::filesystem::path& file, int faceIndex = 0);
    /// Loads the first file called `fileName` found below `directories`, searched in order.
    std::optional<FontId> Find(std::span<const std::filesystem::path> directories, std::string_view fileName);
    /// Loads the faces the game ships (Latin, Cyrillic, Thai, Chinese) and sets both chains. False when any
    /// is missing.
    bool LoadGameFonts(std::span<const std::filesystem::path> directories);

    void SetFallbackChain(FontStyle style, std::vector<FontId> chain);
    [[nodiscard]] std::span<const FontId> FallbackChain(FontStyle style) const;

    /// The face that draws `codePoint` in `style`; the chain's first face, showing its missing-glyph box,
    /// when none can.
    [[nodiscard]] FontId FaceFor(char32_t codePoint, FontStyle style) const;
    [[nodiscard]] bool Covers(char32_t codePoint, FontStyle style) const;
    /// The distinct characters of `plainText` that no face of the style's chain draws, in order of first use.
    /// Controls and invisible formatting characters are never reported.
    [[nodiscard]] std::vector<char32_t> MissingGlyphs(std::string_view plainText, FontStyle style) const;

    [[nodiscard]] std::size_t FaceCount() const;
    [[nodiscard]] const std::string& FaceName(FontId id) const;
    [[nodiscard]] FontFace& Face(FontId id) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
