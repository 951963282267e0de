/*
 * Turns encoded image bytes into RGBA8 bitmaps, writes them back as PNG, and reworks their pixels
 * in memory through mipmap chains and alpha conversion. Loading from a path reads the whole file
 * and hands the bytes to the in-memory decoder, which premultiplies on request. Building a mipmap
 * chain has to come before dropping levels, since dropping only promotes levels that already
 * exist. Failures come back as an empty optional or false, with a reason when the caller passed a
 * string for it.
 */
#include "engine/render/bitmap.h"

#include "engine/core/file_bytes.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace engine {
namespace {

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::span<const std::uint8_t> bytes, Alpha alpha, std::string* error) {
    // The decoder takes its length as an int, so a larger size must be refused before the cast
    // below can change it.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        SetError(error, bytes.empty() ? "empty image data" : "image data too large");
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes the output RGBA whatever the file holds; `channels` receives the
    // file's own count and must not be used to size the buffer.
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!decoded) {
        SetError(error, std::string("cannot decode image: ") + stbi_failure_reason());
        return std::nullopt;
    }
    Bitmap image{width, height, {}};
    image.pixels.assign(decoded.get(), decoded.get() + static_cast<std::size_t>(width) * height * 4);
    if (alpha == Alpha::Premultiplied) Premultiply(image.pixels);
    return image;
}

std::optional<Bitmap> LoadImageFile(const std::string& path, Alpha alpha, std::string* error) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        SetError(error, path + ": cannot open");
        return std::nullopt;
    }
    std::string reason;
    auto image = DecodeImage(*bytes, alpha, &reason);
    if (!image) SetError(error, path + ": " + reason);
    return image;
}

bool IsImageFile(const std::string& path, std::string* error) {
    int width = 0, height = 0, channels = 0;
    if (stbi_info(path.c_str(), &width, &height, &channels) != 0 && width > 0 && height > 0) return true;
    SetError(error, path + ": " + (std::filesystem::exists(path) ? "not an image" : "cannot open"));
    return false;
}

bool WritePng(const std::string& path, const Bitmap& image, std::string* error) {
    // The size must match exactly, because the writer gets only a pointer and a stride and would
    // read past a short buffer.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        SetError(error, path + ": no pixels to write");
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        SetError(error, path + ": cannot write");
        return false;
    }
    return true;
}

void MakeMipmapLevels(Bitmap& image) {
    image.levels.clear();
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * 4)
        return;
    // `above` points into image.levels after the first pass, and push_back may move that storage,
    // so it is set again after each push.
    const Bitmap* above = &image;
    while (above->width > 1 || above->height > 1) {
        Bitmap level{std::max(1, above->width / 2), std::max(1, above->height / 2), {}, {}};
        level.pixels.resize(static_cast<std::size_t>(level.width) * level.height * 4);
        const auto at = [above](int x, int y) {
            // An odd last row or column, or a side already one pixel long, folds onto its neighbour.
            x = std::min(x, above->width - 1);
            y = std::min(y, above->height - 1);
            return &above->pixels[(static_cast<std::size_t>(y) * above->width + x) * 4];
        };
        std::uint8_t* out = level.pixels.data();
        for (int y = 0; y < level.height; ++y) {
            for (int x = 0; x < level.width; ++x, out += 4) {
                // With a 4x1 source the second row clamps to the first, so each result is the mean
                // of two pixels, each counted twice.
                const std::uint8_t* a = at(2 * x, 2 * y);
                const std::uint8_t* b = at(2 * x + 1, 2 * y);
                const std::uint8_t* c = at(2 * x, 2 * y + 1);
                const std::uint8_t* d = at(2 * x + 1, 2 * y + 1);
                for (int channel = 0; channel < 4; ++channel)
                    out[channel] = static_cast<std::uint8_t>(
                        (a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
            }
        }
        image.levels.push_back(std::move(level));
        above = &image.levels.back();
    }
}

int DropMipmapLevels(Bitmap& image, int count) {
    int dropped = 0;
    // A 12x8 image asked for 3 drops becomes 6x4, then 3x2, and stops there with 2 returned
    // because 3 is odd.
    while (dropped < count && !image.levels.empty() && image.width % 2 == 0 && image.height % 2 == 0) {
        // The remaining levels and the new top are moved out first, since assigning image.levels
        // discards the old elements.
        std::vector<Bitmap> below(std::make_move_iterator(image.levels.begin() + 1),
                                  std::make_move_iterator(image.levels.end()));
        Bitmap next = std::move(image.levels.front());
        image.width = next.width;
        image.height = next.height;
        image.pixels = std::move(next.pixels);
        image.levels = std::move(below);
        ++dropped;
    }
    return dropped;
}

void Premultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

void Unpremultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        // Zero alpha would divide by zero, and full alpha leaves the colour unchanged.
        if (a == 0 || a == 255) continue;
        for (std::size_t c = 0; c < 3; ++c) {
            // Rounding loses a little: 200 at alpha 128 premultiplies to 100 and returns as 199. A
            // colour above its alpha would exceed 255, hence the clamp.
            unsigned v = (rgba[i + c] * 255u + a / 2) / a;
            rgba[i + c] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
        }
    }
}

}  // namespace engine
