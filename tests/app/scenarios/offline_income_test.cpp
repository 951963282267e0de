// A player who comes back to the real game after time away: the offline income is offered once, capped, taken
// by a tap, and the wallet it leaves is the one the next start finds. A clock set back offers nothing.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/boosts/idle/idle_reward_window.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/player/player_data.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool Shows(veloria::Playtest& playtest, const std::string& text) {
    for (const auto& item : playtest.Screen())
        if (item.text.find(text) != std::string::npos && !item.covered) return true;
    return false;
}

/// Plays on until the loading screen of a new start has come and gone.
void WaitForLoading(veloria::Playtest& playtest) {
    playtest.Play(1);
    for (int i = 0; i < 120; ++i) {
        bool loading = false;
        for (const auto& item : playtest.Screen())
            if (item.path.rfind("LoadingScreen/", 0) == 0) loading = true;
        if (!loading) return;
        playtest.Play(0.5);
    }
    FAIL() << "the loading screen stayed";
}

/// A player past the first level, with the first salon built, whose progress has just been saved.
void StartSalon(veloria::Playtest& playtest) {
    const std::string build = scenario::FirstSalonScript();
    ASSERT_EQ(scenario::Play(playtest, build + "wait 1"), "");
    // Experience stands in for the first customers' pay: it lifts the player to level 1.
    veloria::EventsHolder<veloria::OnGetReward>::Invoke(
        {.Rewards = {veloria::RewardConfig(veloria::RewardType::Experience, std::nullopt, std::nullopt, 0, 6,
                                           std::nullopt, false)}});
    veloria::OnNeedsToSave::Invoke();
    ASSERT_EQ(scenario::Play(playtest, "wait 1"), "");
    ASSERT_GE(veloria::PlayerData::CurrentLevel(), 1);
    // The level's reward is taken, so that the absence's window is the next to show.
    ASSERT_EQ(scenario::Play(playtest,
                             "until LevelUpPopup/Window/TakeButton 10\nwait 1\n"
                             "tap LevelUpPopup/Window/TakeButton\nwait 1"),
              "");
}

}  // namespace

TEST(OfflineIncomeScenario, AnAbsenceIsOfferedOnceCappedAndTheWalletSurvivesTheNextStart) {
    veloria::Playtest playtest(scenario::Options("offline-income"));
    const auto errorsBefore = engine::log::ErrorCount();
    StartSalon(playtest);
    const std::int64_t coinsBefore = veloria::PlayerData::SoftMoney();

    // Twenty hours away count as the six hours that the game counts without an entitlement.
    ASSERT_EQ(scenario::Play(playtest, "restart 72000"), "");
    WaitForLoading(playtest);
    ASSERT_EQ(scenario::Play(playtest, "wait 1.5"), "");
    EXPECT_TRUE(Shows(playtest, "While you were away"));
    EXPECT_TRUE(Shows(playtest, "You were away 06:00"));
    EXPECT_TRUE(Shows(playtest, "Up to 06:00"));
    ASSERT_EQ(scenario::Play(playtest, "tap TakeButton\nwait 1"), "");
    const std::int64_t collected = veloria::PlayerData::SoftMoney() - coinsBefore;
    EXPECT_GT(collected, 0);
    EXPECT_FALSE(Shows(playtest, "While you were away"));

    // A start soon after offers nothing more, and finds the same wallet.
    ASSERT_EQ(scenario::Play(playtest, "restart 60"), "");
    WaitForLoading(playtest);
    EXPECT_FALSE(Shows(playtest, "While you were away"));
    EXPECT_EQ(veloria::PlayerData::SoftMoney(), coinsBefore + collected);

    // The device clock set back by a day: no window, no negative amount.
    ASSERT_EQ(scenario::Play(playtest, "restart -86400"), "");
    WaitForLoading(playtest);
    EXPECT_FALSE(Shows(playtest, "While you were away"));
    EXPECT_EQ(veloria::PlayerData::SoftMoney(), coinsBefore + collected);
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(OfflineIncomeScenario, ComingBackFromTheBackgroundOffersTheTimeAway) {
    veloria::Playtest playtest(scenario::Options("offline-away"));
    StartSalon(playtest);
    const std::int64_t coinsBefore = veloria::PlayerData::SoftMoney();
    ASSERT_EQ(scenario::Play(playtest, "away 300\nwait 1"), "");
    EXPECT_FALSE(Shows(playtest, "While you were away")) << "five minutes are under the threshold";
    ASSERT_EQ(scenario::Play(playtest,
                             "away 1800\nuntil \"While you were away\" 10\nwait 1.5\n"
                             "tap IdleRewardWindow/Window/CloseButton\nwait 1"),
              "");
    EXPECT_GT(veloria::PlayerData::SoftMoney(), coinsBefore);
    EXPECT_FALSE(Shows(playtest, "While you were away"));
}

TEST(OfflineIncomeScenario, Screenshots) {
    veloria::Playtest playtest(scenario::Options("offline-shots"));
    StartSalon(playtest);
    // A screenshot's script starts the game again, drawing, before its first line; the restart keeps drawing.
    ASSERT_EQ(scenario::Play(playtest,
                             "restart 36000\nuntil \"While you were away\" 30\nwait 6\n"
                             "shot offline_income.png\ntap TakeButton\nwait 1\nshot offline_taken.png"),
              "");
}

TEST(OfflineIncomeScenario, AWatchedAdvertDoublesTheIncomeOnce) {
    veloria::Playtest playtest(scenario::Options("offline-advert"));
    StartSalon(playtest);
    ASSERT_EQ(scenario::Play(playtest, "restart 3600"), "");
    WaitForLoading(playtest);
    ASSERT_EQ(scenario::Play(playtest, "wait 1.5"), "");
    veloria::IdleRewardWindow* window = nullptr;
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        if (auto* found = scene->FindComponent<veloria::IdleRewardWindow>()) window = found;
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->IsHidden());
    const std::int64_t offered = window->CurrentMoney();
    ASSERT_GT(offered, 0);
    const std::int64_t coins = veloria::PlayerData::SoftMoney();
    ASSERT_EQ(
        scenario::Play(playtest,
                       "tap IdleRewardWindow/Window/AdvertButton/Watch\nuntil CloseAdvert 10\nwait 0.5\n"
                       "tap CloseAdvert\nwait 1.5"),
        "");
    EXPECT_TRUE(window->IsHidden());
    // The shown coins, twice, and nothing more for a second close.
    const std::int64_t paid = veloria::PlayerData::SoftMoney() - coins;
    EXPECT_GE(paid, 2 * offered);
    EXPECT_LT(paid, 2 * offered + 50) << "customers' pay meanwhile is small beside the doubled income";
    window->Hide();
    EXPECT_EQ(veloria::PlayerData::SoftMoney() - coins, paid);
}
