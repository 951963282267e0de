#pragma once

#include "engine/render/bitmap.h"

#include <memory>

namespace engine {
class TextureStore;
}  // namespace engine

namespace veloria {

/// The pictures every dirty zone draws and rubs: the dirt and the sponge's print, read once, and the store
/// their working copies are uploaded to.
struct DirtTextures {
    std::shared_ptr<const engine::Bitmap> mask;
    std::shared_ptr<const engine::Bitmap> brush;
    engine::TextureStore* textures = nullptr;
};

}  // namespace veloria
