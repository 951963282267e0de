// The daily-reward client over the embedded backend: the table from the database and the player's day from
// the rewards function, both behind the sign-in, and neither touched by a failed request.
#include "startup_world.h"

using namespace veloria;
using namespace veloria::testing;

namespace {

using DayType = DailyRewardData::DailyRewardType;

// Wraps the database's coroutines in plain calls: each helper starts a task on the scheduler and
// plays frames until it ends or the time limit passes.
class DailyRewardsTest : public StartupWorld {
protected:
    /// Loads the table; the answer, or none when the load never ended.
    std::optional<bool> LoadTable(double seconds = 20) {
        // Three outcomes are kept apart: true for a loaded table, false for a load that ended
        // without one, and empty for a load still running at the limit.
        std::optional<bool> loaded;
        auto load = [](RDBService& db, std::optional<bool>& out) -> engine::Task<> {
            out = co_await db.LoadRewardsData();
        };
        runtime.GetScheduler().Start(listener, load(*database, loaded));
        PlayUntil([&] { return loaded.has_value(); }, seconds);
        return loaded;
    }
    // Tells only whether the check ended, not what it found; the tests read that from
    // CurrentRewardInfo().
    bool CheckReward(double seconds = 20) {
        bool done = false;
        auto check = [](RDBService& db, bool& out) -> engine::Task<> {
            co_await db.CheckOnReward();
            out = true;
        };
        runtime.GetScheduler().Start(listener, check(*database, done));
        return PlayUntil([&] { return done; }, seconds);
    }
};

}  // namespace

TEST_F(DailyRewardsTest, NothingIsHandedOutBeforeTheSignIn) {
    Start();
    // Without a user the check still ends normally, but it leaves no reward info behind.
    ASSERT_TRUE(CheckReward());
    EXPECT_FALSE(database->CurrentRewardInfo());
    EXPECT_EQ(LoadTable(), std::optional<bool>(false)) << "the table is for signed-in players only";
    EXPECT_FALSE(database->CurrentRewards());
}

TEST_F(DailyRewardsTest, TheTableGetsADefaultFirstRowAndTheDayComesFromTheFunction) {
    Start();
    ASSERT_TRUE(SignIn());
    ASSERT_EQ(LoadTable(), std::optional<bool>(true));
    const auto& rows = *database->CurrentRewards();
    // The zero row in front makes a row's index match its day: row 1 is the first day and row 7
    // the seventh.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].Value, 0.0);
    EXPECT_EQ(rows[0].RewardsInARow, 0);
    EXPECT_EQ(rows[1].Type, DayType::Coins);
    EXPECT_TRUE(rows[1].HasFormula);
    EXPECT_EQ(rows[1].Value, 500.0);
    EXPECT_EQ(rows[4].Type, DayType::VIPOffer);
    EXPECT_FALSE(rows[4].AllowDouble);
    EXPECT_EQ(rows[7].Type, DayType::Gems);
    EXPECT_EQ(rows[7].RewardsInARow, 7);

    ASSERT_TRUE(CheckReward());
    const auto& info = database->CurrentRewardInfo();
    ASSERT_TRUE(info);
    // The bound rules out both a stamp left at 0 and one counted in seconds, which would be about
    // a thousand times smaller.
    EXPECT_GT(info->timestamp, 1'700'000'000'000);
    EXPECT_EQ(info->CurrentDailyRewardIndex, 0);
    EXPECT_FALSE(info->IsDailyRewardClaimed);
    ASSERT_TRUE(info->reward);
    EXPECT_EQ(info->reward->Type, DayType::Coins);
    // The row's 1 becomes 0, in step with CurrentDailyRewardIndex, which also starts at 0.
    EXPECT_EQ(info->reward->RewardsInARow, 0) << "the first day's row, lowered by one";
}

TEST_F(DailyRewardsTest, AnUnreachableBackendKeepsWhatWasLoaded) {
    Start();
    ASSERT_TRUE(SignIn());
    ASSERT_EQ(LoadTable(), std::optional<bool>(true));
    ASSERT_TRUE(CheckReward());
    ASSERT_TRUE(database->CurrentRewardInfo());
    // Copied out before the connection drops, so a later change to the stored info would show.
    const std::int64_t stamp = database->CurrentRewardInfo()->timestamp;

    platform->SetBackendConnected(false);
    // The load has to give up by itself within the longer limit. One that hung would return an
    // empty optional, which does not equal false.
    EXPECT_EQ(LoadTable(40), std::optional<bool>(false));
    ASSERT_TRUE(CheckReward(40));
    ASSERT_TRUE(database->CurrentRewards());
    EXPECT_EQ(database->CurrentRewards()->size(), 8u);
    ASSERT_TRUE(database->CurrentRewardInfo());
    EXPECT_EQ(database->CurrentRewardInfo()->timestamp, stamp);
    // Lowering the kept row again would turn 0 into -1.
    EXPECT_EQ(database->CurrentRewardInfo()->reward->RewardsInARow, 0)
        << "a failed check lowers nothing again";
}
