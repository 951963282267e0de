// The daily goals in the real game, on the midgame save: three daily quests appear and come back after a
// restart; the next calendar day opens the daily rewards window by itself, its claim is kept through a kill
// that follows it at once, the day after offers the next day, and a missed day starts the cycle again.
#include "scenario.h"
#include "to_do_script.h"

#include "engine/core/log.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/goals/daily/daily_quest_base.h"
#include "game/goals/daily/daily_quests_service.h"
#include "game/goals/daily/i_daily_quest_service.h"
#include "game/goals/daily/i_daily_rewards_service.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double kDay = 24 * 60 * 60;

veloria::IDailyQuestService* Quests(veloria::Playtest& playtest) {
    engine::Container* container = scenario::MainContainer(playtest);
    return container ? container->TryResolve<veloria::IDailyQuestService>() : nullptr;
}

veloria::IDailyRewardsService* Rewards(veloria::Playtest& playtest) {
    engine::Container* container = scenario::MainContainer(playtest);
    return container ? container->TryResolve<veloria::IDailyRewardsService>() : nullptr;
}

std::vector<std::string> QuestIds(veloria::Playtest& playtest) {
    engine::Container* container = scenario::MainContainer(playtest);
    auto* quests = container ? container->TryResolve<veloria::IDailyQuestService>() : nullptr;
    std::vector<std::string> ids;
    if (!quests) return ids;
    for (const veloria::DailyQuestBase* quest : quests->CurrentQuests()) ids.push_back(quest->Id);
    return ids;
}

/// Whether the rewards window is on screen.
bool RewardWindowShown(veloria::Playtest& playtest) {
    for (const auto& visible : playtest.Screen())
        if (visible.path.starts_with("RewardWindow/")) return true;
    return false;
}

/// The day whose card takes a tap in the rewards window, "" when none does.
std::string TodaysCard(veloria::Playtest& playtest) {
    for (const auto& visible : playtest.Screen())
        if (visible.path.starts_with("RewardWindow/") && visible.path.ends_with("/DaySlot/Card") &&
            visible.tappable && !visible.disabled)
            return visible.text;
    return "";
}

/// Takes the offline income, whose window greets a returning player before the daily rewards.
std::string PassGreetings(veloria::Playtest& playtest) {
    if (std::string failure = scenario::Play(playtest, "wait 3"); !failure.empty()) return failure;
    for (const auto& visible : playtest.Screen())
        if (visible.path == "IdleRewardWindow/Window/TakeButton" && !visible.covered)
            return scenario::Play(playtest, "tap IdleRewardWindow/Window/TakeButton\nwait 1");
    return "";
}

}  // namespace

TEST(DailyScenario, TheDaysOfTheCycleFollowTheCalendarAndAClaimOutlivesAKill) {
    veloria::Playtest playtest(scenario::Options("daily"));
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
        << error;
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(playtest, "wait 3"), "");
    const auto quests = QuestIds(playtest);
    EXPECT_EQ(quests.size(), 3u) << "a save with the quests' empty part draws three";
    ASSERT_NE(Rewards(playtest), nullptr);
    EXPECT_FALSE(RewardWindowShown(playtest)) << "the first day counts as claimed";

    // Going to the background saves; the next start on the next calendar day offers day 1.
    ASSERT_EQ(scenario::Play(playtest, "away 10\nrestart " + std::to_string(kDay + 3600)), "");
    ASSERT_EQ(PassGreetings(playtest), "");
    ASSERT_EQ(scenario::Play(playtest, "until RewardWindow/Window/ClaimButton 10"), "");
    EXPECT_EQ(QuestIds(playtest), quests) << "the quests come back after a restart";
    EXPECT_EQ(TodaysCard(playtest), "Day 1");
    const std::int64_t coinsBefore = veloria::PlayerData::SoftMoney();
    ASSERT_EQ(scenario::Play(playtest, "tap RewardWindow/Window/ClaimButton\nwait 2"), "");
    ASSERT_NE(Rewards(playtest), nullptr);
    EXPECT_TRUE(Rewards(playtest)->IsDailyRewardClaimed());
    EXPECT_EQ(Rewards(playtest)->CollectedRewards(), 1);
    const std::int64_t granted = veloria::PlayerData::SoftMoney() - coinsBefore;
    EXPECT_GT(granted, 0);

    // Killed right after the claim: the day stays claimed and paid once, and no window offers it again.
    ASSERT_EQ(scenario::Play(playtest, "restart 60"), "");
    ASSERT_EQ(PassGreetings(playtest), "");
    ASSERT_NE(Rewards(playtest), nullptr);
    EXPECT_TRUE(Rewards(playtest)->IsDailyRewardClaimed());
    EXPECT_EQ(Rewards(playtest)->CollectedRewards(), 1);
    EXPECT_FALSE(RewardWindowShown(playtest));

    // The next day offers day 2, closing claims it as it is.
    ASSERT_EQ(scenario::Play(playtest, "restart " + std::to_string(kDay)), "");
    ASSERT_EQ(PassGreetings(playtest), "");
    ASSERT_EQ(scenario::Play(playtest, "until RewardWindow/Window/CloseButton 10"), "");
    EXPECT_EQ(TodaysCard(playtest), "Day 2");
    ASSERT_EQ(scenario::Play(playtest, "tap RewardWindow/Window/CloseButton\nwait 2"), "");
    EXPECT_EQ(Rewards(playtest)->CollectedRewards(), 2);
    EXPECT_FALSE(RewardWindowShown(playtest));

    // A whole day without a start: the cycle starts again at day 1, and the scale keeps its claims.
    ASSERT_EQ(scenario::Play(playtest, "away 10\nrestart " + std::to_string(2 * kDay + 3600)), "");
    ASSERT_EQ(PassGreetings(playtest), "");
    ASSERT_EQ(scenario::Play(playtest, "until RewardWindow/Window/ClaimButton 10"), "");
    ASSERT_NE(Rewards(playtest), nullptr);
    EXPECT_FALSE(Rewards(playtest)->IsDailyRewardClaimed());
    EXPECT_EQ(TodaysCard(playtest), "Day 1");
    EXPECT_EQ(Rewards(playtest)->CollectedRewards(), 2);
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(DailyScenario, ACollectedQuestIsPaidOnceAndWaitsAtItsNextTierThroughAKill) {
    veloria::Playtest playtest(scenario::Options("daily-quests"));
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
        << error;
    ASSERT_EQ(scenario::Play(playtest, "wait 3"), "");
    veloria::IDailyQuestService* quests = Quests(playtest);
    ASSERT_NE(quests, nullptr);
    // The gem quest is the one a grant completes at once; new draws come until it is among the three.
    const auto gemQuest = [&]() -> veloria::DailyQuestBase* {
        for (veloria::DailyQuestBase* quest : quests->CurrentQuests())
            if (quest->Id == "GainHard") return quest;
        return nullptr;
    };
    for (int i = 0; i < 50 && !gemQuest(); ++i) quests->RerollAllQuests();
    veloria::DailyQuestBase* quest = gemQuest();
    ASSERT_NE(quest, nullptr);
    veloria::EventsHolder<veloria::OnGetReward>::Invoke(
        {.Rewards = {veloria::RewardConfig(veloria::RewardType::Hard, std::nullopt, std::nullopt, 20, 0,
                                           std::nullopt, false)}});
    ASSERT_TRUE(quest->IsCompleted().Value());
    const std::int64_t coinsBefore = veloria::PlayerData::SoftMoney();
    quests->Collect(*quest);
    const std::int64_t paid = veloria::PlayerData::SoftMoney() - coinsBefore;
    EXPECT_GT(paid, 0);

    // Killed at once: the coins stay, and the quest waits at its second tier instead of being paid again.
    ASSERT_EQ(scenario::Play(playtest, "restart 5\nwait 3"), "");
    quests = Quests(playtest);
    ASSERT_NE(quests, nullptr);
    EXPECT_EQ(veloria::PlayerData::SoftMoney() - coinsBefore, paid);
    EXPECT_EQ(gemQuest(), nullptr) << "the collected quest waits its minute";
    auto* service = scenario::MainContainer(playtest)->TryResolve<veloria::DailyQuestsService>();
    ASSERT_NE(service, nullptr);
    ASSERT_EQ(service->FutureQuests().Count(), 1u);
    const veloria::DailyQuestBase* waiting = service->FutureQuests().Entries()[0].first;
    EXPECT_EQ(waiting->Id, "GainHard");
    EXPECT_EQ(waiting->TierIndex(), 1);
    EXPECT_EQ(waiting->CurrentValue().Value(), 0);
}

TEST(DailyScenario, ANewPlayersFirstQuestsAreDrawnWithTheListThatTeachesThem) {
    veloria::Playtest playtest(scenario::Options("daily-first"));
    ASSERT_EQ(scenario::Play(
                  playtest, std::string(scenario::kOpening) + "until Marker_MainArea/Box/Sticker 20\nwait 1"),
              "");
    EXPECT_TRUE(QuestIds(playtest).empty()) << "a new player has no daily quests yet";
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstFurnitureScript() + "wait 1"), "");
    ASSERT_TRUE(scenario::SkipToList(playtest, "TODOLIST_3"));
    // The first customers' experience, which lets the game save.
    veloria::EventsHolder<veloria::OnGetReward>::Invoke(
        {.Rewards = {veloria::RewardConfig(veloria::RewardType::Experience, std::nullopt, std::nullopt, 0, 6,
                                           std::nullopt, false)}});
    ASSERT_EQ(scenario::Play(playtest, "wait 1\naway 10"), "");
    const auto drawn = QuestIds(playtest);
    EXPECT_EQ(drawn.size(), 3u);
    ASSERT_EQ(scenario::Play(playtest, "restart 5\nwait 3"), "");
    EXPECT_EQ(QuestIds(playtest), drawn) << "they are the player's from now on";
}
