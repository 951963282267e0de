#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/subscription.h"
#include "game/framework/seams/store_purchases.h"
#include "game/monetisation/purchases/i_product_service.h"

namespace platform {
class IStore;
}

namespace veloria {

class IBillsData;
class IFormulasService;
class Localization;
class ProductHandler;

/// The products: their prices and values for the shop and the offers, and their grants. Every completed
/// purchase, live or delayed, passes its product to the entitlements and then raises the rewards of its row.
class ProductService final : public IProductService {
public:
    ProductService();
    ~ProductService() override;
    ProductService(const ProductService&) = delete;
    ProductService& operator=(const ProductService&) = delete;

    void Inject(const ProductHandler& handler, IBillsData& bills, IFormulasService& formulas,
                const platform::IStore& store, const Localization& texts);

    [[nodiscard]] bool HasUsedTrial() const override { return _hasUsedTrial; }
    [[nodiscard]] bool IsProductFree(const std::string& productName) const override;
    [[nodiscard]] std::string GetGemPriceTag(const std::string& productId) const override;
    [[nodiscard]] std::string GetGemPriceTag(LootBoxType type) const override;
    [[nodiscard]] std::string GetLootBoxProductId(LootBoxType type) const override;
    [[nodiscard]] std::string GetProductPriceAsString(const std::string& productId) const override;
    [[nodiscard]] std::string GetProductPriceAsString(const IOfferModel* offer) const override;
    bool TryGetProductValue(const std::string& productId, std::int64_t& value) const override;
    bool TryGetProductGemPrice(const std::string& productId, std::int32_t& price) const override;
    bool TryGetProductGemPrice(LootBoxType type, std::int32_t& price) const override;
    bool TryGetProductLootBoxType(const std::string& productId, LootBoxType& type) const override;
    [[nodiscard]] std::optional<platform::Product> GetProduct(const std::string& productId) const override;
    [[nodiscard]] const ProductConfig* GetProductConfig(const std::string& productId) const override;
    void OnWatchAds(const std::string& productId, std::function<void(std::int32_t)> onCooldown) override;

    /// "4.99 USD": the catalogue's price at most to cents, halves to even, and its currency.
    [[nodiscard]] static std::string PriceLabel(const platform::Product& product);

    engine::Lifetime& GetLifetime() { return _lifetime; }

private:
    void OnPurchase(const StoreProduct& product);
    /// Raises the rewards of the product's row; false when the row granted nothing.
    bool Grant(const std::string& productId);
    [[nodiscard]] std::int64_t RewardValue(const RewardConfig& reward) const;

    engine::Lifetime _lifetime;
    const ProductHandler* _handler = nullptr;
    IBillsData* _bills = nullptr;
    IFormulasService* _formulas = nullptr;
    const platform::IStore* _store = nullptr;
    const Localization* _texts = nullptr;
    bool _hasUsedTrial = false;
};

}  // namespace veloria
