#pragma once

#include "game/framework/rewards/loot_box_type.h"
#include "game/framework/rewards/rarity.h"
#include "game/framework/rewards/reward_type.h"

#include <string>

namespace veloria {

class RewardConfig;

// How reward kinds map onto one another, onto currencies and onto their titles.

/// Shop lots as the kinds they grant (`ShopSoftLot` is `Soft`); every other kind as it is.
[[nodiscard]] RewardType SimplifyRewardType(RewardType type);
/// The localized title of a reward kind.
[[nodiscard]] std::string LocalizeAsTitle(RewardType type);

[[nodiscard]] CurrencyType ToCurrencyType(LootBoxType type);
[[nodiscard]] CurrencyType ToCurrencyType(Rarity rarity);
[[nodiscard]] CurrencyType ToCurrencyType(RewardType type);

/// The lootbox actually granted: while influencer cards cannot be collected, card boxes become boxes of
/// plain rewards (Regular and Rare become PinkBox, Epic becomes AzureCase).
[[nodiscard]] LootBoxType GetReplacementType(LootBoxType type, bool isCollectingEnabled);

/// Reads the lootbox kind that a reward's data names, by enumerator name (case as written) or number.
[[nodiscard]] bool TryGetLootBoxTypeFromData(const RewardConfig& reward, LootBoxType& type);

}  // namespace veloria
