// The hall dressed in the real game: construction mode's floor and walls markers open their looks, a look
// bought with gems is worn at once and still worn after a restart; decor bought in the market stands in its
// place in the hall and is still there after a restart.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/equipment/constructable.h"
#include "game/salon/equipment/equipment_config.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/salon_container.h"
#include "game/salon/views/equipment_visualizer.h"
#include "game/salon/views/typed_equipment_views.h"
#include "game/startup/player/player_data.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

namespace {

bool Shows(veloria::Playtest& playtest, const std::string& fragment) {
    for (const auto& item : playtest.Screen())
        if (item.path.find(fragment) != std::string::npos) return true;
    return false;
}

/// Whether the tile captioned `caption` carries the tick of the look worn now.
bool IsWorn(veloria::Playtest& playtest, const std::string& caption) {
    const auto screen = playtest.Screen();
    for (const auto& card : screen) {
        if (card.text != caption || !card.path.ends_with("/Card")) continue;
        for (const auto& tick : screen)
            if (tick.path.ends_with("/ActionTile/InUse") && tick.x >= card.x && tick.x <= card.x + card.width)
                return true;
    }
    return false;
}

/// Taps a floor or walls marker, first dragging the salon up from under the construction window when the
/// marker lies beneath it, as a player would.
std::string TapPartMarker(veloria::Playtest& playtest, const std::string& marker) {
    const std::string target = marker + "/Box/Marker";
    for (int drag = 0; drag < 3; ++drag) {
        if (const std::string failure = scenario::Play(playtest, "reveal " + target); !failure.empty())
            return failure;
        bool covered = false;
        for (const auto& item : playtest.Screen())
            if (item.path.ends_with(target)) covered = item.covered;
        if (!covered) break;
        if (const std::string failure = scenario::Play(playtest, "drag 270 420 270 220 0.4\nwait 0.5");
            !failure.empty())
            return failure;
    }
    return scenario::Play(playtest, "tap " + target + "\nwait 1");
}

/// The first salon a new player builds, which is what starts the saves. The first picture starts the drawing
/// display, which boots the game again: it comes first.
std::string BuildFirstSalon() {
    return "shot floors_start.png\n" + scenario::FirstSalonScript() + "wait 1\n";
}

/// Enters construction mode and, when it opened on an offer, goes back to the choice of what to edit,
/// where the open rooms' floor and walls markers show.
void EnterChoosing(veloria::Playtest& playtest) {
    ASSERT_EQ(scenario::Play(playtest, "tap Build\nwait 1"), "");
    if (!Shows(playtest, "Marker_MainArea_Floor/Box/Marker"))
        ASSERT_EQ(scenario::Play(playtest, "tap Back\nwait 1"), "");
}

/// Back out of the mode and in again, which brings the camera back to the hall.
void Reenter(veloria::Playtest& playtest) {
    ASSERT_EQ(scenario::Play(playtest, "tap Back\nwait 1\ntap Back\nwait 1"), "");
    EnterChoosing(playtest);
}

/// Whether a view shows a decor item: some take taps, some let them through.
bool IsDecor(const veloria::EquipmentView& view) {
    return view.Model() != nullptr && view.Model()->Config().IsDecor();
}

/// The decor standing in the salon, by id.
std::vector<std::string> StandingDecor(veloria::Playtest& playtest) {
    std::vector<std::string> ids;
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        for (auto* view : scene->FindComponents<veloria::EquipmentView>(true))
            if (IsDecor(*view) && !view->GetNode().Destroyed() && view->GetNode().ActiveInHierarchy())
                ids.push_back(view->ID());
    return ids;
}

/// The look a standing decor item wears.
std::string DecorLook(veloria::Playtest& playtest, std::string_view id) {
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        for (auto* view : scene->FindComponents<veloria::EquipmentView>(true))
            if (IsDecor(*view) && view->ID() == id)
                if (auto* visualizer = view->GetNode().GetComponent<veloria::EquipmentVisualizer>())
                    return visualizer->Look();
    return "(no view)";
}

}  // namespace

TEST(FloorsAndWallsScenario, BoughtLooksDressTheHallAndSurviveARestart) {
    veloria::Playtest playtest(scenario::Options("floors-walls"));
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(playtest, BuildFirstSalon()), "");
    // The game saves once a first customer has paid, which the experience tells; gems for two looks.
    veloria::PlayerData::SetExp(1);
    veloria::PlayerData::SetHard(600);

    EnterChoosing(playtest);
    ASSERT_TRUE(Shows(playtest, "Marker_MainArea_Floor/Box/Marker"));
    ASSERT_TRUE(Shows(playtest, "Marker_MainArea_Wall/Box/Marker"));
    EXPECT_FALSE(Shows(playtest, "Marker_AdditionalZoneArea_Floor")) << "a shut room offers no looks";

    ASSERT_EQ(TapPartMarker(playtest, "Marker_MainArea_Floor"), "");
    EXPECT_TRUE(IsWorn(playtest, "Classic ")) << "a new hall wears its free floor";
    ASSERT_EQ(scenario::Play(playtest, "tap \"Premium \"\nwait 0.5\nuntil BuyHard\ntap BuyHard\nwait 1"), "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), 350);
    EXPECT_TRUE(IsWorn(playtest, "Premium "));
    EXPECT_FALSE(Shows(playtest, "Buttons/BuyHard")) << "the worn look has nothing left to buy";
    ASSERT_EQ(scenario::Play(playtest, "shot floors_premium.png"), "");

    Reenter(playtest);
    ASSERT_EQ(TapPartMarker(playtest, "Marker_MainArea_Wall"), "");
    ASSERT_EQ(scenario::Play(playtest, "tap \"Pomella \"\nwait 0.5\nuntil BuyHard\ntap BuyHard\nwait 1"), "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), 100);
    EXPECT_TRUE(IsWorn(playtest, "Pomella "));

    // Trying a look on and leaving it costs nothing and keeps the worn one; an owned look is put on for free.
    ASSERT_EQ(scenario::Play(playtest, "tap \"Classic \"\nwait 0.5\nuntil Apply"), "");
    EXPECT_TRUE(Shows(playtest, "Buttons/Apply/Price")) << "the owned look's button says what it costs";
    for (const auto& item : playtest.Screen())
        if (item.path.ends_with("Buttons/Apply/Price")) EXPECT_EQ(item.text, "Free");
    ASSERT_EQ(scenario::Play(playtest, "tap Back\nwait 0.5\ntap Back\nwait 1"), "");
    EXPECT_FALSE(Shows(playtest, "ConstructionWindow/Window/Frame")) << "construction mode is left";
    ASSERT_EQ(scenario::Play(playtest,
                             "shot floors_left.png\nwait 6\nrestart\nuntil Build 30\nwait 2\nshot "
                             "floors_restart.png"),
              "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), 100) << "the gems spent were saved";

    EnterChoosing(playtest);
    ASSERT_EQ(TapPartMarker(playtest, "Marker_MainArea_Floor"), "");
    EXPECT_TRUE(IsWorn(playtest, "Premium ")) << "the bought floor is still worn";
    Reenter(playtest);
    ASSERT_EQ(TapPartMarker(playtest, "Marker_MainArea_Wall"), "");
    EXPECT_TRUE(IsWorn(playtest, "Pomella ")) << "the bought walls are still worn";
    EXPECT_FALSE(Shows(playtest, "Buttons/BuyHard")) << "and owned";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(FloorsAndWallsScenario, DecorBoughtInTheMarketStandsInTheHallAndSurvivesARestart) {
    veloria::Playtest playtest(scenario::Options("floors-decor"));
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(playtest, BuildFirstSalon()), "");
    veloria::PlayerData::SetExp(1);
    veloria::PlayerData::SetSoft(1000);
    EXPECT_TRUE(StandingDecor(playtest).empty());
    EXPECT_FALSE(Shows(playtest, "Marker_MainArea_8/Box"))
        << "an empty decor place is no mark on a working salon";
    EnterChoosing(playtest);
    EXPECT_TRUE(Shows(playtest, "Marker_MainArea_8/Box")) << "while building, unbought decor marks its place";
    ASSERT_EQ(scenario::Play(playtest, "tap Back\nwait 1"), "");
    if (Shows(playtest, "ConstructionWindow/Window/Back"))
        ASSERT_EQ(scenario::Play(playtest, "tap Back\nwait 1"), "");

    ASSERT_EQ(
        scenario::Play(playtest, "tap Market\nwait 1\ntap DecorTab\nwait 1\nuntil \"Manicure Kit Box\""), "");
    // The price is the design data's, which the balance moves.
    auto* salon = veloria::StaticDependenciesResolver::Resolve<veloria::SalonContainer>();
    ASSERT_NE(salon, nullptr);
    veloria::IConstructable* box = salon->GetConstructable("ManicureEquipmentBox");
    ASSERT_NE(box, nullptr);
    const std::int64_t price = box->Cost();
    ASSERT_EQ(scenario::Play(playtest, "tap \"" + std::to_string(price) + "\"\nwait 1"), "");
    EXPECT_EQ(veloria::PlayerData::SoftMoney(), 1000 - price);
    bool listed = false;
    for (const auto& item : playtest.Screen()) listed = listed || item.text == "Manicure Kit Box";
    EXPECT_FALSE(listed) << "a bought item leaves the market";
    ASSERT_EQ(scenario::Play(playtest, "tap CloseButton\nwait 1\nshot floors_decor.png"), "");
    EXPECT_EQ(StandingDecor(playtest), std::vector<std::string>{"ManicureEquipmentBox"});
    EXPECT_FALSE(Shows(playtest, "Marker_MainArea_8/Box")) << "its place offers nothing more";

    ASSERT_EQ(
        scenario::Play(playtest, "wait 6\nrestart\nuntil Build 30\nwait 2\nshot floors_decor_restart.png"),
        "");
    EXPECT_EQ(StandingDecor(playtest), std::vector<std::string>{"ManicureEquipmentBox"});
    EXPECT_EQ(veloria::PlayerData::SoftMoney(), 1000 - price);

    // A room's pack of looks dresses its decor too, and the salon shows the new look.
    veloria::OnGetReward pack;
    pack.Rewards.emplace_back(veloria::RewardType::SkinsPack, "Pomella", std::string("MainArea"), 0, 0,
                              std::nullopt, false);
    veloria::EventsHolder<veloria::OnGetReward>::Invoke(pack);
    ASSERT_EQ(scenario::Play(playtest, "wait 1\nshot floors_decor_pomella.png"), "");
    EXPECT_EQ(DecorLook(playtest, "ManicureEquipmentBox"), "pomella");
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(FloorsAndWallsScenario, InConstructionModeTheMarkersTakeTheTapsOverTiredStaffDirtAndTheHud) {
    // A grown salon by day: tired employees float their rest buttons and dirty rooms their cleaning
    // buttons, some of them right over a room's floor or walls marker.
    veloria::Playtest playtest(scenario::Options("floors-walls-on-top"));
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
        << error;
    ASSERT_EQ(scenario::Play(playtest, "wait 5"), "");
    EnterChoosing(playtest);

    const auto screen = playtest.Screen();
    float windowTop = std::numeric_limits<float>::max();
    for (const auto& item : screen)
        if (item.path.ends_with("ConstructionWindow/Window/Frame")) windowTop = item.y;
    const auto overlaps = [](const veloria::Playtest::Visible& a, const veloria::Playtest::Visible& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    int underOthers = 0;
    for (const auto& marker : screen) {
        const bool isPartMarker =
            marker.path.ends_with("_Floor/Box/Marker") || marker.path.ends_with("_Wall/Box/Marker");
        if (!isPartMarker || marker.clipped || marker.y + marker.height / 2 >= windowTop) continue;
        for (const auto& other : screen) {
            const bool overhead =
                other.path.ends_with("/TiredButton") || other.path.find("/CleanButton_") != std::string::npos;
            if (!overhead || !overlaps(marker, other)) continue;
            ++underOthers;
            EXPECT_FALSE(marker.covered) << other.path << " takes the tap meant for " << marker.path;
        }
    }
    EXPECT_GT(underOthers, 0) << "the salon no longer puts a rest or cleaning button over a marker";
    // The HUD steps aside, the buffs' buttons with it: the coin buff's "x2" sat over the rest room's walls.
    for (const auto& item : screen)
        for (const char* hud : {"HUD/", "LowerPanel/", "HudBuffs/"})
            EXPECT_FALSE(item.path.starts_with(hud)) << item.path << " shows in construction mode";
}
