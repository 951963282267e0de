/*
 * Splits a sprite's loading in two: SetAttribute stores the name and the lookup function, and
 * OnCreate calls the lookup and passes the result to the image on the same node.
 */
#include "game/goals/quests_window/late_sprite.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace veloria {

VELORIA_COMPONENT(LateSprite);

bool LateSprite::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                              std::string& error) {
    if (key != "sprite") return false;
    // Only the form is checked here: "track" is refused, while a well-formed name that does not
    // exist passes and is reported in OnCreate.
    if (value.find(':') == std::string_view::npos) {
        error = "a sprite is \"sheet:name\", not \"" + std::string(value) + "\"";
        return false;
    }
    _lookup = context.lookup.sprite;
    _sprite = std::string(value);
    return true;
}

const engine::SpriteFrame* LateSprite::Find(
    const std::function<const engine::SpriteFrame*(std::string_view)>& lookup, std::string_view name) {
    // An empty lookup gives null without a log entry.
    const engine::SpriteFrame* sprite = lookup ? lookup(name) : nullptr;
    if (!sprite && lookup) engine::log::Error("no sprite \"{}\"", name);
    return sprite;
}

void LateSprite::OnCreate() {
    auto* image = GetNode().GetComponent<engine::Image>();
    if (!image) {
        engine::log::Error("LateSprite on {} has no image to give \"{}\"", GetNode().Name(), _sprite);
        return;
    }
    // When nothing is found the image keeps what it had.
    if (const engine::SpriteFrame* sprite = Find(_lookup, _sprite)) image->SetSprite(sprite);
}

}  // namespace veloria
