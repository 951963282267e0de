/*
 * Builds a sheet key from a picture's plain name and asks the supplied lookup for it; portraits
 * and class badges both go through GetSprite, which gives null without a lookup.
 */
#include "game/boosts/influencers/ui/influencers_sprites_holder.h"

#include <string>

namespace veloria {

namespace {

constexpr std::string_view kSheet = "influencers:";

}  // namespace

const engine::SpriteFrame* InfluencersSpritesHolder::GetSprite(std::string_view name) const {
    return _lookup ? _lookup(std::string(kSheet) + std::string(name)) : nullptr;
}

const engine::SpriteFrame* InfluencersSpritesHolder::GetPortrait(std::string_view influencerName,
                                                                 bool locked) const {
    // A locked "x" asks for "influencers:portrait_x_off", an unlocked one for
    // "influencers:portrait_x".
    return GetSprite("portrait_" + std::string(influencerName) + (locked ? "_off" : ""));
}

const engine::SpriteFrame* InfluencersSpritesHolder::GetVeloriaClassIcon(VeloriaClass veloriaClass,
                                                                         bool locked) const {
    // The name carries the enum's number, so renumbering VeloriaClass changes which sprites are
    // asked for.
    return GetSprite("class_" + std::to_string(static_cast<int>(veloriaClass)) + (locked ? "_off" : ""));
}

}  // namespace veloria
