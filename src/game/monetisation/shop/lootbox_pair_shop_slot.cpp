/*
 * Fills a card with two buy buttons, one for a single box and one for the pack. `UpdateUI` hands
 * each button's action, price and colour to the shared `Setup`, and a press later goes through
 * `Buy` to the store purchases. `Inject` has to come before `UpdateUI`, which uses the product
 * service unchecked.
 */
#include "game/monetisation/shop/lootbox_pair_shop_slot.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/seams/store_purchases.h"
#include "game/framework/widgets/generic_button.h"
#include "game/monetisation/purchases/i_product_service.h"
#include "game/startup/player/i_bills_data.h"

namespace veloria {

VELORIA_COMPONENT(LootboxPairShopSlot);

// The base keeps the product service that `UpdateUI` reads prices from, so its `Inject` has to be
// called here too.
void LootboxPairShopSlot::Inject(IProductService& products, IBillsData& bills, IStorePurchases& purchases) {
    PremiumShopSlot::Inject(products, bills);
    _purchases = &purchases;
}

// Prices are read once per call, so a later price change shows only after another call. Each price
// string is a temporary that lives until its setup call returns.
void LootboxPairShopSlot::UpdateUI() {
    if (_discountTag) _discountTag->GetNode().SetActive(false);
    SetupOneCardButton([this] { Buy(SINGLE_LOOTBOXID); },
                       _productService->GetProductPriceAsString(std::string(SINGLE_LOOTBOXID)),
                       Colors::Green);
    SetupFiveCardButton([this] { Buy(LOOTBOX_PACKID); },
                        _productService->GetProductPriceAsString(std::string(LOOTBOX_PACKID)), Colors::Green);
    engine::log::Debug("We have id : {}", LOOTBOX_PACKID);
}

void LootboxPairShopSlot::Show() { GetNode().SetActive(true); }

void LootboxPairShopSlot::Hide() { GetNode().SetActive(false); }

void LootboxPairShopSlot::SetupOneCardButton(std::function<void()> action, std::string_view label,
                                             Colors color) {
    Setup(_buyOneCard, std::move(action), label, color);
}

void LootboxPairShopSlot::SetupFiveCardButton(std::function<void()> action, std::string_view label,
                                              Colors color) {
    Setup(_buyFiveCards, std::move(action), label, color);
}

// A button missing from the layout is skipped, so the card works with either one alone.
void LootboxPairShopSlot::Setup(GenericButton* button, std::function<void()> action, std::string_view label,
                                Colors color) {
    if (!button) return;
    button->SetListener(std::move(action));
    button->SetColor(color);
    button->SetText(label);
}

void LootboxPairShopSlot::Buy(std::string_view productId) {
    _purchases->InitializePurchase(std::string(productId), "shop", 1);
}

}  // namespace veloria
