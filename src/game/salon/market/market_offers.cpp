/*
 * Decides what the market lists on a tab, how the tile of an entry looks, and whether a purchase
 * can be handed over. ListMarketOffers gathers entries from the salon and sorts them by price;
 * DescribeMarketTile turns one entry and the player's level into a look, a caption and whether it
 * can be pressed. The free-place test is shared by the tile and by CanDeliverMarketPurchase, so
 * both apply the same rule. No state is kept here: the salon is asked afresh on each call.
 */
#include "game/salon/market/market_offers.h"

#include "engine/core/log.h"
#include "game/framework/localization/localize.h"
#include "game/salon/equipment/equipment_config.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/salon/market/shop_parts.h"
#include "game/salon/model/area.h"
#include "game/salon/model/i_salon_container.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace veloria {

namespace {

using shop_parts::Upper;

std::string WaitsFor(std::string_view id) { return Localize("BUY_AREA") + " " + Localize(Upper(id)); }

// Levels are counted from zero in the code and from one on screen: level 4 reads as 5.
std::string UnlockAt(std::int32_t level) {
    return Localize("UNLOCK_AT_LEVEL") + " " + std::to_string(level + 1);
}

void AddEquipment(ISalonContainer& salon, EquipmentType type, bool mainDecorOnly,
                  std::vector<MarketOffer>& offers) {
    std::string dependsOnArea;
    // The salon fills dependsOnArea during this call, which finishes before the first pass of the
    // loop. The offers of this type therefore carry the same area, and the next type starts from
    // an empty string.
    for (IEquipment* item : salon.GetAvailableEquipmentForPurchase(type, &dependsOnArea)) {
        if (mainDecorOnly) {
            const auto* decor = dynamic_cast<const IDecor*>(item);
            if (!decor || !decor->IsMain()) continue;
        }
        // Just the first required item is recorded in the offer; DescribeMarketTile goes through
        // the whole list.
        const auto& required = item->Config().RequiredEquipment();
        offers.push_back({item, dependsOnArea, required.empty() ? std::string() : required.front()});
    }
}

bool HasFreePlace(ISalonContainer& salon, const IBuyable& item) {
    return !dynamic_cast<const IEquipment*>(&item) || salon.GetSlotForEquipment(item.ID()) != nullptr;
}

}  // namespace

std::vector<MarketOffer> ListMarketOffers(ISalonContainer& salon, MarketTab tab) {
    std::vector<MarketOffer> offers;
    switch (tab) {
        case MarketTab::WorkPlaces:
            AddEquipment(salon, EquipmentType::Workplace, false, offers);
            AddEquipment(salon, EquipmentType::FunctionalEquipment, false, offers);
            // The equipment tab offers no looks: a main decor item is bought on its own tab.
            for (auto& offer : offers) offer.dependsOnEquipment.clear();
            break;
        case MarketTab::Room:
            for (BaseArea* area : salon.GetAvailableAreasForPurchase())
                offers.push_back({area, area->RequiredArea(), {}});
            break;
        case MarketTab::Decor:
            AddEquipment(salon, EquipmentType::Decor, true, offers);
            AddEquipment(salon, EquipmentType::WorkplaceDecor, true, offers);
            break;
        case MarketTab::Empty:
            break;
    }
    // Equal prices keep the salon's order: the position breaks ties.
    std::vector<std::pair<std::int64_t, std::size_t>> order;
    // For costs 100, 50, 100 the sorted pairs are (50,1), (100,0), (100,2). Each index occurs
    // once, so no offer is read after it has been moved out.
    for (std::size_t i = 0; i < offers.size(); ++i) order.emplace_back(offers[i].item->Cost(), i);
    std::sort(order.begin(), order.end());
    std::vector<MarketOffer> sorted;
    sorted.reserve(offers.size());
    for (const auto& [cost, i] : order) sorted.push_back(std::move(offers[i]));
    return sorted;
}

MarketTileState DescribeMarketTile(const MarketOffer& offer, ISalonContainer& salon,
                                   std::int32_t playerLevel) {
    IBuyable& item = *offer.item;
    const auto* hard = dynamic_cast<const IHardBuyable*>(&item);
    const bool levelReached = playerLevel >= item.LevelToUpgrade();
    const auto locked = [](std::string caption) {
        return MarketTileState{MarketTileState::Look::Locked, false, false, std::move(caption)};
    };
    // The level counts here only for an item of cost 0; a priced one that gets this far can be
    // pressed at any level. A free item still waiting for its level keeps that caption, since the
    // place test runs only for a tile that can be pressed.
    const auto buyable = [&]() -> MarketTileState {
        // A free item above the player's level waits, greyed, for the level.
        MarketTileState state =
            item.Cost() != 0
                ? MarketTileState{MarketTileState::Look::Buy, hard && hard->HardCost() > 0, true, {}}
                : MarketTileState{MarketTileState::Look::Free, false, levelReached,
                                  levelReached ? Localize("FREE") : UnlockAt(item.LevelToUpgrade())};
        // Every place the item may stand in is taken: the tile says so rather than take money for an item
        // that could not be put anywhere.
        if (state.interactable && !HasFreePlace(salon, item)) return locked(Localize("MARKET_NO_FREE_PLACE"));
        return state;
    };
    if (const auto* equipment = dynamic_cast<const IEquipment*>(&item)) {
        // A non-empty list of required items settles the case by itself: the closed area is not
        // looked at in this branch, and the level only inside buyable.
        const auto& required = equipment->Config().RequiredEquipment();
        if (!required.empty()) {
            for (const std::string& id : required) {
                // HasGainedEquipment takes a list, so each id is asked for alone to name the first
                // one missing.
                const std::string one[] = {id};
                if (!salon.HasGainedEquipment(one)) return locked(WaitsFor(id));
            }
            return buyable();
        }
    }
    if (levelReached && offer.dependsOnArea.empty()) return buyable();
    // The closed area is named before the level when both hold the item back.
    return locked(offer.dependsOnArea.empty() ? UnlockAt(item.LevelToUpgrade())
                                              : WaitsFor(offer.dependsOnArea));
}

bool CanDeliverMarketPurchase(ISalonContainer& salon, IBuyable& item) {
    if (HasFreePlace(salon, item)) return true;
    engine::log::Warning("There is no free slot in gained areas for {}", item.ID());
    return false;
}

bool DeliverMarketPurchase(ISalonContainer& salon, IBuyable& item) {
    salon.Buy(&item);
    const auto* equipment = dynamic_cast<const IEquipment*>(&item);
    // Read after Buy, so it tells the result of the purchase; an area gives false here.
    return equipment && equipment->IsAvailable();
}

}  // namespace veloria
