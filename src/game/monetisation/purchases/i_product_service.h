#pragma once

#include "game/framework/rewards/loot_box_type.h"
#include "game/framework/rewards/reward_config.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
struct Product;
}

namespace veloria {

class IOfferModel;
struct ProductConfig;

/// What the shop and the offers ask about the products: price labels, values, gem prices, free products, and
/// the grant of a free product after its advert. Paid products are granted by the service itself when a
/// purchase completes.
class IProductService {
public:
    virtual ~IProductService() = default;
    /// "talvenko.veloria.premium_sub_trial" has been bought in this run.
    [[nodiscard]] virtual bool HasUsedTrial() const = 0;
    /// A free row has this product name, in any letter case.
    [[nodiscard]] virtual bool IsProductFree(const std::string& productName) const = 0;
    /// "<sprite=0>150", or "Failed to find product with ID " + the id.
    [[nodiscard]] virtual std::string GetGemPriceTag(const std::string& productId) const = 0;
    [[nodiscard]] virtual std::string GetGemPriceTag(LootBoxType type) const = 0;
    /// The paid product that carries the gem price of a rare or epic box; "" for any other kind.
    [[nodiscard]] virtual std::string GetLootBoxProductId(LootBoxType type) const = 0;
    /// "4.99 USD", the localized "FREE" for a free product, or "? USD" while the store does not know it.
    [[nodiscard]] virtual std::string GetProductPriceAsString(const std::string& productId) const = 0;
    /// The price of the product that sells `offer` for its price tier and the player's payer mark.
    [[nodiscard]] virtual std::string GetProductPriceAsString(const IOfferModel* offer) const = 0;
    /// The first reward of the product's row, valued (shop lots by the formulas).
    virtual bool TryGetProductValue(const std::string& productId, std::int64_t& value) const = 0;
    virtual bool TryGetProductGemPrice(const std::string& productId, std::int32_t& price) const = 0;
    virtual bool TryGetProductGemPrice(LootBoxType type, std::int32_t& price) const = 0;
    virtual bool TryGetProductLootBoxType(const std::string& productId, LootBoxType& type) const = 0;
    /// The store's entry for the product, or none while the store does not know it.
    [[nodiscard]] virtual std::optional<platform::Product> GetProduct(const std::string& productId) const = 0;
    [[nodiscard]] virtual const ProductConfig* GetProductConfig(const std::string& productId) const = 0;
    /// A free product's advert has played: the product's rewards are granted, then `onCooldown` gets its
    /// cooldown in minutes (-1 without a free row).
    virtual void OnWatchAds(const std::string& productId, std::function<void(std::int32_t)> onCooldown) = 0;
};

}  // namespace veloria
