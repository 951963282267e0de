/*
 * Tests the timed campaign that shortens the spawn delay: starting, counting down, extending,
 * stopping, saving and restoring. The campaign is static, so the fixture lends it a clock and a
 * scheduler, then takes the scheduler back and resets the process state when a test ends. Two
 * kinds of time are kept apart: Seconds() moves the scheduler that drives the count-down, while
 * changing now moves the clock that saved expiry times are measured against. The last test covers
 * the text form of the time left.
 */
#include "game/boosts/campaigns/social_campaign.h"

#include "engine/core/clock.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/startup/driver/game_clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace veloria::testing {
namespace {

using namespace std::chrono_literals;

TimeSpan Span(std::chrono::milliseconds span) { return std::chrono::duration_cast<TimeSpan>(span); }

/// A campaign counting down on a scheduler the test steps a second at a time, on a device clock it moves.
class SocialCampaignTest : public ::testing::Test {
protected:
    SocialCampaignTest() {
        GameClock::Use(clock);
        SocialCampaign::UseScheduler(&scheduler);
        EventsHolder<OnSocialCompanyStarted>::Subscribe(owner, [this](const auto&) { ++started; });
        EventsHolder<OnSocialCompanyDone>::Subscribe(owner, [this](const auto&) { ++done; });
    }
    ~SocialCampaignTest() override {
        // The scheduler is a member and dies with the fixture, while the campaign is static and
        // lives on, so it has to let go of the pointer first.
        SocialCampaign::UseScheduler(nullptr);
        engine::ProcessState::ResetAll();
    }
    void Seconds(int count) {
        // In quarter-second frames, as the game steps its clock.
        for (int i = 0; i < count * 4; ++i) {
            time.Advance(engine::Seconds(0.25));
            scheduler.Update();
        }
    }

    // In milliseconds. It stands still unless a test changes it, so Seconds() leaves it as it was.
    std::int64_t now = 1'800'000'000'000;
    engine::Clock clock{[this] { return now; }};
    engine::Time time;
    engine::Scheduler scheduler{time};
    engine::Lifetime owner;
    int started = 0;
    int done = 0;
};

// The expected factors follow 1 / (1 + 0.2 * level): level 3 gives 1 / 1.6 = 0.625. Level 0 gets
// the factor of level 1.
TEST_F(SocialCampaignTest, EachLevelShortensTheSpawnDelayByItsOwnFactor) {
    const std::pair<int, double> cases[] = {{1, 0.8333}, {2, 0.7143}, {3, 0.625},
                                            {4, 0.5556}, {5, 0.5},    {0, 0.8333}};
    EXPECT_DOUBLE_EQ(SocialCampaign::GetMultiplier(), 1.0);
    for (const auto& [level, factor] : cases) {
        SocialCampaign::Deserialize({});
        ASSERT_TRUE(SocialCampaign::TryStartNewCompany({level, 10})) << level;
        EXPECT_NEAR(SocialCampaign::GetMultiplier(), factor, 1e-4) << level;
        // With no time left the boost must be gone at once, without a scheduler step.
        SocialCampaign::SetDurationForDebug(TimeSpan::zero());
        EXPECT_DOUBLE_EQ(SocialCampaign::GetMultiplier(), 1.0);
    }
}

TEST_F(SocialCampaignTest, CountsDownEverySecondAndEndsOnce) {
    std::vector<TimeSpan> ticks;
    SocialCampaign::AppendOnTick(owner, [&](const TimeSpan& left) { ticks.push_back(left); });
    ASSERT_TRUE(SocialCampaign::TryStartNewCompany({3, 1.0 / 20}));  // three seconds
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(SocialCampaign::TryStartNewCompany({5, 60})) << "a running campaign refuses a second one";
    EXPECT_EQ(SocialCampaign::CurrentData()->PercentType, 3);
    Seconds(5);
    // Ticks report 2 s, 1 s and 0 s left. The full three seconds are not reported, zero is, and
    // the two seconds stepped after the end add neither a tick nor a second done event.
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks.front(), Span(2s));
    EXPECT_EQ(ticks.back(), TimeSpan::zero());
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(SocialCampaign::CurrentData());
    EXPECT_TRUE(SocialCampaign::TryStartNewCompany({1, 1})) << "a finished campaign lets the next start";
}

TEST_F(SocialCampaignTest, ExtensionsDropTheSecondsUnderWayAndStopAtSixHours) {
    const struct {
        std::chrono::milliseconds left;
        std::chrono::minutes added;
        std::chrono::minutes expected;
    } cases[] = {{330min + 40s, 60min, 360min}, {100min + 30s, 120min, 220min}};
    // 330:40 plus 60 minutes is 390 once the seconds are dropped, then cut to the cap of 360.
    // 100:30 plus 120 is 220, which shows the dropped seconds without the cap.
    for (const auto& c : cases) {
        SocialCampaign::Deserialize({.ExpiresAt = now + c.left.count(), .BeganAt = 0, .PercentAmount = 2});
        ASSERT_TRUE(SocialCampaign::TryAppendTime(Span(c.added)));
        EXPECT_EQ(SocialCampaign::Duration(), Span(c.expected));
        EXPECT_EQ(SocialCampaign::CurrentData()->PercentType, 2);
    }
    // The campaign was restored and extended twice above. A count-down left over from either step
    // would take more than two seconds off here.
    Seconds(2);
    EXPECT_EQ(SocialCampaign::Duration(), Span(220min - 2s)) << "only the new count-down runs";
    SocialCampaign::Deserialize({});
    EXPECT_FALSE(SocialCampaign::TryAppendTime(Span(60min))) << "nothing to extend";
}

TEST_F(SocialCampaignTest, AStopSilencesTheListenersAndARestoreAfterItCanStartAgain) {
    int ticks = 0;
    SocialCampaign::AppendOnTick(owner, [&](const TimeSpan&) { ++ticks; });
    ASSERT_TRUE(SocialCampaign::TryStartNewCompany({1, 10}));
    SocialCampaign::ForceStop();
    Seconds(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_DOUBLE_EQ(SocialCampaign::GetMultiplier(), 1.0);
    // A save without a campaign must clear the time left too, or the next paid start would be refused.
    SocialCampaign::Deserialize({});
    EXPECT_EQ(SocialCampaign::Duration(), TimeSpan::zero());
    EXPECT_TRUE(SocialCampaign::TryStartNewCompany({1, 10}));
}

TEST_F(SocialCampaignTest, TheSaveKeepsTheTimeLeftOnTheGameClock) {
    const auto none = SocialCampaign::Serialize();
    EXPECT_EQ(none.ExpiresAt, 0);
    EXPECT_EQ(none.PercentAmount, 0);

    ASSERT_TRUE(SocialCampaign::TryStartNewCompany({4, 60}));
    Seconds(10);
    const auto saved = SocialCampaign::Serialize();
    EXPECT_EQ(saved.PercentAmount, 4);
    // Only the scheduler has moved, not now, so the expiry lies 59:50 ahead, which is 3,590,000
    // ms.
    EXPECT_EQ(saved.ExpiresAt, now + (60min - 10s) / 1ms);

    // Twenty minutes with the game closed.
    engine::ProcessState::ResetAll();
    GameClock::Use(clock);
    SocialCampaign::UseScheduler(&scheduler);
    // The reset has to end the old listeners: if they lived on beside these, started would read 2
    // after the restore.
    EventsHolder<OnSocialCompanyStarted>::Subscribe(owner, [this](const auto&) { ++started; });
    EventsHolder<OnSocialCompanyDone>::Subscribe(owner, [this](const auto&) { ++done; });
    now += (20min / 1ms);
    // The paid start was counted before; from here on only the event raised by the restore counts.
    started = 0;
    SocialCampaign::Deserialize(saved);
    EXPECT_EQ(SocialCampaign::Duration(), Span(40min - 10s));
    EXPECT_EQ(SocialCampaign::CurrentData()->PercentType, 4);
    EXPECT_NEAR(SocialCampaign::GetMultiplier(), 0.5556, 1e-4);
    EXPECT_EQ(started, 1);

    // Long enough for it to have ended while away.
    now += (2h / 1ms);
    // The clock is now 2:20:00 past the save, while the expiry was 59:50 past it, so this restore
    // must report the end and leave no campaign.
    SocialCampaign::Deserialize(saved);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(SocialCampaign::GetMultiplier(), 1.0);
    EXPECT_FALSE(SocialCampaign::CurrentData());
}

TEST(CampaignTime, ReadsHoursMinutesAndSeconds) {
    EXPECT_EQ(FormatCampaignTime(std::chrono::duration_cast<TimeSpan>(5h + 45min + 7s)), "05:45:07");
    EXPECT_EQ(FormatCampaignTime(TimeSpan::zero()), "00:00:00");
}

}  // namespace
}  // namespace veloria::testing
