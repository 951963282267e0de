#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace veloria {

class IBuyable;
class ISalonContainer;

/// The market's tabs; `Empty` lists nothing.
enum class MarketTab : std::int32_t { WorkPlaces = 0, Room = 1, Decor = 2, Empty = 3 };
BOOST_DESCRIBE_ENUM(MarketTab, WorkPlaces, Room, Decor, Empty)

/// One thing the market offers, with the area or item it waits for (empty when none).
struct MarketOffer {
    IBuyable* item = nullptr;
    std::string dependsOnArea;
    std::string dependsOnEquipment;
};

/// How a tile shows its offer: for coins (and gems when it has a gem price), for nothing, or locked with
/// the reason.
struct MarketTileState {
    enum class Look { Buy, Free, Locked };
    Look look = Look::Buy;
    bool hardBuy = false;
    bool interactable = true;
    /// The free or locked button's text, localized.
    std::string caption;
};

/// What the market lists on a tab, cheapest first (equal prices keep the salon's order). Each kind of
/// equipment is asked for apart, so every offer names the closed area of its own kind.
[[nodiscard]] std::vector<MarketOffer> ListMarketOffers(ISalonContainer& salon, MarketTab tab);

/// How the tile of an offer looks for a player of `playerLevel`. Equipment that has nowhere left to stand
/// is shown locked with that reason.
[[nodiscard]] MarketTileState DescribeMarketTile(const MarketOffer& offer, ISalonContainer& salon,
                                                 std::int32_t playerLevel);

/// Buys what the player has paid for: an area opens at once, equipment stands in its first free slot.
/// True when equipment now stands in the salon.
bool DeliverMarketPurchase(ISalonContainer& salon, IBuyable& item);

/// Whether the item could be delivered: equipment needs a free slot; areas always can.
[[nodiscard]] bool CanDeliverMarketPurchase(ISalonContainer& salon, IBuyable& item);

}  // namespace veloria
