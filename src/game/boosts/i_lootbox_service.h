#pragma once

#include "game/framework/events/type_identity.h"
#include "game/framework/rewards/loot_box_type.h"

namespace veloria {

/// Where a reward window puts the lootbox it hands out: the box joins the player's boxes and opens in its
/// turn.
class ILootboxService {
public:
    virtual ~ILootboxService() = default;
    virtual void Add(LootBoxType type, const TypeIdentity& source) = 0;
};

}  // namespace veloria
