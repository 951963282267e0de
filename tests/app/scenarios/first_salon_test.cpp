// A new player's first minutes in the real game: the privacy note, the start-up, the welcome coins, and the
// hall with its reception, manicure table and cash register built by taps in the world.
#include "app/playtest/playtest.h"
#include "engine/core/log.h"
#include "game/startup/player/player_data.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// Brings a marker's part on screen and taps it, as a finger would.
std::string TapMarker(const std::string& marker, const std::string& part) {
    const std::string target = marker + "/Box/" + part;
    return "reveal " + target + "\ntap " + target + "\nwait 0.2\n";
}

constexpr const char* kFirstFurniture[] = {"Marker_MainArea_0", "Marker_MainArea_2", "Marker_MainArea_1"};

}  // namespace

TEST(FirstSalonScenario, TheWelcomeCoinsBuildTheHallAndItsFirstFurnitureByTaps) {
    veloria::Playtest playtest(scenario::Options("first-salon"));
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(
                  playtest, std::string(scenario::kOpening) + "until Marker_MainArea/Box/Sticker 20\nwait 3"),
              "");
    EXPECT_EQ(veloria::PlayerData::SoftMoney(), 300) << "the welcome coins";

    ASSERT_EQ(scenario::Play(playtest, TapMarker("Marker_MainArea", "Sticker") +
                                           TapMarker("Marker_MainArea", "BuyBubble") +
                                           TapMarker("Marker_MainArea", "CompleteMarker") + "wait 3"),
              "");
    std::string buy;
    for (const char* slot : kFirstFurniture) buy += TapMarker(slot, "Sticker") + TapMarker(slot, "BuyBubble");
    ASSERT_EQ(scenario::Play(playtest, buy), "");
    EXPECT_EQ(veloria::PlayerData::SoftMoney(), 300 - 60 - 120 - 80)
        << "the hall is free, each item paid once";

    std::string confirm = "wait 12\n";
    for (const char* slot : kFirstFurniture) confirm += TapMarker(slot, "CompleteMarker");
    ASSERT_EQ(scenario::Play(playtest, confirm + "wait 1"), "");
    for (const char* slot : kFirstFurniture) {
        bool completeShown = false;
        for (const auto& item : playtest.Screen())
            if (item.path.find(std::string(slot) + "/Box/CompleteMarker") != std::string::npos)
                completeShown = true;
        EXPECT_FALSE(completeShown) << slot << " was confirmed and stands in the hall";
    }
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
