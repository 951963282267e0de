// A new player's first minutes with the tutorial, by taps alone: the guided manicure, the intro, the welcome
// reward, the advisor's lines and the first purchases of the first list, up to the first customer.
#include "app/playtest/playtest.h"
#include "game/startup/player/player_data.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string TapMarker(const std::string& marker, const std::string& part) {
    const std::string target = marker + "/Box/" + part;
    return "reveal " + target + "\ntap " + target + "\nwait 0.3\n";
}

/// Buys and places an item of the hall, waiting out its short construction.
std::string BuyItem(const std::string& marker) {
    return TapMarker(marker, "Sticker") + TapMarker(marker, "BuyBubble") + "until " + marker +
           "/Box/CompleteMarker 20\nwait 0.5\n" + TapMarker(marker, "CompleteMarker");
}

/// The text of the advisor's balloon, or "" while she is away.
std::string AdvisorLine(veloria::Playtest& playtest) {
    for (const auto& item : playtest.Screen())
        if (item.path == "TutorialAdvisor/Advisor/Balloon/Message") return item.text;
    return {};
}

bool Shows(veloria::Playtest& playtest, const std::string& path) {
    for (const auto& item : playtest.Screen())
        if (item.path.find(path) != std::string::npos && !item.covered) return true;
    return false;
}

veloria::Playtest::Options GuidedOptions(std::string_view name) {
    auto options = scenario::Options(name);
    options.game.tutorial = true;
    return options;
}

}  // namespace

TEST(TutorialScenario, ANewPlayerIsGuidedFromTheManicureToTheFirstCustomerByTaps) {
    veloria::Playtest playtest(GuidedOptions("tutorial"));
    ASSERT_EQ(scenario::Play(playtest, std::string(scenario::kOpening) + "wait 8"), "");
    EXPECT_TRUE(Shows(playtest, "MiniGameCanvas/Game/FormStage/SceneFinger/NailPointer"))
        << "the first start is the guided manicure, its hand on the nail";
    EXPECT_EQ(veloria::PlayerData::SoftMoney(), 0) << "nothing is given before the intro";

    ASSERT_EQ(scenario::Play(playtest, "tap MiniGameCanvas/FinishButton\nuntil \"Skip\" 10\nwait 1"), "");
    EXPECT_TRUE(Shows(playtest, "Intro/Picture")) << "then the intro clip, which can be skipped";
    ASSERT_EQ(scenario::Play(playtest, "tap \"Skip\"\nuntil TutorialAdvisor/Confirm 20\nwait 4"), "");
    EXPECT_EQ(veloria::PlayerData::SoftMoney(), 300) << "the welcome coins";
    EXPECT_EQ(AdvisorLine(playtest), "Welcome to your very own salon! I'm here to help you get started.");
    ASSERT_EQ(scenario::Play(playtest, "tap TutorialAdvisor/Confirm\nwait 4"), "");
    EXPECT_EQ(AdvisorLine(playtest), "First, let's open this room. Tap it: the first one is on the house!");
    ASSERT_EQ(scenario::Play(playtest, "tap TutorialAdvisor/Confirm\nwait 2"), "");
    EXPECT_EQ(AdvisorLine(playtest), "") << "the advisor leaves the player to act";

    ASSERT_EQ(scenario::Play(playtest, TapMarker("Marker_MainArea", "Sticker") +
                                           TapMarker("Marker_MainArea", "BuyBubble") +
                                           TapMarker("Marker_MainArea", "CompleteMarker") +
                                           "until TutorialAdvisor/Confirm 20\nwait 4"),
              "");
    EXPECT_EQ(AdvisorLine(playtest), "Every salon starts with a reception. Tap the hand to place it.");
    EXPECT_EQ(veloria::PlayerData::SoftMoney(), 300) << "the first room is free";
    ASSERT_EQ(
        scenario::Play(playtest, "tap TutorialAdvisor/Confirm\nwait 1.5\n" + BuyItem("Marker_MainArea_0") +
                                     "until TutorialAdvisor/Confirm 20\nwait 4"),
        "");
    EXPECT_EQ(AdvisorLine(playtest), "Look, our first customer is already here!");
    EXPECT_FALSE(Shows(playtest, "LowerPanel/Bar/Buttons/Quests"))
        << "the HUD steps aside while she is watched";
}
