#pragma once

#include "game/boosts/lootboxes/i_lootbox_products.h"

namespace veloria {

class IFormulasService;

/// The lootbox products until the store's catalogue comes: gem prices from the balance formulas, and the free
/// box granted once its advert has played.
class LootboxProducts final : public ILootboxProducts {
public:
    static constexpr std::string_view kFreeProduct = "lootbox_regular_free";

    /// Looked up when asked for: the formulas are bound by an installer that runs after this one.
    explicit LootboxProducts(std::function<IFormulasService*()> formulas) : _formulas(std::move(formulas)) {}

    bool TryGetProductGemPrice(LootBoxType type, std::int32_t& price) override;
    [[nodiscard]] std::string GetGemPriceTag(LootBoxType type) override;
    void OnWatchAds(std::string_view product, std::function<void()> onSuccess) override;

private:
    std::function<IFormulasService*()> _formulas;
};

}  // namespace veloria
