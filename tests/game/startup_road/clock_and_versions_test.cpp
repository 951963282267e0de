// The game clock's offset and the comparison of version numbers.
#include "engine/core/clock.h"
#include "engine/core/process_state.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/steps/version_number.h"

#include <gtest/gtest.h>

using namespace veloria;

namespace {

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kStart = 1'800'000'000'000;

}  // namespace

// The offset is the whole start-up, not the part beyond the limit: 7 minutes give 7, while exactly
// 5 give 0.
TEST(GameClock, RunsAheadOnlyAfterAStartUpOfMoreThanFiveMinutesAndKeepsThatForTheProcess) {
    struct Case {
        std::int64_t startUp;
        std::int64_t offset;
    };
    for (const Case c : {Case{3 * kMinute, 0}, Case{5 * kMinute, 0}, Case{7 * kMinute, 7 * kMinute}}) {
        std::int64_t now = kStart;
        // The clock reads the local by reference, so adding to it moves time without waiting.
        engine::Clock clock([&now] { return now; });
        GameClock::Use(clock);
        now += c.startUp;
        GameClock::OnChainEnded(kStart, 0);
        EXPECT_EQ(GameClock::TimeDifference(), c.offset) << c.startUp;
        EXPECT_EQ(GameClock::DateTimeNow(), now + c.offset);
        EXPECT_EQ(GameClock::CreatedAtTime(), now) << "a save without a stamp takes the device's time";
        EXPECT_EQ(GameClock::TimeAtBegin(), kStart);

        now += 20 * kMinute;  // a reload's chain ends much later
        // This chain lasts only one minute; an offset worked out afresh from its start would fall
        // to 0.
        GameClock::OnChainEnded(now - kMinute, 123);
        EXPECT_EQ(GameClock::TimeDifference(), c.offset) << "fixed once per process";
        EXPECT_EQ(GameClock::TimeAtBegin(), kStart);
        EXPECT_EQ(GameClock::CreatedAtTime(), 123);
        // Clears the offset and begin time, so the next case can set its own.
        engine::ProcessState::ResetAll();
    }
}

// Parts compare as numbers, so 1.10.0 is above 1.9.5. A missing part ranks even below a zero, so
// 1.2 is less than 1.2.0. A trailing line break is tolerated.
TEST(VersionNumbers, CompareFromTheLeftWithAMissingPartRankingLowest) {
    struct Case {
        const char* app;
        const char* server;
        int order;
    };
    for (const Case c : {Case{"1.2", "1.2.0", -1}, Case{"1.10.0", "1.9.5", 1}, Case{"0.1.0", "0.1.0\n", 0},
                         Case{"2.0.0.1", "2.0.0", 1}, Case{"0.0.9", "0.1.0", -1}}) {
        const auto app = ParseVersion(c.app);
        const auto server = ParseVersion(c.server);
        ASSERT_TRUE(app && server) << c.app << " " << c.server;
        EXPECT_EQ(CompareVersions(*app, *server), c.order) << c.app << " vs " << c.server;
    }
    // Two to four unsigned numeric parts are accepted; 99999999999 is refused because it exceeds
    // 32 bits.
    for (const char* bad : {"", "1", "1.2.3.4.5", "1..2", "v1.2", "1.-2", "1.2 beta", "99999999999.1"})
        EXPECT_FALSE(ParseVersion(bad)) << bad;
}
