// The market and the equipment window in the real game: the lower panel's market opens on the rooms, the
// hall and the first furniture are bought there at once, a tap on a placed item opens its window, where it
// is upgraded, paged past and reskinned, and all of it is still there after a restart.
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment/skin.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/equipment_window/equipment_info_window.h"
#include "game/salon/market/market_place_slot.h"
#include "game/salon/market/market_place_window.h"
#include "game/salon/views/equipment_view.h"
#include "game/salon/views/equipment_visualizer.h"
#include "game/startup/player/player_data.h"
#include "salon_items.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using scenario::Play;

using scenario::Find;
using scenario::FindAll;
using scenario::Placed;
using scenario::TapItem;

/// The look the item wears in the salon.
std::string Worn(veloria::Playtest& playtest, std::string_view id) {
    // The first view with this ID that also carries a visualizer decides. A view without one is
    // passed over and the search goes on.
    for (auto* view : FindAll<veloria::EquipmentView>(playtest))
        if (view->ID() == id)
            if (auto* visualizer = view->GetNode().GetComponent<veloria::EquipmentVisualizer>())
                return visualizer->Look();
    // A phrase instead of a look, so that a missing item fails the comparison with "recolor" and
    // shows in the message why.
    return "(no view)";
}

// The IDs of what the tiles sell, in the order the window holds them, so a test can check both
// content and sorting. The result is a copy that stays as it was while purchases change the
// window. Without a market window the list is empty.
std::vector<std::string> TileTitles(veloria::Playtest& playtest) {
    std::vector<std::string> titles;
    if (auto* market = Find<veloria::MarketPlaceWindow>(playtest))
        for (auto* tile : market->Tiles()) titles.push_back(tile->CurrentBuyable()->ID());
    return titles;
}

// Changes only the window size of the shared options. A scenario that passes a size to TapItem has
// to pass this same one: 1080 by 1920 in the tall run, 1920 by 1080 in the wide one.
veloria::Playtest::Options Sized(std::string_view name, float width, float height) {
    auto options = scenario::Options(name);
    options.width = width;
    options.height = height;
    return options;
}

/// Pictures go beside the test's own data, for a person to look at.
std::string Shot(std::string_view name) {
    // Gives one complete script line with its own line break, so another command can follow
    // directly; whatever stands before it must end its line too. "market_rooms" becomes a file
    // named veloria-market-market_rooms.png in the temporary directory.
    return "shot " +
           (std::filesystem::temp_directory_path() / ("veloria-market-" + std::string(name) + ".png"))
               .string() +
           "\n";
}

// Plays the opening and waits for the Market button, then lets the salon settle. It ends in a line
// break because the tests append their first command straight to it.
const std::string kBoot = std::string(scenario::kOpening) + "until Market 20\nwait 3\n";

}  // namespace

// One long run in which each part builds on the one before: the free hall unlocks the furniture,
// the furniture gives the window something to show, and the upgrades and the look are what the
// restart has to bring back. A part can't be moved without moving what it needs.
TEST(MarketScenario, BoughtInTheMarketUpgradedAndReskinnedInTheItemsWindowAndKeptAfterARestart) {
    veloria::Playtest playtest(Sized("market", 1080, 1920));
    // Taken before the first script, so the comparison at the end covers the whole run with its
    // restart, and not errors that were logged earlier in the same process.
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(Play(playtest, std::string(kBoot) + "tap Market\nwait 1\n" + Shot("market_rooms") + ""), "");
    auto* market = Find<veloria::MarketPlaceWindow>(playtest);
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(market->CurrentTab(), veloria::MarketTab::Room) << "the market opens on the rooms";
    // Comparing the whole list also fails on an extra room, not only on a missing hall.
    EXPECT_EQ(TileTitles(playtest), std::vector<std::string>{"MainArea"});

    // Before the hall is open, its furniture waits for it.
    ASSERT_EQ(Play(playtest, "tap WorkPlacesTab\nwait 0.5"), "");
    // Must come before the loop and front(): with no tiles the loop would pass without checking
    // anything, and front() would have no element to return.
    ASSERT_FALSE(market->Tiles().empty());
    for (auto* tile : market->Tiles())
        EXPECT_EQ(tile->State().look, veloria::MarketTileState::Look::Locked) << tile->CurrentBuyable()->ID();
    EXPECT_EQ(market->Tiles().front()->State().caption, "Needs Main Hall");

    // Goes back to the rooms first, because the free hall is taken there, and then returns to the
    // work places, whose tiles should now be open to purchase.
    ASSERT_EQ(Play(playtest,
                   "tap RoomTab\nwait 0.5\ntap FreeButton\nwait 1\ntap WorkPlacesTab\nwait 0.5\n"
                   "" + Shot("market_equipment") +
                       ""),
              "");
    // A snapshot from before the purchases. At least three items are needed, as the script below
    // buys three.
    const std::vector<std::string> offered = TileTitles(playtest);
    ASSERT_GE(offered.size(), 3u);
    EXPECT_EQ(offered[0], "Reception") << "cheapest first";
    // The furniture unlocks in a chain: with the hall open, the second tile now waits for the
    // first item instead of the hall.
    EXPECT_EQ(market->Tiles()[1]->State().caption, "Needs Reception");

    // Three purchases, each paid once and standing at once: no construction timer.
    const std::int64_t coins = veloria::PlayerData::SoftMoney();
    // The same button name serves three purchases, because a bought item leaves the list and the
    // next tap meets the next one. Each purchase also opens the way for the item that needed it.
    ASSERT_EQ(Play(playtest, "tap CoinButton\nwait 1\ntap CoinButton\nwait 1\ntap CoinButton\nwait 1"), "");
    for (const char* id : {"Reception", "CashRegister", "ManicureTable"})
        EXPECT_NE(Placed(playtest, id), nullptr) << id;
    // Old balance minus new, so the result is positive. The three prices make 260; charging the
    // reception twice would give 320. The exact match also means that no other coins came in or
    // went out meanwhile.
    const std::int64_t spent = coins - veloria::PlayerData::SoftMoney();
    EXPECT_EQ(spent, 60 + 80 + 120);
    for (const auto& id : TileTitles(playtest)) EXPECT_NE(id, "Reception") << "a bought item leaves the list";

    // The item's window, reached by tapping the table in the salon.
    veloria::PlayerData::SetSoft(5'000);
    // TapItem runs while the script is still being put together, before CloseButton is tapped. It
    // therefore works from the salon as it stands behind the open market.
    ASSERT_EQ(Play(playtest, "tap CloseButton\nwait 1\n" + TapItem(playtest, "ManicureTable", {1080, 1920}) +
                                 "" + Shot("equipment_properties") + ""),
              "");
    auto* window = Find<veloria::EquipmentInfoWindow>(playtest);
    ASSERT_NE(window, nullptr);
    // Finding the component isn't enough, since a window can exist and be hidden; this line proves
    // that the tap opened it.
    ASSERT_FALSE(window->IsHidden());
    veloria::IEquipment* table = Placed(playtest, "ManicureTable");
    // Compares the objects themselves, not their IDs. The level and income read through this
    // pointer below are therefore those of the very item the window upgrades.
    ASSERT_EQ(window->CurrentEquipment(), table);
    veloria::IEquipmentProperty* income = table->GetProperty(veloria::EquipmentPropertyType::Income);
    ASSERT_NE(income, nullptr);
    // Value, level and cost are copied before the tap, because the pointers lead to live objects
    // that show the new numbers afterwards.
    const float incomeBefore = income->Value();
    const std::int32_t levelBefore = table->Level().Value();
    const std::int64_t upgradeCost = income->GetUpgradeInfo().Cost;
    ASSERT_EQ(Play(playtest, "tap IncomeRow/UpgradeButton\nwait 0.5\n" + Shot("equipment_upgraded") + ""),
              "");
    EXPECT_EQ(veloria::PlayerData::SoftMoney(), 5'000 - upgradeCost);
    // Upgrading one property raises the level of the whole item, by exactly one for a single tap.
    EXPECT_EQ(table->Level().Value(), levelBefore + 1);
    EXPECT_GT(income->Value(), incomeBefore);

    // Holding the button buys level after level.
    ASSERT_EQ(Play(playtest, "hold IncomeRow/UpgradeButton 2\nwait 0.5"), "");
    // The single tap already gave one level, so passing this needs at least levelBefore + 4, which
    // is three or more from the hold. A hold that counted as one tap would stop at levelBefore +
    // 2.
    EXPECT_GT(table->Level().Value(), levelBefore + 3);

    // Paging goes round the placed items only.
    std::vector<std::string> paged;
    // Three steps for three placed items: the last one has to arrive back at the table where the
    // paging began.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Play(playtest, "tap NextEquipment\nwait 1"), "");
        paged.push_back(window->CurrentEquipment()->ID());
    }
    // The start is the manicure table, so its place at the end shows the wrap. An item not yet
    // bought would turn up here as a foreign ID.
    EXPECT_EQ(paged, (std::vector<std::string>{"CashRegister", "Reception", "ManicureTable"}));

    // A look is previewed by choosing it, bought for gems and put on.
    veloria::IEquipment* reception = Placed(playtest, "Reception");
    ASSERT_EQ(Play(playtest,
                   "tap PreviousEquipment\nwait 1\ntap SkinsTab\nwait 0.5\ntap \"Recolour\"\nwait 0.5\n"
                   "" + Shot("equipment_skins") +
                       ""),
              "");
    ASSERT_EQ(window->CurrentEquipment(), reception);
    // Read right before the purchase, so that the difference below is the price of this look.
    const std::int32_t gems = veloria::PlayerData::HardMoney();
    // Points into the reception's own list of skins and owns nothing. If several skins were
    // recolours, the last one would be taken, as the loop doesn't stop at a match.
    const veloria::ISkin* recolour = nullptr;
    for (const veloria::ISkin* skin : reception->Skins().AllSkins())
        if (skin->Type() == veloria::SkinType::Recolor) recolour = skin;
    ASSERT_NE(recolour, nullptr);
    const std::int64_t price = reception->GetSkinCost(*recolour);
    // A precondition of the purchase below: with too few gems the run stops here with a clear
    // message.
    ASSERT_LE(price, gems) << "the welcome gems pay for the first look";
    ASSERT_EQ(Play(playtest, "tap ActionButton\nwait 0.5\n" + Shot("equipment_skin_bought") + ""), "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems - price);
    // The current skin may be null, so this has to stop the test before the next line follows the
    // pointer.
    ASSERT_NE(reception->Skins().CurrentSkin().Value(), nullptr);
    EXPECT_EQ(reception->Skins().CurrentSkin().Value()->Id(), recolour->Id());
    // The check above reads the equipment's data; this one reads the view in the salon, which has
    // to follow it.
    EXPECT_EQ(Worn(playtest, "Reception"), "recolor") << "the salon shows the new look";

    // Closing saves; after a restart everything stands as it was left.
    const std::int32_t tableLevel = table->Level().Value();
    // Copied as text, because the recolour pointer belongs to the game before the restart and
    // can't be relied on after it.
    const std::string recolourId = recolour->Id();
    ASSERT_EQ(Play(playtest, "tap CloseButton\nwait 1\nrestart\nuntil Market 30\nwait 3"), "");
    // Looked up again for the same reason: table, reception and the windows found earlier belong
    // to the game that the restart ended.
    veloria::IEquipment* restoredTable = Placed(playtest, "ManicureTable");
    veloria::IEquipment* restoredReception = Placed(playtest, "Reception");
    ASSERT_NE(restoredTable, nullptr);
    ASSERT_NE(restoredReception, nullptr);
    EXPECT_NE(Placed(playtest, "CashRegister"), nullptr);
    EXPECT_EQ(restoredTable->Level().Value(), tableLevel);
    ASSERT_NE(restoredReception->Skins().CurrentSkin().Value(), nullptr);
    EXPECT_EQ(restoredReception->Skins().CurrentSkin().Value()->Id(), recolourId);
    EXPECT_EQ(Worn(playtest, "Reception"), "recolor");
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

// Repeats a short purchase in landscape. The reception is bought only so that there is an item
// whose window can be opened.
TEST(MarketScenario, BothWindowsFitAWideWindow) {
    veloria::Playtest playtest(Sized("market-wide", 1920, 1080));
    ASSERT_EQ(Play(playtest, std::string(kBoot) +
                                 "tap Market\nwait 1\ntap FreeButton\nwait 1\ntap WorkPlacesTab\n"
                                 "wait 0.5\ntap CoinButton\nwait 1\n" +
                                 Shot("market_wide") + ""),
              "");
    ASSERT_NE(Placed(playtest, "Reception"), nullptr);
    ASSERT_EQ(Play(playtest, "tap CloseButton\nwait 1\n" + TapItem(playtest, "Reception", {1920, 1080}) + "" +
                                 Shot("equipment_wide") + ""),
              "");
    auto* window = Find<veloria::EquipmentInfoWindow>(playtest);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsHidden());
    for (const auto& item : playtest.Screen())
        if (item.path.find("EquipmentInfoWindow/") == 0 || item.path.find("MarketPlaceWindow/") == 0)
            EXPECT_FALSE(item.clipped) << item.path;
}

namespace {

// Compares just the end of the path, so the caller has to give enough of it to be unique:
// "RoomTab/Badge" and "WorkPlacesTab/Badge" differ only by the parent. An item that is covered or
// clipped still counts.
bool Visible(veloria::Playtest& playtest, std::string_view path) {
    for (const auto& item : playtest.Screen())
        if (item.path.ends_with(path)) return true;
    return false;
}

// A badge node that is present but inactive, itself or through a parent, doesn't count. The order
// is that of the tiles, and without a market window the list is empty.
std::vector<std::string> BadgedTiles(veloria::Playtest& playtest) {
    std::vector<std::string> ids;
    if (auto* market = Find<veloria::MarketPlaceWindow>(playtest))
        for (auto* tile : market->Tiles())
            if (engine::Node* badge = tile->GetNode().Find("Badge"); badge && badge->ActiveInHierarchy())
                ids.push_back(tile->CurrentBuyable()->ID());
    return ids;
}

}  // namespace

TEST(MarketScenario, NewThingsAreBadgedUntilSeenAndStaySeenAfterARestart) {
    veloria::Playtest playtest(Sized("market-badges", 1080, 1920));
    // The first picture starts the drawing display, which boots the game again: it comes first.
    ASSERT_EQ(Play(playtest, Shot("badges_start") + kBoot), "");
    EXPECT_TRUE(Visible(playtest, "Buttons/Market/RoomsBadge")) << "the hall waits in the market";

    // While the window slides in nothing counts as seen; once it stands, what is in view is seen.
    ASSERT_EQ(Play(playtest, "tap Market\nwait 0.1\n" + Shot("badges")), "");
    EXPECT_EQ(BadgedTiles(playtest), std::vector<std::string>{"MainArea"});
    EXPECT_TRUE(Visible(playtest, "RoomTab/Badge"));
    ASSERT_EQ(Play(playtest, "wait 1"), "");
    EXPECT_FALSE(Visible(playtest, "RoomTab/Badge")) << "the hall in view is no news any more";
    ASSERT_EQ(Play(playtest, "tap FreeButton\nwait 1\ntap WorkPlacesTab\nwait 1"), "");
    // A tile keeps its badge for the whole of its first showing, even after a second in view,
    // unlike the badge on the tab above. It goes with a later opening.
    const std::vector<std::string> fresh = BadgedTiles(playtest);
    ASSERT_FALSE(fresh.empty()) << "never shown before";
    EXPECT_EQ(fresh.front(), "Reception");
    EXPECT_FALSE(Visible(playtest, "WorkPlacesTab/Badge")) << "nothing was announced there";
    ASSERT_EQ(Play(playtest, "tap CloseButton\nwait 1"), "");
    EXPECT_FALSE(Visible(playtest, "Buttons/Market/RoomsBadge"));

    // Seen once in view: the next opening shows them plain, and so does the game after a restart.
    const auto plainOnTop = [&playtest] {
        // Kept in a named variable because std::ranges::find on a temporary vector returns no
        // usable iterator to compare with end().
        const std::vector<std::string> badged = BadgedTiles(playtest);
        return std::ranges::find(badged, "Reception") == badged.end();
    };
    ASSERT_EQ(Play(playtest, "tap Market\nwait 1"), "");
    EXPECT_TRUE(plainOnTop());
    ASSERT_EQ(Play(playtest, "tap CloseButton\nwait 1\nrestart\nuntil Market 30\nwait 3"), "");
    EXPECT_FALSE(Visible(playtest, "Buttons/Market/RoomsBadge"));
    ASSERT_EQ(Play(playtest, "tap Market\nwait 1\ntap WorkPlacesTab\nwait 1"), "");
    // Without tiles there would be no badges either, and the check below would pass for the wrong
    // reason.
    ASSERT_FALSE(TileTitles(playtest).empty());
    EXPECT_TRUE(plainOnTop()) << "the seen reception stays seen";
}

TEST(MarketScenario, DecorBoughtInTheMarketOpensOnItsLooksWhenTapped) {
    veloria::Playtest playtest(scenario::Options("market-decor"));
    ASSERT_EQ(Play(playtest,
                   std::string(kBoot) + "tap Market\nwait 1\ntap FreeButton\nwait 1\ntap DecorTab\nwait 0.5"),
              "");
    ASSERT_EQ(TileTitles(playtest).front(), "Hanger") << "the cheapest decor comes first";
    ASSERT_EQ(Play(playtest, "tap CoinButton\nwait 1\ntap CloseButton\nwait 1.5"), "");
    veloria::IEquipment* stand = Placed(playtest, "Hanger");
    ASSERT_NE(stand, nullptr);
    // No size is given here, as this run keeps the one from scenario::Options. The market was
    // closed in a script of its own, so the tap is worked out with the salon in its final state.
    ASSERT_EQ(Play(playtest, TapItem(playtest, "Hanger")), "");
    auto* window = Find<veloria::EquipmentInfoWindow>(playtest);
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->IsHidden()) << "a piece of furniture takes taps like the stations do";
    EXPECT_EQ(window->CurrentEquipment(), stand);
    EXPECT_TRUE(Visible(playtest, "SkinsTab"));
    EXPECT_FALSE(Visible(playtest, "PropertiesTab")) << "decor has nothing to upgrade";
    // No tab was tapped, so a card showing here proves that the window went to the looks by
    // itself.
    EXPECT_TRUE(Visible(playtest, "SkinsPanel/Grid/TopRow/SkinCard/Exists/Name")) << "its looks are for sale";
}

TEST(MarketScenario, AnItemThePlayerCannotPayForShowsOnTheDisabledFaceInRed) {
    veloria::Playtest playtest(scenario::Options("market-prices"));
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
        << error;
    ASSERT_EQ(Play(playtest, "wait 2\ntap Market\nwait 1\ntap WorkPlacesTab\nwait 1"), "");
    const engine::SpriteFrame* disabled = scenario::Sprite(playtest, "ui:button/disabled");
    const engine::SpriteFrame* green = scenario::Sprite(playtest, "ui:button/green");
    ASSERT_NE(disabled, nullptr);
    ASSERT_NE(green, nullptr);
    // Collects the face and price of each coin button that is active; slots without such a button
    // are skipped. Both are copied, so a result keeps its old state when the balance changes and
    // the buttons are redrawn.
    const auto faces = [&playtest] {
        std::vector<std::pair<engine::SpriteFrame, std::string>> shown;
        for (auto* slot : FindAll<veloria::MarketPlaceSlot>(playtest))
            if (engine::Button* coins = slot->SoftButton(); coins && coins->GetNode().ActiveInHierarchy())
                if (auto* face = coins->GetNode().GetComponent<engine::Image>(); face && face->Sprite())
                    shown.emplace_back(
                        *face->Sprite(),
                        coins->GetNode().FindDeep("Price")->GetComponent<engine::Label>()->Markup());
        return shown;
    };
    // The grown salon's coins fall short of every piece of equipment left to buy.
    auto shown = faces();
    // The loop below would pass on an empty list without having checked a single price.
    ASSERT_FALSE(shown.empty());
    for (const auto& [face, price] : shown) {
        EXPECT_TRUE(face == *disabled);
        // The colour is a tag inside the label's markup, which is why the price is read with
        // Markup().
        EXPECT_NE(price.find("#F5475C"), std::string::npos) << price;
    }
    veloria::PlayerData::SetSoft(100'000'000);
    // The market stays open: the buttons have to follow the new balance by themselves within this
    // short wait.
    ASSERT_EQ(Play(playtest, "wait 0.2"), "");
    for (const auto& [face, price] : faces()) {
        EXPECT_TRUE(face == *green) << "a price the player can pay is green again";
        EXPECT_EQ(price.find("#F5475C"), std::string::npos) << price;
    }
}
