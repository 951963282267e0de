// Construction mode re-dresses the hall in the real game: the floor and walls markers open their looks, a
// look bought with gems is worn at once, and both looks are still worn after a restart.
#include "app/playtest/playtest.h"
#include "engine/core/log.h"
#include "game/startup/player/player_data.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string TapMarker(const std::string& marker, const std::string& part) {
    const std::string target = marker + "/Box/" + part;
    return "reveal " + target + "\ntap " + target + "\nwait 0.3\n";
}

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

constexpr const char* kOpenHall =
    "until \"Accept\" 10\nwait 0.5\ntap \"Accept\"\nuntil Marker_MainArea/Box/Sticker 20\nwait 3\n";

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

/// The first salon a new player builds, which is what starts the saves: the hall, the reception, the manicure
/// table and the register. The first picture starts the drawing display, which boots the game again: it
/// comes first.
std::string BuildFirstSalon() {
    constexpr const char* kFirstFurniture[] = {"Marker_MainArea_0", "Marker_MainArea_2", "Marker_MainArea_1"};
    std::string script = "shot floors_start.png\n" + std::string(kOpenHall) +
                         TapMarker("Marker_MainArea", "Sticker") + TapMarker("Marker_MainArea", "BuyBubble") +
                         TapMarker("Marker_MainArea", "CompleteMarker") + "wait 3\n";
    for (const char* slot : kFirstFurniture)
        script += TapMarker(slot, "Sticker") + TapMarker(slot, "BuyBubble");
    script += "wait 12\n";
    for (const char* slot : kFirstFurniture) script += TapMarker(slot, "CompleteMarker");
    return script + "wait 1\n";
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

    // Trying a look on and leaving it costs nothing and keeps the worn one.
    ASSERT_EQ(scenario::Play(playtest,
                             "tap \"Classic \"\nwait 0.5\nuntil Apply\ntap Back\nwait 0.5\ntap Back\nwait 1"),
              "");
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
