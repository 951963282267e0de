/*
 * Prices lootboxes in gems through the formulas service and grants the free box through the reward
 * event. The price tag is built on the price lookup, so both fail together when the service is not
 * there or knows no price.
 */
#include "app/unbuilt/lootbox_products.h"

#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/formulas/i_formulas_service.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

namespace veloria {

bool LootboxProducts::TryGetProductGemPrice(LootBoxType type, std::int32_t& price) {
    price = 0;
    IFormulasService* formulas = _formulas ? _formulas() : nullptr;
    if (!formulas) return false;
    // The enumerator's name is the lookup key; a value without one is looked up as "None". The
    // price goes back to 0 on failure, whatever the call wrote.
    if (!formulas->TryGetGemPriceForLootBox(boost::describe::enum_to_string(type, "None"), price)) {
        price = 0;
        return false;
    }
    return true;
}

std::string LootboxProducts::GetGemPriceTag(LootBoxType type) {
    std::int32_t price = 0;
    // Callers get this message as the tag's text, so failure has no separate signal.
    if (!TryGetProductGemPrice(type, price))
        return fmt::format("Failed to find product with ID {}",
                           boost::describe::enum_to_string(type, "None"));
    return "<sprite=0> " + GetShortNumber(static_cast<std::int64_t>(price), 1000);
}

void LootboxProducts::OnWatchAds(std::string_view product, std::function<void()> onSuccess) {
    // Any other product is ignored: no reward, and onSuccess is not called.
    if (product != kFreeProduct) return;
    // The free product is one regular box, granted like every product's contents.
    EventsHolder<OnGetReward>::Invoke({.Rewards = {RewardConfig(RewardType::Lootbox, std::string("Regular"),
                                                                std::nullopt, 1, 0, std::nullopt, false)},
                                       .Sender = TypeIdentity("ShopSlotHorizontal"),
                                       .SubSource = std::string(kFreeProduct)});
    // Runs after the reward event is raised; an empty callback is allowed, and calling one would
    // throw.
    if (onSuccess) onSuccess();
}

}  // namespace veloria
