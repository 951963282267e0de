/*
 * Checks the market of a small salon twice: through the functions that list offers, describe a
 * tile and deliver a purchase, and through taps on a tile built from its template. Both fixtures
 * derive from SmallSalon, whose constructor sets the player's money, the catalogue, the places and
 * the areas before it starts the salon, so each test begins with no area open. The last tests need
 * no salon. They call the functions behind the equipment pager and the upgrade header directly.
 */
#include "../framework_windows/windows_fixture.h"
#include "../salon_model/salon_fixture.h"
#include "game/salon/equipment_window/equipment_info_view.h"
#include "game/salon/equipment_window/equipment_property_upgrade_view.h"
#include "game/salon/equipment_window/equipments_order_view.h"
#include "game/salon/market/market_offers.h"
#include "game/salon/market/market_place_slot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veloria {
namespace {

using namespace veloria::testing;

// The kind follows from the id: "MainArea" is the hall and any other id an additional zone. The
// level is the stored one, which players see one higher. The last parameter ends in an underscore
// because requires is a keyword in C++20.
AreaSettings Area(std::string id, std::int32_t level, std::vector<std::string> requires_ = {}) {
    AreaSettings settings;
    settings.id = id;
    settings.kind = id == "MainArea" ? "MainArea" : "AdditionalZoneArea";
    settings.dependency.levelRequire = level;
    settings.dependency.areaRequires = std::move(requires_);
    return settings;
}

/// A hall with a reception and a table but no seat, a side room (level 3) with a hair table and a sofa, and
/// a terrace that needs the side room. Texts are not translated, so captions show their keys.
struct SmallSalon : SalonParts<> {
    SmallSalon() {
        // PlayerData is reached through static calls, so what an earlier test left there would
        // carry over. Money and experience are therefore set for each test.
        PlayerData::SetSoft(1'000);
        PlayerData::SetHard(100);
        PlayerData::SetExp(0);
        catalogue.items = {{"Reception"},
                           {"ManicureTable", EquipmentType::Workplace, WorkType::Manicure},
                           {"HairdressTable", EquipmentType::Workplace, WorkType::Haircut},
                           {"VisitorsSofa", EquipmentType::FunctionalEquipment}};
        // Area, kind of place, index in the area and the one item that belongs there. The hall has
        // no place for functional equipment, which is why the sofa has to wait for the side room
        // even when the hall is open.
        const std::vector<std::tuple<std::string, EquipmentType, int, std::string>> places = {
            {"MainArea", EquipmentType::Workplace, 0, "Reception"},
            {"MainArea", EquipmentType::Workplace, 1, "ManicureTable"},
            {"SideArea", EquipmentType::Workplace, 0, "HairdressTable"},
            {"SideArea", EquipmentType::FunctionalEquipment, 1, "VisitorsSofa"}};
        for (const auto& [area, type, index, id] : places) AddPlace(area, type, index, {id});
        // Only the two further areas get an entry of their own. The hall has none, and the market
        // offers it for free.
        catalogue.entries = {{"SideArea", "area", VeloriaClass::None, 0, 500, 0, 60},
                             {"TerraceArea", "area", VeloriaClass::None, 0, 900, 7, 60}};
        // The areas form a chain, hall to side room to terrace, so one can be waiting for another
        // that is itself still closed.
        layout.areas = {Area("MainArea", 0), Area("SideArea", 3, {"MainArea"}),
                        Area("TerraceArea", 5, {"SideArea"})};
        // EXPECT and not ASSERT, since a fatal assertion returns from the function and can't be
        // used in a constructor.
        EXPECT_TRUE(StartSalon());
        // Starts the salon without any saved state, so no area is open and nothing has been
        // bought.
        salon.Deserialize(nullptr);
    }
};

class MarketTest : public ::testing::Test, protected SmallSalon {
protected:
    // Writes each offer as its id, "<" and the area it waits for, in the order of the list.
    // "Reception<" with nothing after the sign can be bought now, while "VisitorsSofa<SideArea"
    // waits for the side room.
    std::vector<std::string> Listed(MarketTab tab) {
        std::vector<std::string> ids;
        for (const auto& offer : ListMarketOffers(salon, tab))
            ids.push_back(offer.item->ID() + "<" + offer.dependsOnArea);
        return ids;
    }
    // Looks for equipment first and then for an area, so one helper serves both kinds of id. The
    // area to wait for isn't worked out here: the caller has to pass it, as the offer list would.
    MarketTileState Tile(const std::string& id, std::string dependsOnArea = {}) {
        IBuyable* item = salon.GetEquipment(id);
        if (!item) item = salon.FindArea(id);
        return DescribeMarketTile({item, std::move(dependsOnArea), {}}, salon, PlayerData::CurrentLevel());
    }
};

// The lists are compared as a whole, so an extra offer or a different order fails too. The hair
// table is in neither of them.
TEST_F(MarketTest, EachKindOfEquipmentNamesTheClosedAreaItWaitsFor) {
    // Nothing is open: the hall's furniture is offered, waiting for the hall.
    EXPECT_EQ(Listed(MarketTab::WorkPlaces),
              (std::vector<std::string>{"Reception<MainArea", "ManicureTable<MainArea"}));
    salon.Buy("MainArea");
    // The hall's tables are buyable as they are; only the sofa, which the hall has no room for, waits.
    EXPECT_EQ(Listed(MarketTab::WorkPlaces),
              (std::vector<std::string>{"Reception<", "ManicureTable<", "VisitorsSofa<SideArea"}));
    EXPECT_EQ(Tile("Reception").look, MarketTileState::Look::Buy);
    const MarketTileState sofa = Tile("VisitorsSofa", "SideArea");
    EXPECT_EQ(sofa.look, MarketTileState::Look::Locked);
    EXPECT_FALSE(sofa.interactable);
    // With no translation the caption is the text's key followed by the area's id in capitals.
    EXPECT_EQ(sofa.caption, "BUY_AREA SIDEAREA");
}

TEST_F(MarketTest, BoughtItemsLeaveTheListAndStandAtOnce) {
    salon.Buy("MainArea");
    IBuyable& reception = *salon.GetEquipment("Reception");
    ASSERT_TRUE(CanDeliverMarketPurchase(salon, reception));
    EXPECT_TRUE(DeliverMarketPurchase(salon, reception));
    EXPECT_TRUE(salon.GetEquipment("Reception")->IsAvailable()) << "no construction timer";
    // The entries carry "<" and perhaps an area after the id, so they are compared by their
    // beginning: rfind from position 0 returns 0 only if the entry starts with "Reception".
    for (const auto& id : Listed(MarketTab::WorkPlaces)) EXPECT_NE(id.rfind("Reception", 0), 0u) << id;
}

TEST_F(MarketTest, EquipmentWithoutAFreeSlotIsNotSold) {
    // The hall's table slot is taken by another item, so the table could not be handed over.
    salon.Buy("MainArea");
    // The reception is put into place 1, the only one meant for the manicure table. The hall's
    // place 0 stays empty, but that doesn't help the table, because a place takes only the items
    // listed for it.
    salon.PlaceEquipment(*salon.GetEquipmentSlot("MainArea", EquipmentType::Workplace, 1),
                         *salon.GetEquipment("Reception"));
    EXPECT_FALSE(CanDeliverMarketPurchase(salon, *salon.GetEquipment("ManicureTable")));
    EXPECT_TRUE(CanDeliverMarketPurchase(salon, *salon.FindArea("SideArea"))) << "an area needs no slot";
    // The tile tells why instead of offering a price.
    const MarketTileState table = Tile("ManicureTable");
    EXPECT_EQ(table.look, MarketTileState::Look::Locked);
    EXPECT_FALSE(table.interactable);
    EXPECT_EQ(table.caption, "MARKET_NO_FREE_PLACE");
}

TEST_F(MarketTest, RoomsAreFreeLockedOrForSaleAndOpenAtOnce) {
    EXPECT_EQ(Listed(MarketTab::Room), std::vector<std::string>{"MainArea<"});
    const MarketTileState hall = Tile("MainArea");
    EXPECT_EQ(hall.look, MarketTileState::Look::Free);
    EXPECT_TRUE(hall.interactable);
    EXPECT_EQ(hall.caption, "FREE");
    EXPECT_FALSE(hall.hardBuy);

    // Below its level a room waits for the level, shown one above the stored one; a room behind another
    // waits for that room.
    EXPECT_EQ(Tile("SideArea").caption, "UNLOCK_AT_LEVEL 4");
    // The side room's stored level 3 is shown as 4. The terrace needs level 5, which the player
    // hasn't reached either, yet its caption names the room: an area to wait for comes before the
    // level.
    EXPECT_EQ(Tile("TerraceArea", "SideArea").caption, "BUY_AREA SIDEAREA");

    // False doesn't mean failure here. The room is delivered and open, as the next line checks,
    // and the result only says that there is no equipment to present.
    EXPECT_FALSE(DeliverMarketPurchase(salon, *salon.FindArea("MainArea"))) << "no equipment to present";
    EXPECT_TRUE(salon.FindArea("MainArea", true)) << "opened without a timer";
    EXPECT_TRUE(Listed(MarketTab::Room).empty()) << "the side room waits for level 3";
}

/// Something for sale at a coin and a gem price.
class Priced final : public IHardBuyable {
public:
    // Exists only to set the two prices freely and has no place in the salon. The cost text must
    // be returned by reference, so it shares the id's string; the test looks only at the gem
    // button.
    Priced(std::int64_t coins, std::int64_t gems) : _coins(coins), _gems(gems) {}
    [[nodiscard]] const std::string& ID() const override { return _id; }
    [[nodiscard]] std::string Sprite() const override { return {}; }
    [[nodiscard]] std::int32_t LevelToUpgrade() const override { return 0; }
    [[nodiscard]] std::int64_t Cost() override { return _coins; }
    [[nodiscard]] const std::string& CostString() const override { return _id; }
    [[nodiscard]] std::int64_t HardCost() const override { return _gems; }

private:
    std::string _id = "Lamp";
    std::int64_t _coins, _gems;
};

TEST_F(MarketTest, OnlyAGemPriceAboveZeroOffersTheGemButton) {
    Priced withGems(50, 7), withoutGems(50, 0);
    EXPECT_TRUE(DescribeMarketTile({&withGems}, salon, 0).hardBuy);
    EXPECT_FALSE(DescribeMarketTile({&withoutGems}, salon, 0).hardBuy) << "a gem price of 0 is no gem price";
    salon.Buy("MainArea");
    // Equipment from the catalogue offers no gem button either, even when its area is open.
    EXPECT_FALSE(Tile("ManicureTable").hardBuy);
}

/// A market tile built from its template, over the small salon.
class MarketTileTest : public WindowsTest, protected SmallSalon {
protected:
    // Builds a new canvas and tile at each call. The salon must be injected before UpdateView,
    // which describes the item by the salon's state at that time. Money and areas therefore have
    // to be set before this call.
    MarketPlaceSlot& Tile(IBuyable& item) {
        engine::Node& canvas =
            BuildMarkup(R"(<Canvas name="Market"><Use template="ui/market/market_tile"/></Canvas>)");
        auto* tile = canvas.GetComponentInChildren<MarketPlaceSlot>();
        EXPECT_NE(tile, nullptr);
        tile->Inject(salon);
        // The last callback does the handing over: it notes the id and then delivers the item. An
        // empty delivered list means that the tile refused the purchase before it got that far.
        tile->UpdateView(
            {&item}, [] { return false; },
            [this](IBuyable& bought, bool) {
                delivered.push_back(bought.ID());
                DeliverMarketPurchase(salon, bought);
            });
        Frame();
        return *tile;
    }
    std::vector<std::string> delivered;
};

TEST_F(MarketTileTest, APurchaseIsPaidOnceAndHandedOver) {
    salon.Buy("MainArea");
    MarketPlaceSlot& tile = Tile(*salon.GetEquipment("ManicureTable"));
    ASSERT_TRUE(tile.SoftButton()->GetNode().ActiveInHierarchy());
    Tap(tile.SoftButton()->GetNode());
    // The table costs 100 coins. Together with the single id in delivered this shows that one tap
    // pays once and hands over once.
    EXPECT_EQ(PlayerData::SoftMoney(), 1'000 - 100);
    EXPECT_EQ(delivered, std::vector<std::string>{"ManicureTable"});
    EXPECT_TRUE(salon.GetEquipment("ManicureTable")->IsAvailable());
}

TEST_F(MarketTileTest, EquipmentWithNowhereToStandTakesNoMoney) {
    // The table's only slot holds the reception, so the table could not be placed: nothing is charged.
    salon.Buy("MainArea");
    salon.PlaceEquipment(*salon.GetEquipmentSlot("MainArea", EquipmentType::Workplace, 1),
                         *salon.GetEquipment("Reception"));
    MarketPlaceSlot& tile = Tile(*salon.GetEquipment("ManicureTable"));
    EXPECT_FALSE(tile.SoftButton()->GetNode().ActiveInHierarchy()) << "no price is offered";
    ASSERT_TRUE(tile.FreeButton()->GetNode().ActiveInHierarchy()) << "the reason is shown in its place";
    Tap(tile.FreeButton()->GetNode());
    // Buying is also called directly, past the buttons. The refusal must not depend on the price
    // button being hidden, so money and equipment have to stay as they were here too.
    tile.OnBuy();
    EXPECT_EQ(PlayerData::SoftMoney(), 1'000);
    EXPECT_TRUE(delivered.empty());
    EXPECT_FALSE(salon.GetEquipment("ManicureTable")->IsGained());
}

TEST_F(MarketTileTest, AnUnaffordableItemStaysUnbought) {
    salon.Buy("MainArea");
    // 40 coins don't cover the table's price of 100. The button may be tapped, but nothing is
    // taken and nothing delivered.
    PlayerData::SetSoft(40);
    MarketPlaceSlot& tile = Tile(*salon.GetEquipment("ManicureTable"));
    Tap(tile.SoftButton()->GetNode());
    EXPECT_EQ(PlayerData::SoftMoney(), 40);
    EXPECT_TRUE(delivered.empty());
}

TEST(EquipmentPager, DotsKeepTheReceptionFirstTheRegisterAtFiftyAndItemsNotPlacedLast) {
    // The reception is -1 even with 30 and not placed, and the register is 50 although 3 was
    // passed: for these two the id decides alone.
    EXPECT_EQ(EquipmentDotOrder("Reception", 30, false), -1);
    EXPECT_EQ(EquipmentDotOrder("CashRegister", 3, true), 50);
    EXPECT_EQ(EquipmentDotOrder("ManicureTable", 2.5f, true), 2) << "halves round to even";
    // 3.5 lies between 3 and 4 and rounds to the even 4. Not being placed adds 100, giving 104,
    // which puts the item behind the register's 50 and behind placed items with small numbers.
    EXPECT_EQ(EquipmentDotOrder("ManicureTable", 3.5f, false), 104);
}

TEST(EquipmentPager, PagingWrapsAndStepsOverItemsNotPlaced) {
    struct Case {
        std::vector<bool> available;
        int selected, delta, expected;
    };
    // Steps go on in the same direction until an available item is found. From 2 by 1, item 3 is
    // not available, so the search wraps round to 0. With nothing selected, -1 by 1 tries 0, finds
    // it missing and stops at 1. If no item is available the answer is -1 instead of an endless
    // search.
    const Case cases[] = {
        {{true, true, true}, 0, 1, 1},
        {{true, true, true}, 2, 1, 0},          // past the last, to the first
        {{true, true, true}, 0, -1, 2},         // before the first, to the last
        {{true, false, true, false}, 0, 1, 2},  // an item not placed between placed ones is skipped
        {{true, false, true, false}, 2, -1, 0},
        {{true, false, true, false}, 2, 1, 0},
        {{false, true, false}, -1, 1, 1},  // nothing selected yet
        {{false, false}, 0, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseEquipmentDot(c.available, c.selected, c.delta), c.expected)
            << "from " << c.selected << " by " << c.delta;
}

TEST(EquipmentHeader, GapBonusAndFormatsReadAsThePlayerSeesThem) {
    // Each kind words its bonus differently: the reception adds a number, the register a
    // percentage, and a workplace multiplies. The id is given in small letters here, while the
    // pager test above uses "Reception".
    EXPECT_EQ(GapBonusText(HeaderKindOf("reception"), 3), "<sprite=11> +3");
    EXPECT_EQ(GapBonusText(HeaderKindOf("CashRegister"), 1.5f), "<sprite=12> +1.5%");
    EXPECT_EQ(GapBonusText(HeaderKindOf("ManicureTable"), 1.3f), "<sprite=1> x1.3");
    // The scene's format wraps a text that brings its own sign and unit.
    EXPECT_EQ(FormatTwo("{0}: <color=#3FA22C>{1}</color>", "Next", "+0.6/min"),
              "Next: <color=#3FA22C>+0.6/min</color>");
}

TEST(EquipmentHeader, TheUpgradeClickRisesThroughTheGapAndAGapOfNoLengthKeepsItsPitch) {
    // The pitch runs from 1 at the start of a gap to 1.5 at its end. A gap of length 0 has no
    // share to compute, since that would divide by zero, so the pitch stays at 1 even with 5 steps
    // done.
    EXPECT_FLOAT_EQ(UpgradeClickPitch(0, 10), 1);
    EXPECT_FLOAT_EQ(UpgradeClickPitch(10, 10), 1.5f);
    EXPECT_FLOAT_EQ(UpgradeClickPitch(5, 0), 1);
}

}  // namespace
}  // namespace veloria
