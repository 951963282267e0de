#pragma once

#include "game/framework/rewards/loot_box_type.h"
#include "game/framework/rewards/rarity.h"
#include "game/framework/rewards/reward_type.h"

#include <boost/describe/class.hpp>

#include <span>
#include <string>
#include <vector>

namespace veloria {

/// One line of a lootbox's contents: every line is granted when the box opens, its amount drawn between
/// two formula expressions.
struct LootBoxReward {
    veloria::RewardType RewardType = RewardType::None;
    std::string MinValue;
    std::string MaxValue;
    /// For card lines: the rarity of the influencer drawn.
    veloria::Rarity Rarity = Rarity::None;
};
BOOST_DESCRIBE_STRUCT(LootBoxReward, (), (RewardType, MinValue, MaxValue, Rarity))

/// What one kind of lootbox contains.
class LootboxConfig {
public:
    /// The one shared answer for a kind that has no configuration: kind None, no lines.
    static const LootboxConfig& Empty();

    LootboxConfig() = default;
    LootboxConfig(LootBoxType type, std::vector<LootBoxReward> rewards)
        : _type(type), _lootBoxRewards(std::move(rewards)) {}

    [[nodiscard]] LootBoxType Type() const { return _type; }
    [[nodiscard]] std::span<const LootBoxReward> LootboxRewards() const { return _lootBoxRewards; }
    /// The card rarity of the three rarity boxes; None for every casual box.
    [[nodiscard]] veloria::Rarity Rarity() const;
    /// Only the balance import changes a configuration, and only its lines.
    void ReplaceRewards(std::vector<LootBoxReward> rewards) { _lootBoxRewards = std::move(rewards); }

private:
    LootBoxType _type = LootBoxType::None;
    std::vector<LootBoxReward> _lootBoxRewards;
    BOOST_DESCRIBE_CLASS(LootboxConfig, (), (), (), (_type, _lootBoxRewards))
};

/// The three kinds that are counted and opened from the shop; every other kind queues and opens by itself.
[[nodiscard]] bool IsRarityLootBox(LootBoxType type);

}  // namespace veloria
