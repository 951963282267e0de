#pragma once

#include "engine/render/bitmap.h"

namespace engine {
class TextureStore;
}  // namespace engine

namespace veloria {

/// The pictures every dirty zone draws and rubs: the dirt and the sponge's print, read once, and the store
/// their working copies are uploaded to.
struct DirtTextures {
    engine::Bitmap mask;
    engine::Bitmap brush;
    engine::TextureStore* textures = nullptr;
};

}  // namespace veloria
