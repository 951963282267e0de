// A player who comes back to the real game after time away: the offline income is offered once, capped, taken
// by a tap, and the wallet it leaves is the one the next start finds. A clock set back offers nothing.
#include "app/playtest/playtest.h"
#include "engine/core/log.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/startup/player/player_data.h"
#include "game/startup/rewards/reward_config.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string TapMarker(const std::string& marker, const std::string& part) {
    const std::string target = marker + "/Box/" + part;
    return "reveal " + target + "\ntap " + target + "\nwait 0.2\n";
}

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

constexpr const char* kFirstFurniture[] = {"Marker_MainArea_0", "Marker_MainArea_2", "Marker_MainArea_1"};

/// A player past the first level, with the first salon built, whose progress has just been saved.
void StartSalon(veloria::Playtest& playtest) {
    std::string build =
        "until \"Accept\" 10\nwait 0.5\ntap \"Accept\"\nuntil Marker_MainArea/Box/Sticker 20\nwait 3\n" +
        TapMarker("Marker_MainArea", "Sticker") + TapMarker("Marker_MainArea", "BuyBubble") +
        TapMarker("Marker_MainArea", "CompleteMarker") + "wait 3\n";
    for (const char* slot : kFirstFurniture)
        build += TapMarker(slot, "Sticker") + TapMarker(slot, "BuyBubble");
    build += "wait 12\n";
    for (const char* slot : kFirstFurniture) build += TapMarker(slot, "CompleteMarker");
    ASSERT_EQ(scenario::Play(playtest, build + "wait 1"), "");
    // Experience stands in for the first customers' pay: it lifts the player to level 1.
    veloria::EventsHolder<veloria::OnGetReward>::Invoke(
        {.Rewards = {veloria::RewardConfig(veloria::RewardType::Experience, std::nullopt, std::nullopt, 0, 6,
                                           std::nullopt, false)}});
    veloria::OnNeedsToSave::Invoke();
    ASSERT_EQ(scenario::Play(playtest, "wait 1"), "");
    ASSERT_GE(veloria::PlayerData::CurrentLevel(), 1);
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
