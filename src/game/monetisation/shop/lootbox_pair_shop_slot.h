#pragma once

#include "game/framework/widgets/button_colors.h"
#include "game/monetisation/shop/premium_shop_slot.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class RectTransform;
}  // namespace engine

namespace veloria {

class GenericButton;
class IStorePurchases;

/// A premium card that sells boxes two ways: one box, or a pack of five. Once `UpdateUI` has run, each button
/// shows its product's store price and buys it through the store.
class LootboxPairShopSlot final : public PremiumShopSlot {
public:
    static constexpr std::string_view LOOTBOX_PACKID = "talvenko.veloria.lootbox_pack";
    static constexpr std::string_view SINGLE_LOOTBOXID = "talvenko.veloria.lootbox_single";

    [[nodiscard]] const char* TypeName() const override { return "LootboxPairShopSlot"; }
    void Inject(IProductService& products, IBillsData& bills, IStorePurchases& purchases);

    /// Both buttons with their prices and purchases; the discount tag hidden.
    void UpdateUI();
    void Show();
    void Hide();
    void SetupOneCardButton(std::function<void()> action, std::string_view label, Colors color);
    void SetupFiveCardButton(std::function<void()> action, std::string_view label, Colors color);

private:
    static void Setup(GenericButton* button, std::function<void()> action, std::string_view label,
                      Colors color);
    void Buy(std::string_view productId);

    IStorePurchases* _purchases = nullptr;
    GenericButton* _buyOneCard = nullptr;
    GenericButton* _buyFiveCards = nullptr;
    engine::RectTransform* _discountTag = nullptr;
    BOOST_DESCRIBE_CLASS(LootboxPairShopSlot, (PremiumShopSlot), (), (),
                         (_buyOneCard, _buyFiveCards, _discountTag))
};

}  // namespace veloria
