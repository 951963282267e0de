#pragma once

#include "game/boosts/lootboxes/i_lootbox_products.h"

namespace veloria {

class IProductService;

/// The lootbox slots' products, from the product table: the gem price of each kind and the free box that an
/// advert gives.
class ShopLootboxProducts final : public ILootboxProducts {
public:
    void Inject(IProductService& products) { _products = &products; }

    bool TryGetProductGemPrice(LootBoxType type, std::int32_t& price) override;
    [[nodiscard]] std::string GetGemPriceTag(LootBoxType type) override;
    void OnWatchAds(std::string_view product, std::function<void()> onSuccess) override;

private:
    IProductService* _products = nullptr;
};

}  // namespace veloria
