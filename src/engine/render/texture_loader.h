#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// Decodes PNG bytes and uploads them premultiplied. Returns 0 (and says why) when the bytes are not an
/// image.
[[nodiscard]] TextureId LoadTexture(std::span<const std::uint8_t> bytes, TextureStore& store, bool mipmaps,
                                    TextureWrap wrap = TextureWrap::Clamp, std::string* error = nullptr);
/// Uploads premultiplied pixels decoded already.
[[nodiscard]] TextureId UploadTexture(const Bitmap& image, TextureStore& store, bool mipmaps,
                                      TextureWrap wrap = TextureWrap::Clamp);
[[nodiscard]] TextureId LoadTextureFile(const std::string& path, TextureStore& store, bool mipmaps,
                                        TextureWrap wrap = TextureWrap::Clamp, std::string* error = nullptr);

}  // namespace engine
