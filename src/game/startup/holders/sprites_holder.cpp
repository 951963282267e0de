/*
 * Resolves a sprite name in two steps: an index built on the first lookup gives the stored
 * reference, which is then split and handed to the UI resources; a name without an entry ends the
 * search early.
 */
#include "game/startup/holders/sprites_holder.h"

#include "engine/ui/ui_resources.h"

namespace veloria {

std::optional<std::string> SpritesHolder::GetSpriteReference(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (!_sortedSprites) {
        _sortedSprites.emplace();
        for (const auto& entry : _sprites) _sortedSprites->try_emplace(entry.spriteName, entry.sprite);
    }
    const auto found = _sortedSprites->find(name);
    if (found == _sortedSprites->end()) return std::nullopt;
    return found->second;
}

const engine::SpriteFrame* SpritesHolder::GetSprite(std::string_view name) {
    const auto reference = GetSpriteReference(name);
    if (!reference || _resources == nullptr) return nullptr;
    // The first colon splits: "hud:coin:big" asks for frame "coin:big" of sheet "hud".
    const auto colon = reference->find(':');
    if (colon == std::string::npos) return nullptr;
    return _resources->FindSprite(std::string_view(*reference).substr(0, colon),
                                  std::string_view(*reference).substr(colon + 1));
}

}  // namespace veloria
