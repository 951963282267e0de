// Gems on the floor of the real game: from level 4 they appear on free points of the open hall, a tap takes
// one once and flies it to the counter, and the gems left lying survive a restart.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/boosts/gems/gem_spawner.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/player/player_data.h"
#include "level_up_script.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace {

veloria::GemSpawner* Spawner(veloria::Playtest& playtest) {
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        if (auto* spawner = scene->FindComponent<veloria::GemSpawner>()) return spawner;
    return nullptr;
}

}  // namespace

TEST(FloorGemsScenario, GemsComeAtLevelFourAreTakenOnceAndSurviveARestart) {
    veloria::Playtest playtest(scenario::Options("floor-gems"));
    const std::string build = scenario::FirstSalonScript();
    ASSERT_EQ(scenario::Play(playtest, build + "wait 40\nshot gems_none.png"), "");
    auto* spawner = Spawner(playtest);
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->SpawnedCount(), 0u) << "no gems before level 4";

    // Experience stands in for the customers' pay up to level 4.
    veloria::EventsHolder<veloria::OnGetReward>::Invoke(
        {.Rewards = {veloria::RewardConfig(veloria::RewardType::Experience, std::nullopt, std::nullopt, 0, 42,
                                           std::nullopt, false)}});
    ASSERT_GE(veloria::PlayerData::CurrentLevel(), 4);
    ASSERT_EQ(scenario::Play(playtest, "wait 70\nshot gems_floor.png"), "");
    const std::size_t placed = spawner->SpawnedCount();
    EXPECT_GT(placed, 0u);
    EXPECT_LE(placed, 10u);

    // The levels the experience reached are rewarded first.
    ASSERT_EQ(scenario::TakeLevelRewards(playtest), "");
    const std::int32_t gems = veloria::PlayerData::HardMoney();
    ASSERT_EQ(
        scenario::Play(
            playtest, "tap GemPoint_MainArea_2/GemLoot/Box/GemButton\nwait 0.1\nshot gems_taken.png\nwait 2"),
        "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 1);
    EXPECT_EQ(spawner->SpawnedCount(), placed - 1);
    EXPECT_EQ(spawner->CollectedGems(), 1);

    // Taking a gem saved the game: the gems still lying are where they were after a restart.
    ASSERT_EQ(scenario::Play(playtest, "restart 60\nwait 8"), "");
    spawner = Spawner(playtest);
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->SpawnedCount(), placed - 1);
    EXPECT_EQ(spawner->CollectedGems(), 1);
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 1);
}
