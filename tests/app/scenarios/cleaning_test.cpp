// Dirt in the real game: a zone of the open hall gets dirty on its timer, the clean button opens the cleaning
// mode, rubbing wipes it, the reward pays at 99 %, and dirt left dirty survives a restart.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/boosts/cleaning/clean_manager.h"
#include "game/boosts/cleaning/cleanable_area.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/player/player_data.h"
#include "level_up_script.h"
#include "salon_script.h"
#include "scenario.h"
#include "to_do_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const veloria::Playtest::Visible* Find(const std::vector<veloria::Playtest::Visible>& screen,
                                       const std::string& part) {
    for (const auto& item : screen)
        if (item.path.find(part) != std::string::npos && !item.covered) return &item;
    return nullptr;
}

veloria::CleanableArea* Hall(veloria::Playtest& playtest) {
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        if (auto* manager = scene->FindComponent<veloria::CleanManager>())
            return manager->GetArea("MainArea");
    return nullptr;
}

/// What the cleaning mode leaves on screen: the dirt, its hint and its progress, without the HUD's buffs,
/// the advertising board's caption or bubbles over customers whose figures it hides.
void ExpectOnlyTheDirt(const std::vector<veloria::Playtest::Visible>& screen) {
    for (const auto& item : screen)
        for (const char* part : {"HudBuffs/", "AdsBannerCanvas", "/Bubble/", "/Overhead/"})
            EXPECT_EQ(item.path.find(part), std::string::npos) << item.path << " shows in cleaning mode";
}

}  // namespace

TEST(CleaningScenario, TheHallGetsDirtyIsRubbedCleanAndPays) {
    veloria::Playtest playtest(scenario::Options("cleaning"));
    const std::string build = scenario::FirstSalonScript();
    // A screenshot in the first script: the game draws from its start, and later shots need no new start.
    ASSERT_EQ(scenario::Play(playtest, build + "wait 1\nshot dirt_salon.png"), "");
    // Cleaning opens with the to-do list that teaches it.
    ASSERT_TRUE(scenario::SkipToList(playtest, "TODOLIST_8"));
    auto* hall = Hall(playtest);
    ASSERT_NE(hall, nullptr);
    EXPECT_FALSE(hall->IsDirty());
    // Four to five minutes of day later, the only open area is dirty.
    ASSERT_EQ(scenario::Play(playtest, "wait 301"), "");
    ASSERT_TRUE(hall->IsDirty());
    ASSERT_EQ(scenario::Play(playtest, "reveal CleanButton_MainArea\nwait 0.5\nshot dirt_hall.png"), "");
    // The first customers' pay has lifted the player a level: its reward is taken first.
    ASSERT_EQ(scenario::TakeLevelRewards(playtest), "");
    const std::int64_t coins = veloria::PlayerData::SoftMoney();
    ASSERT_EQ(scenario::Play(playtest, "tap CleanButton_MainArea\nwait 1\nshot dirt_cleaning.png"), "");
    auto screen = playtest.Screen();
    ASSERT_NE(Find(screen, "CleanPercent"), nullptr) << "the cleaning mode shows its progress";
    EXPECT_EQ(Find(screen, "TopPanel"), nullptr) << "the HUD steps aside";
    ExpectOnlyTheDirt(screen);
    std::string rub;
    for (int row = 0; row < 14; ++row) {
        if (row == 3) rub += "shot dirt_rubbing.png\n";
        const int y = 380 + row * 14;
        rub += "drag 60 " + std::to_string(y) + " 480 " + std::to_string(y + 30) + " 0.5\n";
        rub += "drag 480 " + std::to_string(y + 7) + " 60 " + std::to_string(y + 37) + " 0.5\n";
    }
    ASSERT_EQ(
        scenario::Play(playtest, rub + "wait 0.2\nshot dirt_rubbed.png\nwait 1.5\nshot dirt_reward.png"), "");
    EXPECT_FALSE(hall->IsDirty());
    screen = playtest.Screen();
    ASSERT_NE(Find(screen, "CleanRewardPopup/Window/TakeButton"), nullptr);
    for (const auto& item : screen)
        EXPECT_FALSE(item.tappable && !item.covered && !item.clipped &&
                     (item.path.starts_with("HUD/") || item.path.starts_with("HudBuffs/")))
            << item.path << " stands over the reward";
    ASSERT_EQ(scenario::Play(playtest, "tap TakeButton\nwait 1"), "");
    const std::int64_t rewarded = veloria::PlayerData::SoftMoney();
    EXPECT_GT(rewarded, coins);

    // Taking the reward saved it with the clean hall: the game ended at once comes back with both.
    ASSERT_EQ(scenario::Play(playtest, "restart 1\nwait 8"), "");
    ASSERT_NE(Hall(playtest), nullptr);
    EXPECT_FALSE(Hall(playtest)->IsDirty());
    EXPECT_GE(veloria::PlayerData::SoftMoney(), rewarded);

    // Construction mode hides the customers' figures, and with them their bubbles.
    const auto bubbleShown = [&playtest] {
        for (const auto& item : playtest.Screen())
            if (item.path.find("/Bubble/Holder/") != std::string::npos) return true;
        return false;
    };
    for (int tries = 0; tries < 120 && !bubbleShown(); ++tries)
        ASSERT_EQ(scenario::Play(playtest, "wait 0.5"), "");
    ASSERT_TRUE(bubbleShown()) << "a customer shows a bubble in the open salon";
    ASSERT_EQ(scenario::Play(playtest, "tap Build\nwait 1"), "");
    for (const auto& item : playtest.Screen())
        EXPECT_EQ(item.path.find("/Bubble/"), std::string::npos)
            << item.path << " shows in construction mode";
}

TEST(CleaningScenario, DirtLeftDirtySurvivesARestart) {
    veloria::Playtest playtest(scenario::Options("cleaning-restart"));
    const std::string build = scenario::FirstSalonScript();
    ASSERT_EQ(scenario::Play(playtest, build + "wait 1"), "");
    ASSERT_TRUE(scenario::SkipToList(playtest, "TODOLIST_8"));
    ASSERT_EQ(scenario::Play(playtest, "wait 300"), "");
    ASSERT_TRUE(Hall(playtest)->IsDirty());
    // The next save (any experience makes saves worth it) keeps the dirty hall.
    veloria::EventsHolder<veloria::OnGetReward>::Invoke(
        {.Rewards = {veloria::RewardConfig(veloria::RewardType::Experience, std::nullopt, std::nullopt, 0, 1,
                                           std::nullopt, false)}});
    veloria::OnNeedsToSave::Invoke();
    ASSERT_EQ(scenario::Play(playtest, "restart 30\nwait 8"), "");
    ASSERT_NE(Hall(playtest), nullptr);
    EXPECT_TRUE(Hall(playtest)->IsDirty());
}

TEST(CleaningScenario, AGrownSalonsCleaningModeShowsOnlyTheDirt) {
    // The grown salon has an advertising board by the door and the coin buff's button on the right.
    veloria::Playtest playtest(scenario::Options("cleaning-grown"));
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
        << error;
    ASSERT_EQ(scenario::Play(playtest, "wait 2"), "");
    auto screen = playtest.Screen();
    ASSERT_NE(Find(screen, "CoinsBuffButton"), nullptr);
    ASSERT_NE(Find(screen, "AdsBannerCanvas/Sign/CaptionHolder/Caption"), nullptr);
    ASSERT_EQ(scenario::Play(playtest, "reveal CleanButton_MainArea\ntap CleanButton_MainArea\nwait 1"), "");
    screen = playtest.Screen();
    ASSERT_NE(Find(screen, "CleanPercent"), nullptr);
    ExpectOnlyTheDirt(screen);
    EXPECT_EQ(Find(screen, "CoinsBuffButton"), nullptr);
}
