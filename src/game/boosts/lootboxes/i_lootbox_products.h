#pragma once

#include "game/framework/rewards/loot_box_type.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace veloria {

class LootboxShopSlot;

/// What the lootbox slots need of the shop's products: the gem price of each kind and the free box that an
/// advert gives.
class ILootboxProducts {
public:
    virtual ~ILootboxProducts() = default;
    /// False, with the price 0, for a kind that is not sold for gems.
    virtual bool TryGetProductGemPrice(LootBoxType type, std::int32_t& price) = 0;
    /// "<sprite=0> 150", or the reason there is no price.
    [[nodiscard]] virtual std::string GetGemPriceTag(LootBoxType type) = 0;
    /// A free product's advert has played: grants the product, then `onSuccess`.
    virtual void OnWatchAds(std::string_view product, std::function<void()> onSuccess) = 0;
};

/// The shop's lootbox slots, for the box window's buy block.
class ILootboxSlots {
public:
    virtual ~ILootboxSlots() = default;
    [[nodiscard]] virtual LootboxShopSlot* TryToGetLootBoxSlotByType(LootBoxType type) = 0;
};

}  // namespace veloria
