#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The sprites of one baked sheet: its pages, the named pictures packed on them, and the standalone repeating
/// textures of its tiles. Read from the `.atlas` text the baker writes:
///
///     atlas version=1
///     page index=0 file=rooms_0.png size=2048,2048
///     sprite name=ui/panel page=0 rect=2,2,120,80 size=120,80 pivot=0.5,0.5 border=24,24,24,24
///     tile name=tile/wood file=rooms_tile_wood.png size=128,64
///
/// `rect` is in page pixels; `size` is the picture's size in reference pixels; `pivot` is in fractions from
/// its top left; `border` (optional) is nine-slice insets left, top, right, bottom. Lines starting with # are
/// comments.
class Atlas {
public:
    Atlas() = default;
    ~Atlas();
    Atlas(Atlas&& other) noexcept;
    Atlas& operator=(Atlas&& other) noexcept;
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// Reads atlas text without loading images: frames have texture 0 until Load. A malformed line gives
    /// nothing and an error "file:line: reason".
    [[nodiscard]] static std::optional<Atlas> Parse(std::string_view text, std::string_view fileName,
                                                    std::string* error = nullptr);
    /// Reads an `.atlas` file and uploads its pages (mipmapped) and tiles (repeating) from the same folder.
    /// The atlas destroys those textures when it goes.
    [[nodiscard]] static std::optional<Atlas> Load(const std::string& path, TextureStore& store,
                                                   std::string* error = nullptr);
    /// The image bytes of a page or tile file named in the atlas text, or nothing when there is no such file.
    using FileSource = std::function<std::optional<std::span<const std::uint8_t>>(std::string_view file)>;
    /// Reads atlas text and uploads its images from memory (a downloaded package, say) in the same way.
    [[nodiscard]] static std::optional<Atlas> FromMemory(std::string_view text, std::string_view name,
                                                         const FileSource& files, TextureStore& store,
                                                         std::string* error = nullptr);

    /// The pictures of a parsed atlas, decoded already (premultiplied), by the file names the atlas text
    /// gives.
    using DecodedImages = std::function<const Bitmap*(const std::string& file)>;
    /// Uploads a parsed atlas's pages (mipmapped) and tiles (repeating) from pictures decoded elsewhere,
    /// on another thread say. False (and why) when one is missing; what was uploaded goes again.
    bool Upload(TextureStore& store, const DecodedImages& images, std::string* error = nullptr);
    /// Gives a parsed atlas's pages (mipmapped) and tiles (repeating) textures whose pictures `make` (file
    /// name) decodes only when a frame first draws them; see TextureStore::CreateWhenDrawn.
    using MakeFilePicture = std::function<std::optional<Bitmap>(const std::string& file)>;
    bool UploadWhenDrawn(TextureStore& store, const MakeFilePicture& make, std::string* error = nullptr);
    /// The image files the atlas text names, pages and tiles, each once.
    [[nodiscard]] std::vector<std::string> ImageFiles() const;

    /// The named picture, or null when the sheet has none of that name.
    [[nodiscard]] const SpriteFrame* Frame(std::string_view name) const;
    [[nodiscard]] bool IsTile(std::string_view name) const;
    [[nodiscard]] std::size_t FrameCount() const { return _entries.size(); }

    struct Page {
        std::string file;
        int width = 0, height = 0;
    };
    [[nodiscard]] std::span<const Page> Pages() const { return _pages; }

private:
    struct Entry {
        std::string name;
        SpriteFrame frame;
        int page = -1;     // -1 for a tile
        std::string file;  // tiles only
    };
    void Release();
    /// Uploads every page and tile through `upload` (file name, repeating?) -> texture or 0.
    bool UploadTextures(TextureStore& store,
                        const std::function<TextureId(const std::string&, bool)>& upload);

    std::vector<Page> _pages;
    std::vector<Entry> _entries;  // sorted by name
    TextureStore* _store = nullptr;
    std::vector<TextureId> _textures;
};

}  // namespace engine
