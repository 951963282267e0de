#pragma once

#include "game/framework/events/type_identity.h"
#include "game/framework/rewards/loot_box_type.h"

#include <string_view>
#include <vector>

namespace veloria {

class RewardConfig;

/// Grants one reward rolled in a lootbox, when it owns that kind of reward.
class ILootboxRewardHandler {
public:
    virtual ~ILootboxRewardHandler() = default;
    /// False, with nothing granted, for a kind this handler does not own.
    virtual bool TryHandleLootboxReward(LootBoxType type, const RewardConfig& rawReward,
                                        const TypeIdentity& source, std::string_view subSource,
                                        RewardConfig& addedReward) = 0;
};

/// Where an opened box is shown.
class ILootboxOpener {
public:
    virtual ~ILootboxOpener() = default;
    virtual void OpenLootBox(std::vector<RewardConfig> rewards, LootBoxType type) = 0;
    /// The box window is the popup in front.
    [[nodiscard]] virtual bool IsCurrentPopup() const = 0;
};

}  // namespace veloria
