#include "engine/data/sprite_library.h"

#include "engine/core/log.h"

namespace engine {

const Atlas* SpriteLibrary::Sheet(std::string_view sheet) {
    if (auto it = _sheets.find(sheet); it != _sheets.end()) return it->second.get();
    std::string error;
    auto atlas = Atlas::Load(_folder + "/" + std::string(sheet) + ".atlas", _textures, &error);
    auto& slot = _sheets[std::string(sheet)];
    if (atlas) {
        slot = std::make_unique<Atlas>(std::move(*atlas));
    } else {
        log::Error("Sprite sheet {} cannot be loaded: {}", sheet, error);
    }
    return slot.get();
}

const SpriteFrame* SpriteLibrary::Find(std::string_view name) {
    const auto colon = name.find(':');
    if (colon == std::string_view::npos) return nullptr;
    const Atlas* sheet = Sheet(name.substr(0, colon));
    return sheet ? sheet->Frame(name.substr(colon + 1)) : nullptr;
}

}  // namespace engine
