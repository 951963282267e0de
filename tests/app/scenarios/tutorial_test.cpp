// A new player's first minutes with the tutorial, by taps alone: the guided manicure, the intro, the welcome
// reward, the advisor's lines, the first purchases of the first list with the hand on each, the first
// customer watched from the reception to the till, the name, the quests window and its claims, and the
// second list's sofa with its timer finished for gems, up to the first level-up and the second list's claim
// through the reward popup.
#include "app/playtest/playtest.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/player/player_data.h"
#include "salon_items.h"
#include "scenario.h"
#include "to_do_script.h"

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

/// The guide hand rides on that part of a salon marker.
bool HandOn(veloria::Playtest& playtest, const std::string& marker, const std::string& part) {
    return Shows(playtest, marker + "/Box/" + part + "/GuideHand");
}

/// Confirms the advisor's line on screen and waits for her next one.
std::string NextLine() { return "tap TutorialAdvisor/Confirm\nuntil TutorialAdvisor/Confirm 30\nwait 4\n"; }

/// The features no one but the tutorial's steps switches on, on now.
std::vector<veloria::FeatureType> FeaturesOn(veloria::Playtest& playtest,
                                             std::initializer_list<veloria::FeatureType> features) {
    std::vector<veloria::FeatureType> on;
    engine::Container* container = scenario::MainContainer(playtest);
    auto* service = container ? container->TryResolve<veloria::IFeaturesAvailabilityService>() : nullptr;
    for (veloria::FeatureType feature : features)
        if (service && service->IsAvailable(feature).Value()) on.push_back(feature);
    return on;
}

veloria::Playtest::Options GuidedOptions(std::string_view name) {
    auto options = scenario::Options(name);
    options.game.tutorial = true;
    return options;
}

}  // namespace

TEST(TutorialScenario, ANewPlayerIsGuidedThroughTheFirstListsByTaps) {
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
    EXPECT_TRUE(HandOn(playtest, "Marker_MainArea", "Sticker")) << "with the hand on the room's sign";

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

    // She is watched at the reception, then waits for a manicure table, which the hand shows.
    ASSERT_EQ(scenario::Play(playtest, NextLine()), "");
    EXPECT_EQ(AdvisorLine(playtest), "She would like a manicure. Let's get her a manicure table!");
    ASSERT_EQ(scenario::Play(playtest, "tap TutorialAdvisor/Confirm\nwait 1.5"), "");
    EXPECT_TRUE(HandOn(playtest, "Marker_MainArea_2", "Sticker")) << "the hand shows the table's place";
    ASSERT_EQ(
        scenario::Play(playtest, BuyItem("Marker_MainArea_2") + "until TutorialAdvisor/Confirm 30\nwait 4"),
        "");
    EXPECT_EQ(AdvisorLine(playtest),
              "Beautiful work! Now she needs somewhere to pay: place a cash register.");
    EXPECT_EQ(veloria::PlayerData::CurrentExperience(), 0) << "served, but not paid yet";
    ASSERT_EQ(
        scenario::Play(playtest, "tap TutorialAdvisor/Confirm\nwait 1.5\n" + BuyItem("Marker_MainArea_1") +
                                     "until TutorialAdvisor/Confirm 30\nwait 4"),
        "");
    EXPECT_EQ(AdvisorLine(playtest), "Our first coins! Every happy customer brings coins and experience.");
    EXPECT_GT(veloria::PlayerData::CurrentExperience(), 0) << "she paid at the till";
    const std::int64_t paid = veloria::PlayerData::SoftMoney();

    // The name, with the HUD back.
    ASSERT_EQ(scenario::Play(playtest, NextLine()), "");
    EXPECT_EQ(AdvisorLine(playtest), "By the way, what should I call you, boss?");
    ASSERT_EQ(scenario::Play(playtest,
                             "tap TutorialAdvisor/Confirm\nwait 1\ntap RenameWindow/Window/NameField\n"
                             "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
                             "type Lena\nwait 0.5\ntap RenameWindow/Window/ConfirmButton\n"
                             "until TutorialAdvisor/Confirm 30\nwait 4"),
              "");
    EXPECT_EQ(veloria::PlayerData::Name(), "Lena");
    EXPECT_EQ(AdvisorLine(playtest), "Your first goals are waiting. Open the quests to see them!");
    ASSERT_EQ(scenario::Play(playtest, "tap TutorialAdvisor/Confirm\nwait 2"), "");
    EXPECT_TRUE(Shows(playtest, "LowerPanel/Bar/Buttons/Quests/HudPointer"))
        << "the hand on the quests button";

    // The first list: each task's gem, then the list itself, with no popup this once.
    ASSERT_EQ(scenario::Play(playtest,
                             "tap LowerPanel/Bar/Buttons/Quests\nuntil TutorialAdvisor/Confirm 30\nwait 4"),
              "");
    EXPECT_EQ(AdvisorLine(playtest), "Claim a reward for every finished task, then for the whole list.");
    const std::int64_t gems = veloria::PlayerData::HardMoney();
    ASSERT_EQ(scenario::Play(playtest,
                             "tap TutorialAdvisor/Confirm\nwait 1.5\ntap \"Take\"\nwait 1.5\n"
                             "tap \"Take\"\nwait 1.5\ntap \"Take\"\nwait 1.5\ntap \"Take\"\nwait 1.5"),
              "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 4) << "a gem for each of the four tasks";
    ASSERT_EQ(scenario::Play(playtest, "tap \"Finish\"\nuntil TutorialAdvisor/Confirm 30\nwait 4"), "");
    EXPECT_FALSE(Shows(playtest, "GenericRewardPopup/Window")) << "the first list pays without its popup";
    EXPECT_GT(veloria::PlayerData::SoftMoney(), paid) << "the list's coins";
    EXPECT_EQ(AdvisorLine(playtest), "Customers hate standing in line. Let's give them somewhere to sit!")
        << "the second list is taken at once and its lesson begins";

    // The second list's sofa: bought at its marker, its timer finished for gems, the hand on each part.
    ASSERT_EQ(scenario::Play(playtest,
                             "tap TutorialAdvisor/Confirm\nwait 2\n"
                             "tap QuestWindow/Slide/Window/CloseButton\n"
                             "until TutorialAdvisor/Confirm 30\nwait 4"),
              "");
    EXPECT_EQ(AdvisorLine(playtest), "Tap the sofa's sign in the hall and buy it.");
    ASSERT_EQ(scenario::Play(playtest, "tap TutorialAdvisor/Confirm\nwait 1.5"), "");
    EXPECT_TRUE(HandOn(playtest, "Marker_MainArea_6", "Sticker"));
    ASSERT_EQ(scenario::Play(playtest, TapMarker("Marker_MainArea_6", "Sticker")), "");
    EXPECT_TRUE(HandOn(playtest, "Marker_MainArea_6", "BuyBubble/Price")) << "then on the price";
    ASSERT_EQ(scenario::Play(playtest, TapMarker("Marker_MainArea_6", "BuyBubble") +
                                           "until TutorialAdvisor/Confirm 30\nwait 4"),
              "");
    EXPECT_EQ(AdvisorLine(playtest),
              "Building takes time, but this first one you can finish right now. Tap the timer!");
    ASSERT_EQ(scenario::Play(playtest, "tap TutorialAdvisor/Confirm\nwait 1"), "");
    EXPECT_TRUE(HandOn(playtest, "Marker_MainArea_6", "Timer"));
    ASSERT_EQ(scenario::Play(playtest, "tap Salon/Markers/Marker_MainArea_6/Box/Timer\nwait 1"), "");
    EXPECT_TRUE(HandOn(playtest, "Marker_MainArea_6", "SpeedupBubble/SpeedupGems"));
    ASSERT_EQ(scenario::Play(playtest,
                             "tap Salon/Markers/Marker_MainArea_6/Box/SpeedupBubble/SpeedupGems\n"
                             "until TutorialAdvisor/Confirm 30\nwait 4"),
              "");
    EXPECT_EQ(AdvisorLine(playtest),
              "Lovely! Waiting customers will sit down now and keep their patience longer.");
    EXPECT_NE(scenario::Placed(playtest, "VisitorsSofa"), nullptr);

    // Customers raise the player to the second level: its popup, then the second list's claim through the
    // reward popup, and the third list's lesson.
    ASSERT_EQ(
        scenario::Play(playtest, "tap TutorialAdvisor/Confirm\nuntil LevelUpPopup/Window/Frame 400\nwait 2"),
        "");
    EXPECT_TRUE(Shows(playtest, "LevelUpPopup/Window/Banner/Title"));
    ASSERT_EQ(scenario::Play(playtest,
                             "tap LevelUpPopup/Window/TakeButton\nwait 3\n"
                             "tap LowerPanel/Bar/Buttons/Quests\nwait 2\ntap \"Take\"\nwait 1.5\n"
                             "tap \"Take\"\nwait 1.5\ntap \"Finish\"\n"
                             "until GenericRewardPopup/Window/TakeButton 10\nwait 2"),
              "");
    EXPECT_TRUE(Shows(playtest, "GenericRewardPopup/Window/TakeButton"))
        << "later lists pay through the popup";
    // The third list opens with the story's first scene, which asks for the salon's name; its lesson waits
    // for the scene to end.
    ASSERT_EQ(scenario::Play(playtest,
                             "tap GenericRewardPopup/Window/TakeButton\nuntil DialogueScreen/SkipButton 10"),
              "");
    ASSERT_EQ(scenario::GoThroughDialogue(playtest), "");
    ASSERT_EQ(scenario::Play(playtest, "until TutorialAdvisor/Confirm 30\nwait 4"), "");
    EXPECT_EQ(AdvisorLine(playtest),
              "Every piece of equipment can be improved. Let's make the manicure table earn more.");

    // Quit here and started again: the unfinished third list's lesson starts over, the first two lists' do
    // not come back, and what their steps switched on stays on.
    const std::int64_t coins = veloria::PlayerData::SoftMoney();
    ASSERT_EQ(scenario::Play(playtest, "restart\nuntil TutorialAdvisor/Confirm 30\nwait 4"), "");
    EXPECT_EQ(AdvisorLine(playtest),
              "Every piece of equipment can be improved. Let's make the manicure table earn more.");
    EXPECT_EQ(veloria::PlayerData::SoftMoney(), coins);
    using veloria::FeatureType;
    EXPECT_EQ(FeaturesOn(playtest, {FeatureType::Market, FeatureType::Construction}),
              (std::vector{FeatureType::Market, FeatureType::Construction}));
}

TEST(TutorialScenario, AReturningPlayerSeesNoneOfItAgainAfterALanguageChangeAndARestart) {
    veloria::Playtest playtest(GuidedOptions("tutorial-returning"));
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
        << error;
    using veloria::FeatureType;
    const std::initializer_list<FeatureType> lessons = {
        FeatureType::Construction,      FeatureType::Market,          FeatureType::ServicesByLevel,
        FeatureType::Scandalists,       FeatureType::SocialCampaigns, FeatureType::RestEmployees,
        FeatureType::RandomEventsSpawn, FeatureType::Influencers};
    ASSERT_EQ(scenario::Play(playtest, "wait 5"), "");
    EXPECT_EQ(AdvisorLine(playtest), "");
    EXPECT_EQ(FeaturesOn(playtest, lessons), std::vector<FeatureType>(lessons));

    ASSERT_EQ(scenario::Play(playtest,
                             "until HUD/TopPanel/Settings 20\ntap Settings\nwait 1\n"
                             "tap SettingsPopup/Window/Rows/LanguageButton\nwait 1\ntap \"Deutsch\"\n"
                             "wait 1\ntap \"Yes\"\nuntil HUD/TopPanel/Settings 30\nwait 5"),
              "");
    EXPECT_EQ(AdvisorLine(playtest), "") << "the game opened again in the new language, without a lesson";
    ASSERT_EQ(scenario::Play(playtest, "restart\nwait 8"), "");
    EXPECT_EQ(AdvisorLine(playtest), "") << "after a language change and a restart, no lesson comes back";
    EXPECT_FALSE(Shows(playtest, "TutorialAdvisor/Advisor"));
    EXPECT_EQ(FeaturesOn(playtest, lessons), std::vector<FeatureType>(lessons));
    std::string build;
    for (const auto& item : playtest.Screen())
        if (item.path == "LowerPanel/Bar/Buttons/Build/Label") build = item.text;
    EXPECT_EQ(build, "Bauen") << "the language chosen is kept";
}
