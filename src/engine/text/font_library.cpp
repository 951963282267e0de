/*
 * Loads font files as numbered faces and picks for a character the first face in its style's chain
 * that has the glyph. Load appends to the face and source lists together, so a FontId indexes
 * both, and faces stay until the library is destroyed, which keeps ids valid. LoadGameFonts looks
 * up each shipped file through Find, which calls Load, and then sets one chain per style. The
 * lookups by character all start from FallbackChain and index the faces unchecked, relying on
 * SetFallbackChain to have dropped ids out of range.
 */
#include "engine/text/font_library.h"

#include "engine/core/file_bytes.h"
#include "engine/core/log.h"
#include "engine/text/font_face.h"
#include "engine/text/utf8.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unicode/uchar.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

struct GameFont {
    std::string_view file;
    int faceIndex;
};

// Quicksand draws Latin; the others fill in the scripts it lacks, in this order (DejaVu Sans for Arabic).
constexpr std::array RegularFonts = {GameFont{"Quicksand-Regular.ttf", 0},
                                     GameFont{"Comfortaa-Regular.ttf", 0}, GameFont{"Loma.ttf", 0},
                                     GameFont{"wqy-microhei.ttc", 0}, GameFont{"DejaVuSans.ttf", 0}};
// The same order of scripts as the regular chain. wqy-microhei.ttc stands in both, so the two
// chains share one face for it.
constexpr std::array BoldFonts = {GameFont{"Quicksand-Bold.ttf", 0}, GameFont{"Comfortaa-Bold.ttf", 0},
                                  GameFont{"Loma-Bold.ttf", 0}, GameFont{"wqy-microhei.ttc", 0},
                                  GameFont{"DejaVuSans-Bold.ttf", 0}};

// Characters of these categories draw nothing, so MissingGlyphs does not count them as gaps in a
// font. Ordinary spaces belong to another category and are still looked up.
bool IsInvisible(char32_t c) {
    const auto type = u_charType(static_cast<UChar32>(c));
    return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR ||
           type == U_PARAGRAPH_SEPARATOR;
}

/// The file mapped read-only, or read into memory where it cannot be mapped; nothing when it cannot be read.
std::optional<FontFace::File> OpenFontFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info{};
    // An empty file goes to the plain read below, because mmap refuses a length of zero.
    if (fd >= 0 && ::fstat(fd, &info) == 0 && info.st_size > 0) {
        const auto size = static_cast<std::size_t>(info.st_size);
        // A mapping stays valid after its descriptor is closed, so fd can be closed right away
        // whether or not this succeeds.
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (mapped != MAP_FAILED) {
            // munmap needs the length, so the deleter carries it; the pages are unmapped when the
            // last copy of the owner goes.
            std::shared_ptr<const void> owner(
                mapped, [size](const void* at) { ::munmap(const_cast<void*>(at), size); });
            return FontFace::File{{static_cast<const std::uint8_t*>(mapped), size}, std::move(owner)};
        }
    } else if (fd >= 0) {
        ::close(fd);
    }
    auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return FontFace::File::Holding(std::move(*bytes));
}

}  // namespace

// faces[i] and sources[i] describe the same FontId i, so they must grow together. chains is
// indexed by the value of FontStyle.
struct FontLibrary::Impl {
    FT_Library library = nullptr;
    std::vector<std::unique_ptr<FontFace>> faces;
    std::vector<std::pair<std::filesystem::path, int>> sources;  // so a file shared by both chains loads once
    std::array<std::vector<FontId>, 2> chains;

    Impl() {
        // A null library records the failure; Load checks for it before opening a file.
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }
    ~Impl() {
        // FT_Done_FreeType also frees any face still open, so the faces must be destroyed first.
        // Left to the normal destruction of members, they would go after this body and release
        // their handles a second time.
        faces.clear();
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

FontLibrary::FontLibrary() : _impl(std::make_unique<Impl>()) {}
FontLibrary::~FontLibrary() = default;

std::optional<FontId> FontLibrary::Load(const std::filesystem::path& file, int faceIndex) {
    // A repeated request gets its existing id before anything is opened. The face index is part of
    // the match because one collection file can hold several faces.
    for (std::size_t i = 0; i < _impl->sources.size(); ++i) {
        if (_impl->sources[i].first == file && _impl->sources[i].second == faceIndex)
            return static_cast<FontId>(i);
    }
    if (_impl->library == nullptr) {
        log::Error("Fonts: FreeType could not start, so {} is not loaded", file.string());
        return std::nullopt;
    }
    auto bytes = OpenFontFile(file);
    if (!bytes) {
        log::Error("Fonts: cannot read {}", file.string());
        return std::nullopt;
    }
    auto face =
        std::make_unique<FontFace>(_impl->library, std::move(*bytes), faceIndex, file.stem().string());
    // A face that did not open is dropped before either list grows, so ids and sources stay in
    // step.
    if (!face->IsValid()) {
        log::Error("Fonts: {} (face {}) is not a font FreeType can open", file.string(), faceIndex);
        return std::nullopt;
    }
    _impl->faces.push_back(std::move(face));
    _impl->sources.emplace_back(file, faceIndex);
    return static_cast<FontId>(_impl->faces.size() - 1);
}

std::optional<FontId> FontLibrary::Find(std::span<const std::filesystem::path> directories,
                                        std::string_view fileName) {
    for (const auto& directory : directories) {
        // With an error code the filesystem calls report trouble here instead of throwing, and a
        // folder that cannot be read is passed over for the next one.
        std::error_code error;
        if (!std::filesystem::is_directory(directory, error)) continue;
        const auto direct = directory / fileName;
        // A file directly in the folder wins over one further down and saves the recursive walk.
        // Load's answer is final: if the file found does not load, later folders are not tried.
        if (std::filesystem::is_regular_file(direct, error)) return Load(direct);
        // Directory order is unspecified, so among several subfolders holding the same name,
        // whichever is visited first is used.
        for (auto it = std::filesystem::recursive_directory_iterator(
                 directory, std::filesystem::directory_options::skip_permission_denied, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->path().filename() == fileName && it->is_regular_file(error)) return Load(it->path());
        }
    }
    log::Error("Fonts: {} is in none of the font folders", fileName);
    return std::nullopt;
}

bool FontLibrary::LoadGameFonts(std::span<const std::filesystem::path> directories) {
    // A font that is not found only shortens its chain: the others keep their order, and both
    // chains are set even when the result is false.
    bool complete = true;
    auto loadChain = [&](std::span<const GameFont> fonts, FontStyle style) {
        std::vector<FontId> chain;
        for (const auto& font : fonts) {
            if (auto id = Find(directories, font.file)) {
                chain.push_back(*id);
            } else {
                complete = false;
            }
        }
        SetFallbackChain(style, std::move(chain));
    };
    loadChain(RegularFonts, FontStyle::Regular);
    loadChain(BoldFonts, FontStyle::Bold);
    return complete;
}

void FontLibrary::SetFallbackChain(FontStyle style, std::vector<FontId> chain) {
    // Only faces loaded by now pass, so a chain has to be set after its fonts are loaded.
    std::erase_if(chain,
                  [&](FontId id) { return id < 0 || static_cast<std::size_t>(id) >= _impl->faces.size(); });
    _impl->chains[static_cast<std::size_t>(style)] = std::move(chain);
}

std::span<const FontId> FontLibrary::FallbackChain(FontStyle style) const {
    // The returned span looks into this stored vector, so it must not be kept across a
    // SetFallbackChain call for the same style.
    const auto& chain = _impl->chains[static_cast<std::size_t>(style)];
    // A style without its own chain (a game that ships no bold) borrows the regular one.
    if (chain.empty() && style != FontStyle::Regular) return FallbackChain(FontStyle::Regular);
    return chain;
}

FontId FontLibrary::FaceFor(char32_t codePoint, FontStyle style) const {
    const auto chain = FallbackChain(style);
    for (FontId id : chain) {
        if (_impl->faces[static_cast<std::size_t>(id)]->HasGlyph(codePoint)) return id;
    }
    // With an empty chain the result is -1, which is no face: passing it to Face throws.
    return chain.empty() ? -1 : chain.front();
}

bool FontLibrary::Covers(char32_t codePoint, FontStyle style) const {
    const auto chain = FallbackChain(style);
    return std::any_of(chain.begin(), chain.end(), [&](FontId id) {
        return _impl->faces[static_cast<std::size_t>(id)]->HasGlyph(codePoint);
    });
}

std::vector<char32_t> FontLibrary::MissingGlyphs(std::string_view plainText, FontStyle style) const {
    std::vector<char32_t> missing;
    for (char32_t c : utf8::Decode(plainText)) {
        if (IsInvisible(c) || Covers(c, style)) continue;
        // Searching the result itself keeps the order of first use: if no face had "a" or "b", the
        // text "bab" would give b, then a.
        if (std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
    }
    return missing;
}

std::size_t FontLibrary::FaceCount() const { return _impl->faces.size(); }

const std::string& FontLibrary::FaceName(FontId id) const { return Face(id).Name(); }

// at() throws std::out_of_range for an unknown id, including -1, which the cast turns into a huge
// index.
FontFace& FontLibrary::Face(FontId id) const { return *_impl->faces.at(static_cast<std::size_t>(id)); }

}  // namespace engine
