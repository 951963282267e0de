/*
 * Reads a line-based text into pages and named entries, then fills in their textures. Parse checks
 * the text and touches no store; Load and FromMemory run it and upload at once, while Upload and
 * UploadWhenDrawn work on an already parsed atlas. These paths meet in UploadTextures, which
 * differs just in the callback that makes a texture. The atlas owns the textures it lists and
 * destroys them through the store pointer it keeps, so the store must outlive it. Entries are
 * sorted by name, which the lookups need.
 */
#include "engine/render/atlas.h"

#include "engine/render/texture_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

namespace engine {
namespace {

constexpr int kFormatVersion = 1;

// One line's `key=value` fields, with the first word as its kind.
struct Line {
    // Views into the text being parsed, valid while that text lives. `page index=0 size=256,128
    // file=a.png` gives the kind `page` and three fields.
    std::string_view kind;
    std::map<std::string_view, std::string_view, std::less<>> fields;
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // Dropping '\r' lets files with Windows line ends parse the same as others.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

class LineReader {
public:
    LineReader(std::string_view fileName, int number) : _fileName(fileName), _number(number) {}

    [[nodiscard]] std::string Error(std::string_view message) const {
        // Gives `file:line: message`, for example `ui.atlas:12: size must be positive`.
        return fmt::format("{}:{}: {}", _fileName, _number, message);
    }

    bool Split(std::string_view text, Line& line, std::string& error) const {
        std::size_t start = 0;
        bool first = true;
        while (start < text.size()) {
            std::size_t end = text.find_first_of(" \t", start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view word = text.substr(start, end - start);
            // Steps over one separator. A run of spaces then yields empty words, which the next
            // line skips. Values therefore cannot contain spaces or tabs.
            start = end + 1;
            if (word.empty()) continue;
            if (first) {
                line.kind = word;
                first = false;
                continue;
            }
            // The first '=' splits, so `a=b=c` has the key `a` and the value `b=c`. A missing key
            // is refused here; an empty value is left to the readers below.
            std::size_t equals = word.find('=');
            if (equals == std::string_view::npos || equals == 0) {
                error = Error(fmt::format("expected key=value, found '{}'", word));
                return false;
            }
            // emplace leaves an existing key alone and returns false, which is how a repeated key
            // is noticed.
            if (!line.fields.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
                error = Error(fmt::format("'{}' is given twice", word.substr(0, equals)));
                return false;
            }
        }
        return true;
    }

    template <class T, std::size_t N>
    bool Numbers(const Line& line, std::string_view key, T (&out)[N], std::string& error) const {
        // The array's length sets how many numbers the value must hold, so the caller's
        // declaration is the format.
        return Numbers(line, key, std::span<T>(out, N), error);
    }
    bool Number(const Line& line, std::string_view key, int& out, std::string& error) const {
        return Numbers(line, key, std::span<int>(&out, 1), error);
    }

    template <class T>
    bool Numbers(const Line& line, std::string_view key, std::span<T> out, std::string& error) const {
        auto found = line.fields.find(key);
        if (found == line.fields.end()) {
            error = Error(fmt::format("{} needs {}=", line.kind, key));
            return false;
        }
        std::string_view text = found->second;
        for (std::size_t i = 0; i < out.size(); ++i) {
            std::size_t comma = text.find(',');
            // The last number takes the rest of the text, so a surplus shows up as leftover
            // characters. `64,32` for two numbers: part `64`, text becomes `32`, part `32`. With
            // `64,32,8` the last part is `32,8`, from_chars stops at the comma and the value is
            // refused.
            std::string_view part = i + 1 < out.size() ? text.substr(0, comma) : text;
            auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out[i]);
            bool finite = true;
            // from_chars reads `inf` and `nan` as valid floats; they would slip through the range
            // checks in Parse.
            if constexpr (std::is_floating_point_v<T>) finite = std::isfinite(out[i]);
            // Comparing `end` with the end of the part refuses trailing text such as `12px`. On
            // failure the earlier elements of `out` may already be written, so callers use it
            // after success alone.
            if (ec != std::errc() || end != part.data() + part.size() || part.empty() || !finite ||
                (i + 1 < out.size() && comma == std::string_view::npos)) {
                error = Error(fmt::format("{}={} should be {} numbers separated by commas", key,
                                          found->second, out.size()));
                return false;
            }
            if (i + 1 < out.size()) text.remove_prefix(comma + 1);
        }
        return true;
    }

    bool Text(const Line& line, std::string_view key, std::string_view& out, std::string& error) const {
        auto found = line.fields.find(key);
        // An empty value counts as missing, so `out` has at least one character on success.
        if (found == line.fields.end() || found->second.empty()) {
            error = Error(fmt::format("{} needs {}=", line.kind, key));
            return false;
        }
        out = found->second;
        return true;
    }

    // Image files sit beside the atlas: a name that climbs out of the folder, or into another, is refused.
    bool FileName(const Line& line, std::string_view& out, std::string& error) const {
        if (!Text(line, "file", out, error)) return false;
        // Text has already refused an empty value, so front() has a character to read.
        if (out.find('/') != std::string_view::npos || out.find('\\') != std::string_view::npos ||
            out.front() == '.') {
            error = Error(fmt::format("file={} must be a plain file name beside the atlas", out));
            return false;
        }
        return true;
    }

private:
    std::string_view _fileName;
    int _number;
};

}  // namespace

Atlas::~Atlas() { Release(); }

// The source's store pointer becomes null, so its destructor destroys nothing and the textures
// keep a single owner.
Atlas::Atlas(Atlas&& other) noexcept
    : _pages(std::move(other._pages)),
      _entries(std::move(other._entries)),
      _store(std::exchange(other._store, nullptr)),
      _textures(std::move(other._textures)) {}

Atlas& Atlas::operator=(Atlas&& other) noexcept {
    if (this != &other) {
        // Destroys the textures held so far, which would leak once the list is overwritten. The
        // self check above matters for this step: moving an atlas onto itself would otherwise
        // destroy its own textures.
        Release();
        _pages = std::move(other._pages);
        _entries = std::move(other._entries);
        _store = std::exchange(other._store, nullptr);
        _textures = std::move(other._textures);
    }
    return *this;
}

void Atlas::Release() {
    if (_store) {
        for (TextureId texture : _textures) _store->Destroy(texture);
    }
    // Clearing both members makes a second Release do nothing. Pages and entries stay, so a failed
    // Upload can be tried again.
    _textures.clear();
    _store = nullptr;
}

std::optional<Atlas> Atlas::Parse(std::string_view text, std::string_view fileName, std::string* error) {
    std::string reason;
    // Callers may pass a null `error`, so messages are gathered in `reason` and copied out here.
    auto fail = [&]() -> std::optional<Atlas> {
        if (error) *error = reason;
        return std::nullopt;
    };
    Atlas atlas;
    bool sawHeader = false;
    int number = 0;
    std::map<std::string, int, std::less<>> names;
    while (!text.empty()) {
        std::size_t newline = text.find('\n');
        // On a last line without a newline, substr takes everything that is left.
        std::string_view raw = Trim(text.substr(0, newline));
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        // Counted before blank lines and comments are skipped, so messages name the line an editor
        // shows.
        ++number;
        if (raw.empty() || raw.front() == '#') continue;

        LineReader reader(fileName, number);
        Line line;
        if (!reader.Split(raw, line, reason)) return fail();
        if (!sawHeader) {
            int version = 0;
            if (line.kind != "atlas" || !reader.Number(line, "version", version, reason)) {
                // Replaces the message from Number, so a wrong kind and a missing version read the
                // same.
                reason = reader.Error("the first line should be 'atlas version=1'");
                return fail();
            }
            if (version != kFormatVersion) {
                reason = reader.Error(
                    fmt::format("version {} is not known (this game reads {})", version, kFormatVersion));
                return fail();
            }
            sawHeader = true;
            continue;
        }

        if (line.kind == "page") {
            int index = 0;
            int size[2] = {};
            std::string_view file;
            if (!reader.Number(line, "index", index, reason) || !reader.Numbers(line, "size", size, reason) ||
                !reader.FileName(line, file, reason)) {
                return fail();
            }
            // Pages must be numbered 0, 1, 2 in order of appearance, so that a page's number is
            // also its position in _pages. Sprites and UploadTextures index by it directly.
            if (index != static_cast<int>(atlas._pages.size())) {
                reason = reader.Error(fmt::format("page {} should be page {}", index, atlas._pages.size()));
                return fail();
            }
            if (size[0] <= 0 || size[1] <= 0) {
                reason = reader.Error("page size must be positive");
                return fail();
            }
            atlas._pages.push_back({std::string(file), size[0], size[1]});
            continue;
        }

        if (line.kind != "sprite" && line.kind != "tile") {
            reason = reader.Error(fmt::format("unknown line kind '{}'", line.kind));
            return fail();
        }
        Entry entry;
        std::string_view name;
        float size[2] = {};
        if (!reader.Text(line, "name", name, reason) || !reader.Numbers(line, "size", size, reason)) {
            return fail();
        }
        if (size[0] <= 0 || size[1] <= 0) {
            reason = reader.Error("size must be positive");
            return fail();
        }
        entry.name = std::string(name);
        entry.frame.size = {size[0], size[1]};
        // A tile has an image file of its own and sets no page; the later code takes a negative
        // page as the mark of a tile.
        if (line.kind == "tile") {
            std::string_view file;
            if (!reader.FileName(line, file, reason)) return fail();
            entry.file = std::string(file);
        } else {
            int rect[4] = {};
            float pivot[2] = {};
            if (!reader.Number(line, "page", entry.page, reason) ||
                !reader.Numbers(line, "rect", rect, reason) ||
                !reader.Numbers(line, "pivot", pivot, reason)) {
                return fail();
            }
            // Refers to pages read so far, so a page line must come before its sprites. The page's
            // size is needed right below.
            if (entry.page < 0 || entry.page >= static_cast<int>(atlas._pages.size())) {
                reason = reader.Error(fmt::format("page {} is not declared above", entry.page));
                return fail();
            }
            const Page& page = atlas._pages[entry.page];
            // An edge may touch the page border but not pass it: on a 256x128 page,
            // rect=192,0,64,32 ends at 256 and fits, while rect=200,0,64,32 ends at 264 and is
            // refused.
            if (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 ||
                rect[0] + rect[2] > page.width || rect[1] + rect[3] > page.height) {
                reason =
                    reader.Error(fmt::format("rect={},{},{},{} does not fit page {} of {}x{}", rect[0],
                                             rect[1], rect[2], rect[3], entry.page, page.width, page.height));
                return fail();
            }
            auto pw = static_cast<float>(page.width), ph = static_cast<float>(page.height);
            auto f = [](int v) { return static_cast<float>(v); };
            // Pixels become fractions of the page: rect=64,32,128,64 on a 256x128 page gives 0.25,
            // 0.25, 0.5, 0.5.
            entry.frame.uv = {f(rect[0]) / pw, f(rect[1]) / ph, f(rect[2]) / pw, f(rect[3]) / ph};
            entry.frame.pivot = {pivot[0], pivot[1]};
            // The border is optional, and Numbers reports a missing key as an error, so its
            // presence is checked first.
            if (line.fields.contains("border")) {
                float border[4] = {};
                if (!reader.Numbers(line, "border", border, reason)) return fail();
                // Values 0 and 2 share the width, 1 and 3 the height, measured against `size` and
                // not `rect`. For size=32,32 the border 10,4,12,4 fits (22 and 8), while 20,0,20,0
                // needs 40 and is refused. Zero is allowed.
                if (std::any_of(std::begin(border), std::end(border), [](float b) { return b < 0; }) ||
                    border[0] + border[2] > size[0] || border[1] + border[3] > size[1]) {
                    reason = reader.Error("border must be positive and fit inside the size");
                    return fail();
                }
                entry.frame.border = {border[0], border[1], border[2], border[3]};
            }
        }
        // Sprites and tiles share one set of names. The stored line number lets the message point
        // to the first definition.
        if (!names.emplace(entry.name, number).second) {
            reason = reader.Error(fmt::format("'{}' is already defined on line {}", name, names[entry.name]));
            return fail();
        }
        atlas._entries.push_back(std::move(entry));
    }
    // Reached too when the text holds nothing but blank lines and comments.
    if (!sawHeader) {
        reason = fmt::format("{}:1: empty atlas", fileName);
        return fail();
    }
    // Frame and IsTile search by halves and need this order. Names are unique by now, so the order
    // is fully determined.
    std::sort(atlas._entries.begin(), atlas._entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return atlas;
}

std::optional<Atlas> Atlas::Load(const std::string& path, TextureStore& store, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = path + ": cannot open";
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto atlas = Parse(text, path, error);
    if (!atlas) return std::nullopt;
    // Image names are resolved beside the atlas file; for a path without a folder this is empty
    // and the names stay relative to the working directory.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const bool uploaded = atlas->UploadTextures(store, [&](const std::string& name, bool repeating) {
        return LoadTextureFile((folder / name).string(), store, true,
                               repeating ? TextureWrap::Repeat : TextureWrap::Clamp, error);
    });
    if (!uploaded) return std::nullopt;  // the atlas destroys what it loaded so far
    return atlas;
}

std::optional<Atlas> Atlas::FromMemory(std::string_view text, std::string_view name, const FileSource& files,
                                       TextureStore& store, std::string* error) {
    auto atlas = Parse(text, name, error);
    if (!atlas) return std::nullopt;
    const bool uploaded =
        atlas->UploadTextures(store, [&](const std::string& file, bool repeating) -> TextureId {
            auto bytes = files(file);
            if (!bytes) {
                if (error) *error = std::string(name) + ": no image " + file;
                // UploadTextures reads 0 as failure and stops there.
                return 0;
            }
            return LoadTexture(*bytes, store, true, repeating ? TextureWrap::Repeat : TextureWrap::Clamp,
                               error);
        });
    // The local atlas is destroyed on this return, and its destructor destroys the textures made
    // before the failure.
    if (!uploaded) return std::nullopt;
    return atlas;
}

bool Atlas::UploadTextures(TextureStore& store,
                           const std::function<TextureId(const std::string&, bool)>& upload) {
    // Set before the first upload, so that after a failure halfway Release can still destroy what
    // _textures lists.
    _store = &store;
    std::vector<TextureId> pageTextures;
    for (const Page& page : _pages) {
        TextureId texture = upload(page.file, false);
        if (!texture) return false;
        _textures.push_back(texture);
        // Runs parallel to _pages, so a sprite's page number finds its texture below.
        pageTextures.push_back(texture);
    }
    for (Entry& entry : _entries) {
        if (entry.page >= 0) {
            // Sprites on one page share its texture. It is listed once in _textures and so
            // destroyed once.
            entry.frame.texture = pageTextures[entry.page];
            continue;
        }
        // Tiles ask for a repeating texture, pages for a clamped one. Two tiles that name the same
        // file get a texture each.
        TextureId texture = upload(entry.file, true);
        if (!texture) return false;
        _textures.push_back(texture);
        entry.frame.texture = texture;
    }
    return true;
}

bool Atlas::Upload(TextureStore& store, const DecodedImages& images, std::string* error) {
    const bool uploaded = UploadTextures(store, [&](const std::string& file, bool repeating) -> TextureId {
        const Bitmap* image = images(file);
        if (!image) {
            if (error) *error = "no picture " + file;
            return 0;
        }
        return UploadTexture(*image, store, true, repeating ? TextureWrap::Repeat : TextureWrap::Clamp);
    });
    // The atlas lives on in the caller's hands after a failure here, unlike in Load, so the
    // partial upload is undone explicitly.
    if (!uploaded) Release();
    return uploaded;
}

bool Atlas::UploadWhenDrawn(TextureStore& store, const MakeFilePicture& make, std::string* error) {
    const bool uploaded = UploadTextures(store, [&](const std::string& file, bool repeating) -> TextureId {
        // `make` and `file` are captured by copy, so the callable does not depend on this
        // function's arguments if the store runs it after the return.
        const TextureId texture = store.CreateWhenDrawn([make, file] { return make(file); }, true,
                                                        repeating ? TextureWrap::Repeat : TextureWrap::Clamp);
        if (texture == 0 && error) *error = "no picture " + file;
        return texture;
    });
    if (!uploaded) Release();
    return uploaded;
}

std::vector<std::string> Atlas::ImageFiles() const {
    std::vector<std::string> files;
    for (const Page& page : _pages) files.push_back(page.file);
    for (const Entry& entry : _entries)
        if (entry.page < 0) files.push_back(entry.file);
    // unique drops just neighbouring repeats, so the list is sorted first. A file used by several
    // tiles is then listed once.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

const SpriteFrame* Atlas::Frame(std::string_view name) const {
    auto found = std::lower_bound(_entries.begin(), _entries.end(), name,
                                  [](const Entry& e, std::string_view n) { return e.name < n; });
    // lower_bound gives the first name not less than the one asked for: with `a` and `c` stored,
    // `b` lands on `c`, so the name is compared again. The pointer refers into _entries and lasts
    // as long as they do; an unknown name gives null.
    return found != _entries.end() && found->name == name ? &found->frame : nullptr;
}

bool Atlas::IsTile(std::string_view name) const {
    auto found = std::lower_bound(_entries.begin(), _entries.end(), name,
                                  [](const Entry& e, std::string_view n) { return e.name < n; });
    // An unknown name gives false, the same answer as for a sprite.
    return found != _entries.end() && found->name == name && found->page < 0;
}

}  // namespace engine
