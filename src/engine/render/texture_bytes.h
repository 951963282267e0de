#pragma once

#include "engine/render/renderer.h"

#include <cstddef>

namespace engine {

/// GPU bytes of a texture, mip chain included, so both stores report the same memory for the same textures.
[[nodiscard]] inline std::size_t TextureByteSize(int width, int height, PixelFormat format, bool mipmaps) {
    std::size_t pixel = format == PixelFormat::Alpha8 ? 1 : 4;
    std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * pixel;
    // The mip chain adds a third: 1/4 + 1/16 + ...
    return mipmaps ? bytes + bytes / 3 : bytes;
}

/// A render target: its colour texture and a depth-stencil buffer of the same size.
[[nodiscard]] inline std::size_t RenderTargetByteSize(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 8;
}

}  // namespace engine
