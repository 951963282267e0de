#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// RGBA8 pixels in memory, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    /// Its mipmap levels from the second down to 1x1, when they were worked out ahead; empty otherwise.
    std::vector<Bitmap> levels;
};

enum class Alpha : std::uint8_t { Straight, Premultiplied };

/// Decodes PNG (or any format the decoder knows) bytes into RGBA. On failure returns nothing and says why.
[[nodiscard]] std::optional<Bitmap> DecodeImage(std::span<const std::uint8_t> bytes, Alpha alpha,
                                                std::string* error = nullptr);
[[nodiscard]] std::optional<Bitmap> LoadImageFile(const std::string& path, Alpha alpha,
                                                  std::string* error = nullptr);

/// Whether the file holds an image the decoder knows, from its header alone (cheap); says why not.
[[nodiscard]] bool IsImageFile(const std::string& path, std::string* error = nullptr);

/// Writes straight-alpha RGBA as a PNG file. Returns false (and says why) when the file cannot be written.
bool WritePng(const std::string& path, const Bitmap& image, std::string* error = nullptr);

/// Fills `image.levels`: each level half the one above (rounded down, at least 1), each pixel the mean of
/// the 2x2 above it. Meant for premultiplied pixels, whose means blend edges without dark fringes.
void MakeMipmapLevels(Bitmap& image);

/// Makes the image's mipmap level `count` levels down its picture, keeping the levels below it, for a screen
/// that never shows it larger: the same picture at the size it is seen, in a quarter of the memory for each
/// level dropped. A level is dropped only while both sides are even, so that every texel of the smaller
/// picture covers exactly the four above it. Returns how many were dropped.
int DropMipmapLevels(Bitmap& image, int count);

void Premultiply(std::span<std::uint8_t> rgba);
void Unpremultiply(std::span<std::uint8_t> rgba);

}  // namespace engine
