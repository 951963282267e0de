/*
 * Checks how gems appear on the floor, are collected and survive a save. The fixture sets up a
 * player and a fixed clock, and records grant and collection events in one list so their order can
 * be compared. A test builds a floor, starts its spawner with Deserialize, from a save or from
 * null for a new game, and then reads the placed gems and the spawner's counters.
 */
#include "../framework_windows/windows_fixture.h"
#include "engine/core/clock.h"
#include "game/boosts/gems/gem_loot.h"
#include "game/boosts/gems/gem_spawn_area.h"
#include "game/boosts/gems/gem_spawner.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/entitlements/bills_data.h"
#include "game/startup/player/player_data.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kFloor = R"(<Node name="Floor">
  <GemSpawner camera="" gemsPool="GemsPool" manyGemsPool="ManyGemsPool"/>
  <Node id="GemsPool" name="GemsPool"><LootPool loot="salon/gem_loot" size="2"/></Node>
  <Node id="ManyGemsPool" name="ManyGemsPool"><LootPool loot="salon/many_gem_loot" size="1"/></Node>
  <Node name="Hall"><GemSpawnArea/>
    <Node name="A" position="1,0"><GemSpawnPoint pointId="a"/></Node>
    <Node name="B" position="3,0"><GemSpawnPoint pointId="b"/></Node>
    <Node name="C" position="5,0"><GemSpawnPoint pointId="c"/></Node>
  </Node>
</Node>)";

/// A floor of three spawn points in one open area, over a player at level 4 and a clock the test holds.
class FloorGemsTest : public veloria::testing::WindowsTest {
protected:
    // The clock reads now on each call, so a test could move time by assigning to it. Play
    // advances frames but leaves now as it is.
    FloorGemsTest() : clock([this] { return now; }) {
        veloria::GameClock::Use(clock);
        player.Inject(bills, levels, {}, {});
        player.Initialize();
        // 42 experience has passed four of the limits, 5, 13, 25 and 41, but not 61, which puts
        // the player at level 4. The grant travels as an event, so the player is initialised
        // first.
        Grant(veloria::RewardType::Experience, 42);
        veloria::EventsHolder<veloria::OnGetReward>::Subscribe(
            listener, [this](const veloria::OnGetReward& grant) {
                // Hard currency is the reward a gem gives; grants of other kinds stay out of the
                // list.
                if (grant.Rewards[0].GetRewardType() == veloria::RewardType::Hard)
                    events.push_back("granted");
            });
        veloria::EventsHolder<veloria::OnGemLootCollected>::Subscribe(
            listener, [this](const veloria::OnGemLootCollected&) { events.push_back("collected"); });
    }
    static void Grant(veloria::RewardType type, double amount) {
        veloria::EventsHolder<veloria::OnGetReward>::Invoke(
            {.Rewards = {
                 veloria::RewardConfig(type, std::nullopt, std::nullopt, 0, amount, std::nullopt, false)}});
    }
    // Each call adds another floor to the scene and leaves earlier ones standing.
    veloria::GemSpawner& Floor() {
        auto& built = BuildMarkup(kFloor);
        return *built.GetComponent<veloria::GemSpawner>();
    }
    // Searches the whole scene and skips gems that are not placed, such as those waiting in a
    // pool.
    std::vector<veloria::GemLoot*> Gems() {
        std::vector<veloria::GemLoot*> placed;
        for (auto* gem : scene().FindComponents<veloria::GemLoot>())
            if (gem->IsPlaced()) placed.push_back(gem);
        return placed;
    }

    std::int64_t now = 1'800'000'000'000;
    engine::Clock clock;
    engine::Lifetime listener;
    veloria::LevelsHandler levels{{5, 13, 25, 41, 61}};
    veloria::BillsData bills;
    veloria::PlayerData player;
    std::vector<std::string> events;
};

TEST_F(FloorGemsTest, ANewGameFillsTheFreePointsAndAGemIsTakenOnceAndGrantedFirst) {
    auto& spawner = Floor();
    // Null means there is no save, so a new period starts with its waiting time.
    spawner.Deserialize(nullptr);
    Play(24);
    EXPECT_TRUE(Gems().empty()) << "the first batch waits 25 s";
    // One every 3 s on a free point; the fourth finds none and the period's other gems are given up.
    Play(16);
    // 24 s and 16 s make 40 s. The wait of 25 s and four steps of 3 s come to 37 s, so the fourth
    // attempt has been made by now and found all three points taken.
    ASSERT_EQ(Gems().size(), 3u);
    EXPECT_EQ(spawner.AvailableGems(), 0) << "no free point for the rest of the period";

    const std::int32_t before = veloria::PlayerData::HardMoney();
    veloria::GemLoot* gem = Gems().front();
    gem->Collect();
    // The second call must change nothing: the money grows by 1 and each event is recorded once.
    gem->Collect();
    EXPECT_EQ(veloria::PlayerData::HardMoney(), before + 1);
    // The reward is granted before the collection is announced, so whoever hears of the collection
    // finds the money already added.
    EXPECT_EQ(events, (std::vector<std::string>{"granted", "collected"}));
    EXPECT_EQ(spawner.CollectedGems(), 1);

    const auto saved = spawner.Serialize();
    EXPECT_EQ(saved.Gems.size(), 2u) << "a collected gem is no longer saved";
    EXPECT_EQ(saved.CollectedGems, 1);
    EXPECT_GT(saved.GemsTimerExpiresAt, now);
    for (const auto& loot : saved.Gems) EXPECT_EQ(loot.GemId, "Gem");
}

TEST_F(FloorGemsTest, ASaveBringsTheGemsBackToTheirPointsAndAnEndedPeriodStartsAnew) {
    veloria::SerializedGemSpawner saved;
    // Just the first entry can be restored: the second names a point the floor lacks, the third a
    // kind of gem that does not exist.
    saved.Gems = {{"Gem", "b", 0}, {"Gem", "gone", 0}, {"Nothing", "a", 0}};
    saved.CollectedGems = 3;
    saved.GemsTimerExpiresAt = now + 60'000;
    auto& spawner = Floor();
    spawner.Deserialize(&saved);
    ASSERT_EQ(Gems().size(), 1u) << "unknown points and kinds are skipped";
    EXPECT_EQ(Gems().front()->SpawnId(), "b");
    // A period has 10 gems; 3 were collected and 1 lies on the floor, so 6 are left.
    EXPECT_EQ(spawner.AvailableGems(), 10 - 3 - 1);

    // An expiry in the past resets the period at once: the restored gems go and a new batch follows.
    saved.GemsTimerExpiresAt = now - 1;
    auto& again = Floor();
    again.Deserialize(&saved);
    // The 3 collected gems of the save belong to the ended period, so the count returns to 0 and
    // all 10 are available. The first floor still stands, which is why the counters are checked
    // here and not Gems().
    EXPECT_EQ(again.CollectedGems(), 0);
    EXPECT_EQ(again.AvailableGems(), 10);
}

}  // namespace
