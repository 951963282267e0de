// A salon with everything in it: every room opened and every item and decor piece bought in the market by
// taps, upgraded and reskinned, is calm to look at and the same after a restart.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/skin.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/market/market_place_slot.h"
#include "game/salon/market/market_place_window.h"
#include "game/salon/model/area.h"
#include "game/salon/model/salon_container.h"
#include "game/startup/player/player_data.h"
#include "level_up_script.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Asks the resolver on every call instead of keeping the pointer, so a call made after a restart
// gets the container bound by then.
veloria::SalonContainer* Salon() {
    return veloria::StaticDependenciesResolver::Resolve<veloria::SalonContainer>();
}

// Null until a loaded scene holds the window. BuyEverythingOn uses the result without a check, so
// the market has to be opened before it is called.
veloria::MarketPlaceWindow* Market(veloria::Playtest& playtest) {
    for (auto* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        if (auto* found = scene->FindComponent<veloria::MarketPlaceWindow>(true)) return found;
    return nullptr;
}

/// Buys on one tab, tile by tile with the tile's own button, until nothing on it can be bought.
int BuyEverythingOn(veloria::Playtest& playtest, veloria::MarketTab tab) {
    int bought = 0;
    // The limit ends the loop even if some tile stays unlocked after being bought; the result is
    // therefore at most 80 for one call.
    for (int round = 0; round < 80; ++round) {
        // The tab is entered again in each round and the tiles are fetched after the wait, because
        // a purchase can change them and a tile pointer from the round before may no longer hold.
        Market(playtest)->GoToTab(tab, true);
        if (!scenario::Play(playtest, "wait 0.3").empty()) return bought;
        // Ends up as the first tile that is not locked: once set, later matches leave it alone.
        veloria::MarketPlaceSlot* buyable = nullptr;
        for (auto* tile : Market(playtest)->Tiles())
            if (tile->State().look != veloria::MarketTileState::Look::Locked)
                buyable = buyable ? buyable : tile;
        if (!buyable) return bought;
        buyable->OnBuy();
        ++bought;
    }
    return bought;
}

/// Every placed item with its level and the look it wears.
std::map<std::string, std::string> Furnishing() {
    // Keyed by item ID, so two snapshots compare equal whatever order the salon lists its items
    // in.
    std::map<std::string, std::string> placed;
    veloria::SalonContainer* salon = Salon();
    if (!salon) return placed;
    for (veloria::IEquipment* item : salon->GainedEquipments()) {
        const veloria::ISkin* skin = item->Skins().CurrentSkin().Value();
        // An available item at level 3 with no current skin reads "1 3 -", so a change in any of
        // the three parts shows up in the comparison.
        placed[item->ID()] = std::to_string(item->IsAvailable()) + " " +
                             std::to_string(item->Level().Value()) + " " + (skin ? skin->Id() : "-");
    }
    return placed;
}

}  // namespace

TEST(SalonFullScenario, EverythingBoughtUpgradedAndReskinnedStaysAfterARestart) {
    auto options = scenario::Options("salon-full");
    options.width = 1080;
    options.height = 1920;
    veloria::Playtest playtest(options);
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(
        scenario::Play(playtest, "shot /tmp/veloria-salon-full-start.png\n" + scenario::FirstSalonScript()),
        "");
    // Set high enough that neither level nor price should hold a purchase back. This comes before
    // the wait below, which lets the level rewards appear so they can be taken before the market
    // is tapped.
    veloria::PlayerData::SetExp(1'000'000);
    veloria::PlayerData::SetSoft(9'000'000'000);
    veloria::PlayerData::SetHard(100'000);
    // The levels the experience reached are rewarded first.
    ASSERT_EQ(scenario::Play(playtest, "wait 1"), "");
    ASSERT_EQ(scenario::TakeLevelRewards(playtest), "");
    ASSERT_EQ(scenario::Play(playtest, "wait 1\ntap Market\nwait 1"), "");
    int bought = 0;
    // Rooms come first within a pass because furniture needs an open room to stand in. Later
    // passes return to tiles that were still locked when their tab was last visited.
    for (int pass = 0; pass < 3; ++pass)
        for (const auto tab :
             {veloria::MarketTab::Room, veloria::MarketTab::WorkPlaces, veloria::MarketTab::Decor})
            bought += BuyEverythingOn(playtest, tab);
    // A lower bound and not an exact count, so adding items to the market does not break the test.
    EXPECT_GT(bought, 40);
    veloria::SalonContainer* salon = Salon();
    ASSERT_NE(salon, nullptr);
    for (veloria::BaseArea* area : salon->AreaList())
        EXPECT_NE(salon->FindArea(area->ID(), true), nullptr) << area->ID() << " stays shut";

    // Upgrades and looks on every placed item.
    for (veloria::IEquipment* item : salon->GainedEquipments()) {
        // Items that are not available yet are left as they are, both in level and in look.
        if (!item->IsAvailable()) continue;
        // Raises an item by up to three levels but stops at its maximum: with a maximum of 5, an
        // item at level 4 is raised once.
        for (int i = 0; i < 3 && item->Level().Value() < item->MaxLevel(); ++i)
            item->IncreaseLevelByPropertyUpgrade();
        const auto& skins = item->Skins().AllSkins();
        // With a single skin there is nothing to change to. Otherwise the last one is made
        // available before it is chosen as the current one.
        if (skins.size() > 1) {
            item->Skins().SetSkinAsAvailable(skins.back()->Id());
            item->Skins().SetCurrentSkin(skins.back()->Id());
        }
    }
    // Taken after the last upgrade and skin change, since anything altered later would differ from
    // the snapshot made after the restart.
    const auto before = Furnishing();
    ASSERT_EQ(scenario::Play(playtest,
                             "tap CloseButton\nwait 2\nshot /tmp/veloria-salon-full.png\n"
                             "wheel 6\nwait 1\nshot /tmp/veloria-salon-full-wide.png"),
              "");
    for (const auto& item : playtest.Screen())
        EXPECT_EQ(item.path.find("/Box/BuyBubble"), std::string::npos) << "no bubble opens by itself";

    // The test asks for no save itself, so the wait before the restart is the game's time to write
    // one. The salon pointer above belongs to the run that ends here; Furnishing resolves the
    // container afresh.
    ASSERT_EQ(scenario::Play(playtest, "wait 6\nrestart\nuntil Market 30\nwait 3"), "");
    EXPECT_EQ(Furnishing(), before) << "the same salon after a restart";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
