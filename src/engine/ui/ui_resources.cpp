/*
 * Looks up sheets and atlases by name and returns null for a name that isn't registered.
 */
#include "engine/ui/ui_resources.h"

#include "engine/render/atlas.h"

namespace engine {

const SpriteSheet* UiResources::FindSpriteSheet(std::string_view name) const {
    auto it = _sheets.find(name);
    return it == _sheets.end() ? nullptr : it->second;
}

const Atlas* UiResources::FindAtlas(std::string_view sheet) const {
    auto it = _atlases.find(sheet);
    return it == _atlases.end() ? nullptr : it->second;
}

// The sprite is sought in the atlas stored under the sheet's name, so a sheet without one gives
// null.
const SpriteFrame* UiResources::FindSprite(std::string_view sheet, std::string_view name) const {
    const Atlas* atlas = FindAtlas(sheet);
    return atlas ? atlas->Frame(name) : nullptr;
}

}  // namespace engine
