/*
 * Turns encoded images or ready bitmaps into textures of a store. The loading functions decode to
 * premultiplied pixels and pass through Upload, which yields texture 0 when there is no image, and
 * then UploadTexture.
 */
#include "engine/render/texture_loader.h"

#include "engine/render/bitmap.h"

#include <optional>

namespace engine {
namespace {

TextureId Upload(const std::optional<Bitmap>& image, TextureStore& store, bool mipmaps, TextureWrap wrap) {
    return image ? UploadTexture(*image, store, mipmaps, wrap) : 0;
}

}  // namespace

TextureId UploadTexture(const Bitmap& image, TextureStore& store, bool mipmaps, TextureWrap wrap) {
    TextureId texture = store.Create(image.width, image.height, PixelFormat::Rgba8Premultiplied, mipmaps);
    // Nothing may be written to texture 0, so a failed Create ends here.
    if (texture == 0) return 0;
    store.Update(texture, 0, 0, image.width, image.height, image.pixels);
    if (mipmaps && !image.levels.empty()) store.SetMipmapLevels(texture, image.levels);
    if (wrap != TextureWrap::Clamp) store.SetWrap(texture, wrap);
    return texture;
}

TextureId TextureStore::CreateWhenDrawn(MakePicture make, bool mipmaps, TextureWrap wrap) {
    // Runs make during this call, so the pixels are uploaded before it returns.
    return Upload(make(), *this, mipmaps, wrap);
}

TextureId LoadTexture(std::span<const std::uint8_t> bytes, TextureStore& store, bool mipmaps,
                      TextureWrap wrap, std::string* error) {
    // Only decoding receives error; a failed Create returns 0 without writing to it.
    return Upload(DecodeImage(bytes, Alpha::Premultiplied, error), store, mipmaps, wrap);
}

TextureId LoadTextureFile(const std::string& path, TextureStore& store, bool mipmaps, TextureWrap wrap,
                          std::string* error) {
    return Upload(LoadImageFile(path, Alpha::Premultiplied, error), store, mipmaps, wrap);
}

}  // namespace engine
