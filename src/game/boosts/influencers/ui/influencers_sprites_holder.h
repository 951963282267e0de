#pragma once

#include "game/salon/equipment/veloria_class.h"

#include <functional>
#include <string_view>
#include <utility>

namespace engine {
struct SpriteFrame;
}  // namespace engine

namespace veloria {

/// The pictures of the collection: each influencer's portrait (bright while obtained, dusky while not) and
/// the class badges, from the influencer sheet.
class InfluencersSpritesHolder {
public:
    /// `lookup` finds a "sheet:name" sprite, as scene files do.
    using Lookup = std::function<const engine::SpriteFrame*(std::string_view)>;
    InfluencersSpritesHolder() = default;
    explicit InfluencersSpritesHolder(Lookup lookup) : _lookup(std::move(lookup)) {}
    /// Null when the sheet has no portrait of that name.
    [[nodiscard]] const engine::SpriteFrame* GetPortrait(std::string_view influencerName, bool locked) const;
    [[nodiscard]] const engine::SpriteFrame* GetVeloriaClassIcon(VeloriaClass veloriaClass,
                                                                 bool locked) const;
    [[nodiscard]] const engine::SpriteFrame* GetSprite(std::string_view name) const;

private:
    Lookup _lookup;
};

}  // namespace veloria
