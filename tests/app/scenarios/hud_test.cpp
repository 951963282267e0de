// The HUD in the real game: the lower panel offers what this salon has (construction), construction mode is
// entered, used to buy an item and left again, and the settings open from the top panel and change the
// language, which saves and brings the salon back in it.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/localization/localization.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/player/player_data.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Boots the salon by script, then works the HUD by node paths and checks which items are on screen
// and what the game's state has become. The tests share no playtest: each makes its own under its
// own name and runs the common boot script first, since the panel and the markers it taps are
// there only after that. Shows accepts any part of a path and does not look at clipping or
// covering, so a parent's path stands for whatever is shown beneath it.
bool Shows(veloria::Playtest& playtest, std::string_view path) {
    for (const auto& item : playtest.Screen())
        if (item.path.find(path) != std::string::npos) return true;
    return false;
}

// Opens the first hall: the sticker brings up the buy bubble, buying starts the build, and the
// complete marker takes it into use, so the taps cannot change places. It ends with a newline, as
// each command needs its own line.
const std::string kBoot =
    std::string(scenario::kOpening) +
    "until Marker_MainArea/Box/Sticker 20\nwait 3\n"
    "tap Marker_MainArea/Box/Sticker\nwait 0.3\ntap Marker_MainArea/Box/BuyBubble\nwait 0.3\n"
    "tap Marker_MainArea/Box/CompleteMarker\nwait 3\n";

}  // namespace

TEST(HudScenario, TheBuildButtonEntersConstructionModeToChooseAndOneBackLeavesIt) {
    veloria::Playtest playtest(scenario::Options("hud-construction"));
    // Taken once the playtest exists, so the comparison at the end covers the boot script and all
    // that follows it.
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(playtest, kBoot), "");
    EXPECT_TRUE(Shows(playtest, "LowerPanel/Bar/Buttons/Build"));
    EXPECT_TRUE(Shows(playtest, "LowerPanel/Bar/Buttons/Market")) << "the market window is in the scene";
    EXPECT_TRUE(Shows(playtest, "LowerPanel/Bar/Buttons/Shop")) << "the shop holds the lootbox slots";
    EXPECT_TRUE(Shows(playtest, "LowerPanel/Bar/Buttons/Quests")) << "the quests window is in the scene";

    // Waiting for the floor's marker shows that the mode offers places to choose from, before the
    // HUD is checked for being gone.
    ASSERT_EQ(scenario::Play(playtest, "tap Build\nwait 1\nuntil Marker_MainArea_Floor/Box/Marker"), "");
    EXPECT_FALSE(Shows(playtest, "HUD/TopPanel")) << "the HUD steps aside in construction mode";
    // The camera is looked up by node name in every loaded scene, and inactive ones are passed
    // over because they draw nothing.
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        for (const engine::Camera* camera : scene->Cameras())
            if (camera->IsActiveAndEnabled() && camera->GetNode().Name() == "uiCam")
                EXPECT_FALSE(camera->ClearColor()) << "nothing paints over the salon behind the window";
    EXPECT_TRUE(Shows(playtest, "ConstructionWindow/Window/Back"));

    // A single tap on Back has to be enough: the script fails if the settings button does not
    // return after it.
    ASSERT_EQ(scenario::Play(playtest, "tap Back\nwait 1\nuntil Settings"), "");
    EXPECT_FALSE(Shows(playtest, "ConstructionWindow/Window"));
    EXPECT_TRUE(Shows(playtest, "LowerPanel/Bar/Buttons/Build"));
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(HudScenario, SettingsOpenFromTheTopPanelAndTheChosenLanguageComesBackAfterTheReload) {
    veloria::Playtest playtest(scenario::Options("hud-settings"));
    ASSERT_EQ(scenario::Play(playtest, kBoot), "");
    // Quoted names are looked up by the text on screen, unquoted ones by node. The answer Yes
    // starts the reload, so the script waits it out and then looks for the settings button, which
    // shows that the HUD is back.
    ASSERT_EQ(scenario::Play(playtest,
                             "tap Settings\nwait 1\nuntil \"Delete account\"\ntap \"Language\"\n"
                             "wait 1\ntap \"Français\"\nwait 0.5\ntap \"Yes\"\nwait 20\nuntil Settings 30"),
              "");
    // The instance is fetched after the reload, not kept from before it, and the assertion stops
    // the test before a null one is used.
    ASSERT_NE(veloria::Localization::Instance(), nullptr);
    EXPECT_EQ(veloria::Localization::Instance()->CurrentLanguageString(), "fr");
    EXPECT_FALSE(Shows(playtest, "SelectLanguageWindow/Window"))
        << "the reloaded salon opens without the list";
}

// Follows two builds, one shortened by an advert and one by gems; the first is still being watched
// over when the advert closes, so its timing matters.
TEST(HudScenario, ABuildIsSpedUpByAFullAdvertOnceAndFinishedByGems) {
    veloria::Playtest playtest(scenario::Options("hud-speedup"));
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(playtest, kBoot), "");
    // The manicure table builds for 10 s; the advert lasts 5 s, and a tap on the timer opens the speed-up.
    ASSERT_EQ(scenario::Play(
                  playtest,
                  "reveal Marker_MainArea_2/Box/Sticker\ntap Marker_MainArea_2/Box/Sticker\nwait 0.3\n"
                  "tap Marker_MainArea_2/Box/BuyBubble\nwait 0.3\ntap Marker_MainArea_2/Box/Timer\nwait 0.5\n"
                  "until SpeedupBubble/AdsButton/Watch\ntap SpeedupBubble/AdsButton/Watch\nwait 1\n"
                  "until CloseAdvert"),
              "");
    EXPECT_FALSE(Shows(playtest, "Marker_MainArea_2/Box/CompleteMarker"));
    // With the 1 s already waited, 4.5 s makes 5.5 s, past the advert's 5 s, so it can be closed.
    // Counted from the purchase, the script's waits come to 0.3 + 0.5 + 1 + 4.5 + 0.3 = 6.6 s,
    // which leaves the 10 s build unfinished without the advert's help.
    ASSERT_EQ(scenario::Play(playtest, "wait 4.5\ntap CloseAdvert\nwait 0.3"), "");
    EXPECT_TRUE(Shows(playtest, "Marker_MainArea_2/Box/CompleteMarker"))
        << "the advert took the rest of the build off, well before its 10 s";

    // The cash register's build is finished for gems, paid once, and the item is taken into use at once.
    const auto gems = veloria::PlayerData::HardMoney();
    ASSERT_EQ(scenario::Play(
                  playtest,
                  "reveal Marker_MainArea_1/Box/Sticker\ntap Marker_MainArea_1/Box/Sticker\nwait 0.3\n"
                  "tap Marker_MainArea_1/Box/BuyBubble\nwait 0.3\ntap Marker_MainArea_1/Box/Timer\nwait 0.5\n"
                  "until Marker_MainArea_1/Box/SpeedupBubble/SpeedupGems\n"
                  "tap Marker_MainArea_1/Box/SpeedupBubble/SpeedupGems\nwait 0.5"),
              "");
    EXPECT_LT(veloria::PlayerData::HardMoney(), gems);
    // Together with the check above, this allows a price of one or two gems: from 20, both 19 and
    // 18 pass, while 20 and 17 fail.
    EXPECT_GE(veloria::PlayerData::HardMoney(), gems - 2) << "one small price, paid once";
    // The path ends at the box's slash, so the timer, the bubble and the complete marker must all
    // be gone, with no further tap to collect the item.
    EXPECT_FALSE(Shows(playtest, "Marker_MainArea_1/Box/"));
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(HudScenario, TheBuildButtonIsBadgedForAnItemGivenAsAReward) {
    veloria::Playtest playtest(scenario::Options("hud-build-badge"));
    ASSERT_EQ(scenario::Play(playtest, kBoot), "");
    // Opening the hall is the player's own doing: nothing new waits to be placed.
    EXPECT_FALSE(Shows(playtest, "Buttons/Build/Badge"));

    // The reward is raised as an event straight from the test, with no window or tap involved, so
    // the badge can only come from the game's own listeners.
    veloria::OnGetReward gift;
    gift.Rewards.emplace_back(veloria::RewardType::Equipment, "VisitorsSofa", std::string(), 0, 0,
                              std::nullopt, false);
    veloria::EventsHolder<veloria::OnGetReward>::Invoke(gift);
    // Gives the game some frames to take in the reward and draw the badge before the screen is
    // read.
    ASSERT_EQ(scenario::Play(playtest, "wait 0.5"), "");
    EXPECT_TRUE(Shows(playtest, "Buttons/Build/Badge"));
}
