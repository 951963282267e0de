/*
 * Turns a text list of pictures into PNG pages and an atlas file that says where each sprite lies.
 * ReadList fills `_sprites`, and Pack then loads, optionally trims, places and writes them; names
 * starting with "tile/" bypass the pages and get a PNG of their own. An index into `_sprites`
 * identifies a picture through all steps, so the list must keep its order and length while Pack
 * runs. Trimming rewrites sizes and pivots in `_sprites` itself, so Pack is meant to run once
 * after ReadList. Failures are reported through `error` and a false result.
 */
#include "sheet_packer.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace bake {
namespace {

using Pixels = std::unique_ptr<stbi_uc, void (*)(void*)>;

// Four bytes per pixel, RGBA, rows from the top without gaps. The deleter belongs to stb_image,
// which also decides how replacement pixels must be allocated.
struct Picture {
    Pixels pixels{nullptr, stbi_image_free};
    int width = 0, height = 0;
};

bool LoadPicture(const std::filesystem::path& path, Picture& picture, std::string& error) {
    int channels = 0;
    // The final 4 makes stb_image expand every picture to RGBA whatever the file holds; `channels`
    // receives the file's own count and isn't used.
    picture.pixels.reset(stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4));
    if (!picture.pixels) {
        error = path.string() + ": " + stbi_failure_reason();
        return false;
    }
    return true;
}

// Cuts a picture down to the box of its visible pixels and moves its pivot so that what shows stays exactly
// where it was; a picture with nothing visible keeps one pixel.
void TrimToVisible(Picture& picture, SpriteInput& sprite) {
    // The box starts inside out, so the first visible pixel sets all four sides, and `right` still
    // being -1 after the loops means that nothing was visible.
    int left = picture.width, top = picture.height, right = -1, bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Byte 3 of a pixel is its alpha; even the faintest non-zero alpha counts as visible.
            if (picture.pixels.get()[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 3] == 0)
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) left = top = right = bottom = 0;
    const int width = right - left + 1, height = bottom - top + 1;
    // Nothing to cut, so the size and pivot stay exactly as listed, without rounding.
    if (width == picture.width && height == picture.height) return;
    // Allocated with malloc because the picture's deleter, stbi_image_free, calls free unless
    // stb_image is built with other allocators.
    auto* cropped = static_cast<stbi_uc*>(std::malloc(static_cast<std::size_t>(width) * height * 4));
    for (int y = 0; y < height; ++y) {
        std::memcpy(cropped + static_cast<std::size_t>(y) * width * 4,
                    picture.pixels.get() + (static_cast<std::size_t>(top + y) * picture.width + left) * 4,
                    static_cast<std::size_t>(width) * 4);
    }
    // Sizes are reference pixels, which the picture may have been drawn larger or smaller than.
    const float scaleX = float(sprite.width) / float(picture.width);
    const float scaleY = float(sprite.height) / float(picture.height);
    // Pivots are fractions of the picture, so they are turned into pixels, shifted by the cut
    // margin and divided by the new size. For a picture 100 wide, listed as 50, with columns 20 to
    // 59 visible: the pivot 0.5 is pixel 50, becomes 30 after the cut and 0.75 of the new width
    // 40. The listed width becomes 40 * 0.5 = 20. A pivot inside a cut margin ends up below 0 or
    // above 1.
    const float pivotX = sprite.pivotX * float(picture.width) - float(left);
    const float pivotY = sprite.pivotY * float(picture.height) - float(top);
    sprite.pivotX = pivotX / float(width);
    sprite.pivotY = pivotY / float(height);
    // At least 1, since a thin remainder of a picture drawn larger than its listed size could
    // round to 0.
    sprite.width = std::max(1, int(std::lround(float(width) * scaleX)));
    sprite.height = std::max(1, int(std::lround(float(height) * scaleY)));
    // Frees the old pixels, so it has to follow the copying; the new width and height must be set
    // with it, as every pixel offset is computed from them.
    picture.pixels.reset(cropped);
    picture.width = width;
    picture.height = height;
}

// For values of zero or more: with a step of 4, 5 gives 8 and 8 stays 8.
int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

// Packs the rectangles into a width x height page; reports whether every one found a place.
bool PackInto(std::vector<stbrp_rect>& rects, int width, int height, int heuristic) {
    // One node per column of the page lets stb_rect_pack work at full precision. The context keeps
    // a pointer to the nodes, so they must live until packing is done.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_setup_heuristic(&context, heuristic);
    // Even when the result is false, each rectangle's `was_packed` tells whether it was placed;
    // Pack relies on that to fill a page as far as it goes.
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

int UsedHeight(const std::vector<stbrp_rect>& rects) {
    int height = 0;
    for (const stbrp_rect& r : rects) height = std::max(height, r.y + r.h);
    return height;
}

// The packing with the least page area of rectangles already packed on one full page: every page width in
// steps, both skyline rules, the height cut down to what is used.
std::vector<stbrp_rect> SmallestPacking(std::vector<stbrp_rect> packed) {
    constexpr int kStep = SheetPacker::kPageStep;
    // Measures the page as it would be written, with its height rounded up to the step. A layout
    // that saves less than a step in height therefore gains nothing.
    auto area = [](int width, const std::vector<stbrp_rect>& rects) {
        return long(width) * RoundUp(UsedHeight(rects), kStep);
    };
    int widest = 0;
    for (const stbrp_rect& r : packed) widest = std::max(widest, r.w);
    // The layout passed in is the first candidate, so there is a valid result even if no narrower
    // trial succeeds.
    long bestArea = area(SheetPacker::kPageSize, packed);
    std::vector<stbrp_rect> best = packed;
    // A page narrower than the widest rectangle can't hold it, so the search starts there.
    for (int width = RoundUp(widest, kStep); width <= SheetPacker::kPageSize; width += kStep) {
        for (int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            std::vector<stbrp_rect> trial = packed;
            // Too narrow: some rectangle didn't fit even at full page height, so the positions in
            // this trial are unusable.
            if (!PackInto(trial, width, SheetPacker::kPageSize, heuristic)) continue;
            // On equal area the earlier layout stays, which keeps the choice the same from run to
            // run.
            if (const long trialArea = area(width, trial); trialArea < bestArea) {
                bestArea = trialArea;
                best = std::move(trial);
            }
        }
    }
    return best;
}

// Copies the picture into the page and repeats its outermost pixels into the padding around it, so that
// filtering and mipmaps near the edge sample the picture's own colours, never a neighbour's.
void Blit(const Picture& picture, std::vector<std::uint8_t>& page, int pageWidth, int x, int y, int padding) {
    // Rows and columns outside the picture are clamped to its edge: with a padding of 2, rows -2
    // and -1 repeat row 0. The caller must leave `padding` pixels free on each side, as nothing
    // here checks the page's bounds.
    for (int row = -padding; row < picture.height + padding; ++row) {
        int sourceRow = std::clamp(row, 0, picture.height - 1);
        for (int column = -padding; column < picture.width + padding; ++column) {
            int sourceColumn = std::clamp(column, 0, picture.width - 1);
            const stbi_uc* from = picture.pixels.get() +
                                  (static_cast<std::size_t>(sourceRow) * picture.width + sourceColumn) * 4;
            std::uint8_t* to =
                page.data() + (static_cast<std::size_t>(y + row) * pageWidth + (x + column)) * 4;
            std::memcpy(to, from, 4);
        }
    }
}

// Sprite names contain slashes, which would name folders in a path: "tile/floor" becomes
// "tile_floor".
std::string FileSafe(std::string name) {
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// Writes beside the target and then renames over it, so a reader finds either the old file or the
// complete new one. A failed write leaves the old file in place.
bool WriteAtomically(const std::filesystem::path& path, const std::string& text, std::string& error) {
    auto temporary = path;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        // Flushing forces buffered text out, so that a full disk, for example, shows up here and
        // not after the rename. The enclosing block closes the file before it is renamed.
        if (!file.flush()) {
            error = path.string() + ": cannot write";
            return false;
        }
    }
    std::filesystem::rename(temporary, path);
    return true;
}

// Takes tightly packed RGBA rows, hence the stride of width * 4, and replaces the target by
// renaming as WriteAtomically does.
bool WritePng(const std::filesystem::path& path, int width, int height, const std::uint8_t* pixels,
              std::string& error) {
    auto temporary = path;
    temporary += ".tmp";
    if (!stbi_write_png(temporary.c_str(), width, height, 4, pixels, width * 4)) {
        error = path.string() + ": cannot write";
        return false;
    }
    std::filesystem::rename(temporary, path);
    return true;
}

}  // namespace

SheetPacker::SheetPacker(std::string sheet, std::filesystem::path outputFolder, bool trim)
    : _sheet(std::move(sheet)), _output(std::move(outputFolder)), _trim(trim) {}

bool SheetPacker::ReadList(const std::filesystem::path& list, std::string& error) {
    std::ifstream file(list);
    if (!file) {
        error = list.string() + ": cannot open";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        // Blank lines and comments are counted too, so the number in an error matches the line in
        // the list.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string kind, png;
        SpriteInput sprite;
        words >> kind >> sprite.name >> png >> sprite.width >> sprite.height >> sprite.pivotX >>
            sprite.pivotY;
        // A missing or malformed field leaves the stream failed, so one test covers all of them.
        // Sizes must be positive because trimming scales by them.
        if (kind != "sprite" || !words || sprite.width <= 0 || sprite.height <= 0) {
            error = list.string() + ":" + std::to_string(number) +
                    ": expected 'sprite NAME PNG W H PX PY [L T R B]'";
            return false;
        }
        sprite.png = png;
        // The border is optional, but once its first number is there the other three are required.
        // `hasBorder` also exempts the sprite from trimming.
        if (words >> sprite.border[0]) {
            words >> sprite.border[1] >> sprite.border[2] >> sprite.border[3];
            if (!words) {
                error = list.string() + ":" + std::to_string(number) + ": a border needs four numbers";
                return false;
            }
            sprite.hasBorder = true;
        }
        _sprites.push_back(std::move(sprite));
    }
    return true;
}

bool SheetPacker::Pack(std::string& error) {
    std::string atlas = "# " + _sheet + ": written by the art baker\natlas version=1\n";
    // Collects the tile lines. Tiles are written first, but their lines go to the end of the
    // atlas, after the pages and sprites.
    std::string spriteLines;
    std::vector<std::size_t> packable;
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        // True only when the name begins with "tile/", since the search may match at position 0
        // alone.
        if (_sprites[i].name.rfind("tile/", 0) == 0) {
            if (!WriteTile(_sprites[i], spriteLines, error)) return false;
        } else {
            packable.push_back(i);
        }
    }

    // Sized for all sprites, tiles included, so that the same index serves both lists; the entries
    // of tiles stay empty.
    std::vector<Picture> pictures(_sprites.size());
    std::vector<stbrp_rect> rects;
    for (std::size_t i : packable) {
        if (!LoadPicture(_sprites[i].png, pictures[i], error)) return false;
        // A nine-slice picture is stretched to a rectangle, so its margins are part of it.
        if (_trim && !_sprites[i].hasBorder) TrimToVisible(pictures[i], _sprites[i]);
        // Padding is part of the rectangle that gets packed: with a padding of 2, a 100 x 50
        // picture takes 104 x 54. It must fit a page with that padding.
        int w = pictures[i].width + 2 * kPadding, h = pictures[i].height + 2 * kPadding;
        if (w > kPageSize || h > kPageSize) {
            error = _sheet + ": " + _sprites[i].name + " is larger than a page";
            return false;
        }
        // The index travels as the rectangle's id, which is how a placed rectangle finds its
        // picture again.
        rects.push_back({static_cast<int>(i), w, h, 0, 0, 0});
    }

    // Pictures are first dealt out to full pages; each page's share is then packed again into the smallest
    // page that holds it, since the last page of a sheet is rarely full and pages need not be powers of two.
    std::vector<Placed> placed;
    int page = 0;
    while (!rects.empty()) {
        std::vector<stbrp_rect> rest;
        // The result is ignored on purpose: not fitting everything is normal here, and what is
        // left over goes to the next page.
        PackInto(rects, kPageSize, kPageSize, STBRP_HEURISTIC_Skyline_default);
        std::vector<stbrp_rect> onPage;
        for (const stbrp_rect& r : rects) (r.was_packed ? onPage : rest).push_back(r);
        // Without this check a round that places nothing would repeat forever.
        if (onPage.empty()) {
            error = _sheet + ": packing made no progress";
            return false;
        }
        for (const stbrp_rect& r : SmallestPacking(onPage)) {
            auto input = static_cast<std::size_t>(r.id);
            // Moves from the padded rectangle to the picture inside it, so the atlas gives the
            // picture's own pixels and Blit can fill the padding around them.
            placed.push_back(
                {input, page, r.x + kPadding, r.y + kPadding, pictures[input].width, pictures[input].height});
        }
        rects = std::move(rest);
        ++page;
    }

    // Pages are written before the atlas that names them, so a reader never sees an atlas without its pages.
    std::vector<std::pair<int, int>> pageSizes;
    for (int p = 0; p < page; ++p) {
        std::vector<Placed> onPage;
        int usedWidth = 1, usedHeight = 1;
        for (const Placed& item : placed) {
            if (item.page != p) continue;
            onPage.push_back(item);
            usedWidth = std::max(usedWidth, item.x + item.width + kPadding);
            usedHeight = std::max(usedHeight, item.y + item.height + kPadding);
        }
        // The size comes from what is actually occupied, right and bottom padding included, so a
        // page can be narrower than the width it was packed at.
        const int width = RoundUp(usedWidth, kPageStep), height = RoundUp(usedHeight, kPageStep);
        // Filled with zeros, so the gaps between pictures are transparent.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
        for (const Placed& item : onPage) Blit(pictures[item.input], pixels, width, item.x, item.y, kPadding);
        std::string file = _sheet + "_" + std::to_string(p) + ".png";
        if (!WritePng(_output / file, width, height, pixels.data(), error)) return false;
        atlas += "page index=" + std::to_string(p) + " file=" + file + " size=" + std::to_string(width) +
                 "," + std::to_string(height) + "\n";
    }

    // Sorting by name makes the order of the lines independent of where the packer put the
    // pictures. It changes only `placed`; the indexes into `_sprites` stay valid.
    std::sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) {
        return _sprites[a.input].name < _sprites[b.input].name;
    });
    for (const Placed& item : placed) {
        const SpriteInput& s = _sprites[item.input];
        std::ostringstream line;
        // `rect` is in page pixels, while `size` is the size in the list, adjusted if the picture
        // was trimmed; the two differ when a picture is drawn at another scale.
        line << "sprite name=" << s.name << " page=" << item.page << " rect=" << item.x << "," << item.y
             << "," << item.width << "," << item.height << " size=" << s.width << "," << s.height
             << " pivot=" << s.pivotX << "," << s.pivotY;
        if (s.hasBorder) {
            line << " border=" << s.border[0] << "," << s.border[1] << "," << s.border[2] << ","
                 << s.border[3];
        }
        atlas += line.str() + "\n";
    }
    atlas += spriteLines;
    return WriteAtomically(_output / (_sheet + ".atlas"), atlas, error);
}

// Writes the whole picture at its own resolution, without trimming or padding, and notes the
// listed size in the atlas. The line is added only after the PNG has been written.
bool SheetPacker::WriteTile(const SpriteInput& sprite, std::string& atlasText, std::string& error) {
    Picture picture;
    if (!LoadPicture(sprite.png, picture, error)) return false;
    std::string file = _sheet + "_" + FileSafe(sprite.name) + ".png";
    if (!WritePng(_output / file, picture.width, picture.height, picture.pixels.get(), error)) return false;
    atlasText += "tile name=" + sprite.name + " file=" + file + " size=" + std::to_string(sprite.width) +
                 "," + std::to_string(sprite.height) + "\n";
    return true;
}

}  // namespace bake
