/*
 * Resolves the two icon attributes to sprites through the build context's lookup and writes them
 * into the caller's pointers.
 */
#include "game/hud/sound/icon_sprites.h"

#include "engine/data/template_builder.h"

namespace veloria {

bool ReadIconAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                       const engine::SpriteFrame*& onIcon, const engine::SpriteFrame*& offIcon,
                       std::string& error) {
    if (key != "onIcon" && key != "offIcon") return false;
    const engine::SpriteFrame* sprite = context.lookup.sprite ? context.lookup.sprite(value) : nullptr;
    // An absent lookup function ends like an unknown name: the error is set and both pointers stay
    // untouched.
    if (!sprite) {
        error = "no sprite \"" + std::string(value) + "\"";
        return false;
    }
    (key == "onIcon" ? onIcon : offIcon) = sprite;
    return true;
}

}  // namespace veloria
