#include "game/monetisation/shop/shop_lootbox_products.h"

#include "game/monetisation/purchases/i_product_service.h"

#include <string>

namespace veloria {

bool ShopLootboxProducts::TryGetProductGemPrice(LootBoxType type, std::int32_t& price) {
    return _products->TryGetProductGemPrice(type, price);
}

std::string ShopLootboxProducts::GetGemPriceTag(LootBoxType type) { return _products->GetGemPriceTag(type); }

void ShopLootboxProducts::OnWatchAds(std::string_view product, std::function<void()> onSuccess) {
    // The slot keeps its own cooldown; the product's row grants the box.
    _products->OnWatchAds(std::string(product), [onSuccess = std::move(onSuccess)](std::int32_t) {
        if (onSuccess) onSuccess();
    });
}

}  // namespace veloria
