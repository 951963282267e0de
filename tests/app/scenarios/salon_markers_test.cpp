// A new player's salon built through the world alone: the hall's lock and buy bubble, then each item's
// sticker, bubble, timer and complete marker, with no gallery button pressed.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/salon/views/salon_sandbox.h"
#include "game/startup/player/player_data.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using scenario::Play;

// Gives null until the scene with the sandbox is loaded, so it is called after the script that
// opens the salon from the gallery.
veloria::SalonContainer* Salon(veloria::Playtest& playtest) {
    for (auto* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded()) {
        if (auto* sandbox = scene->FindComponent<veloria::SalonSandbox>()) return sandbox->Salon();
    }
    return nullptr;
}

/// Brings a marker's part on screen and taps it, as a finger would.
std::string TapMarker(const std::string& marker, const std::string& part) {
    // For "Marker_MainArea_0" and "Sticker" the target is "Marker_MainArea_0/Box/Sticker". The
    // reveal must precede the tap, as the part may lie outside the view, and the closing newline
    // lets pieces be joined into one script.
    const std::string target = marker + "/Box/" + part;
    return "reveal " + target + "\ntap " + target + "\nwait 0.2\n";
}

}  // namespace

TEST(SalonMarkersScenario, TheHallAndItsFirstFurnitureAreBuiltThroughTheWorld) {
    veloria::Playtest playtest(scenario::GalleryOptions("salon-markers"));
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(Play(playtest, "wait 0.5\nuntil Salon\ntap Salon\nwait 0.5"), "");
    veloria::SalonContainer* salon = Salon(playtest);
    ASSERT_NE(salon, nullptr);

    // The three parts of the hall's marker follow one another: the sticker opens the bubble, the
    // bubble buys, and the complete marker confirms. The last wait leaves time for the hall to
    // open.
    ASSERT_EQ(
        Play(playtest, TapMarker("Marker_MainArea", "Sticker") + TapMarker("Marker_MainArea", "BuyBubble") +
                           TapMarker("Marker_MainArea", "CompleteMarker") + "wait 3"),
        "");
    EXPECT_NE(salon->FindArea("MainArea", true), nullptr) << "the hall opened through its lock";

    // Taken after the hall is paid for, so only the three items count in the difference.
    const auto coins = veloria::PlayerData::SoftMoney();
    std::string buy;
    // Slots 0, 2 and 1 hold the reception, the manicure table and the cash register, in that
    // order.
    for (const char* slot : {"Marker_MainArea_0", "Marker_MainArea_2", "Marker_MainArea_1"})
        buy += TapMarker(slot, "Sticker") + TapMarker(slot, "BuyBubble");
    ASSERT_EQ(Play(playtest, buy), "");
    EXPECT_EQ(coins - veloria::PlayerData::SoftMoney(), 60 + 120 + 80) << "each item is paid once";
    for (const char* id : {"Reception", "ManicureTable", "CashRegister"})
        EXPECT_TRUE(salon->GetEquipment(id)->IsConstructing()) << id;

    // All three items are already under construction, so one wait covers their timers together.
    std::string confirm = "wait 12\n";
    for (const char* slot : {"Marker_MainArea_0", "Marker_MainArea_2", "Marker_MainArea_1"})
        confirm += TapMarker(slot, "CompleteMarker");
    ASSERT_EQ(Play(playtest, confirm + "wait 1"), "");
    for (const char* id : {"Reception", "ManicureTable", "CashRegister"})
        EXPECT_TRUE(salon->GetEquipment(id)->IsAvailable()) << id;
    EXPECT_EQ(salon->PlacedWorkPlaces().Count(), 3u);
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
