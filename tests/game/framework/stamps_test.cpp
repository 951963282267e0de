/*
 * Checks the conversion between Unix stamps in milliseconds and calendar dates, and the expiry and
 * day-boundary helpers built on it. Time comes from a clock fixed at kNow, with an optional local
 * offset, so results do not depend on when or where the tests run. A stamp of 0 means "no date" in
 * the conversions and equals DateTime::Min, which is why 1970 itself cannot be expressed there.
 */
#include "game/framework/helpers/stamps.h"
#include "engine/core/clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using namespace veloria;
using namespace std::chrono_literals;

// 2026-03-14 15:09:26.535 UTC.
constexpr std::int64_t kNow = 1'773'500'966'535;
constexpr std::int64_t kDayMs = 86'400'000;

// The instant is captured by value, so the clock returns the same time at each call. The offset in
// milliseconds affects only local results.
engine::Clock FixedClock(std::int64_t now, std::int64_t offsetMs = 0) {
    return engine::Clock([now] { return now; }, offsetMs);
}

}  // namespace

TEST(Stamps, RoundTripEveryRepresentableStamp) {
    const std::int64_t lastStamp = ToUnixDate(DateTime::Max());
    // The stamp of the smallest date. The loop starts one millisecond later because that date is
    // reserved for "no date" and would come back as 0.
    const std::int64_t firstStamp = -DateTime::kUnixEpochTicks / DateTime::kTicksPerMillisecond;
    EXPECT_EQ(lastStamp, 253'402'300'799'999);
    for (const std::int64_t stamp : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, kNow, lastStamp,
                                     firstStamp + 1, std::int64_t{-62'000'000'000'000}}) {
        EXPECT_EQ(ToUnixDate(UnixTimeToDateTime(stamp)), stamp) << stamp;
    }
    EXPECT_EQ(ToUnixDate(UnixTimeToDateTime(firstStamp)), 0);  // the smallest date itself reads as no date
    EXPECT_EQ(UnixTimeToDateTime(0), DateTime::Min());
    EXPECT_EQ(ToUnixDate(DateTime::Min()), 0);
}

TEST(Stamps, StampsOutsideTheCalendarAreClampedNotFatal) {
    // A damaged save may hold any number; loading it must not stop the start-up.
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(UnixTimeToDateTime(max).Ticks, DateTime::kMaxTicks);
    // One millisecond after the last valid stamp, so it is the first one to be clamped.
    EXPECT_EQ(UnixTimeToDateTime(253'402'300'800'000).Ticks, DateTime::kMaxTicks);
    EXPECT_EQ(UnixTimeToDateTime(std::numeric_limits<std::int64_t>::min()).Ticks, DateTime::kMinTicks);
    EXPECT_EQ(UnixTimeToDateTime(-63'000'000'000'000).Ticks, DateTime::kMinTicks);
    EXPECT_EQ((DateTime::Max() + 24h).Ticks, DateTime::kMaxTicks);
}

// The ticks are local wall time, so the offset is subtracted to reach UTC: two hours ahead gives a
// stamp 7'200'000 lower, and 90 minutes behind gives one 5'400'000 higher. An unspecified kind is
// treated as local.
TEST(Stamps, LocalDatesAreReadWithTheOffset) {
    const DateTime local{UnixTimeToDateTime(kNow).Ticks, DateTimeKind::Local};
    EXPECT_EQ(ToUnixDate(local, 2h), kNow - 2 * 3'600'000);
    const DateTime unspecified{UnixTimeToDateTime(kNow).Ticks, DateTimeKind::Unspecified};
    EXPECT_EQ(ToUnixDate(unspecified, -90min), kNow + 90 * 60'000);
}

TEST(Stamps, ExpiryAgainstTheGameClock) {
    const auto clock = FixedClock(kNow);
    EXPECT_EQ(GetExpirationUnixDate(clock, 90s), kNow + 90'000);
    EXPECT_EQ(GetTimeSpanUntilExpiration(clock, kNow + 5'000), 5s);
    // Time left never goes below zero, and the "no date" stamp counts as already expired.
    EXPECT_EQ(GetTimeSpanUntilExpiration(clock, kNow - 5'000), TimeSpan::zero());
    EXPECT_EQ(GetTimeSpanUntilExpiration(clock, std::int64_t{0}), TimeSpan::zero());
    EXPECT_EQ(GetTimeSpanUntilExpiration(clock, UnixTimeToDateTime(kNow + 1)), 1ms);
    EXPECT_EQ(SecondsAgoFormatted(clock, UnixTimeToDateTime(kNow - 1'250).Ticks, 2), "1.25");
    EXPECT_EQ(AddTimeSpan(0, 1s), 1'000);  // a plain instant here: 0 is 1970
    EXPECT_EQ(ToUnixDate(AddTimeSpan(UnixTimeToDateTime(kNow), 1h)), kNow + 3'600'000);
}

TEST(Stamps, DayBoundaries) {
    // Whole-number division drops the time of day, leaving 00:00 UTC.
    const std::int64_t utcMidnight = kNow / kDayMs * kDayMs;
    const std::int64_t offset = 10 * 3'600'000;  // 01:09 the next day at +10:00
    const auto clock = FixedClock(kNow, offset);
    EXPECT_EQ(StartOfTodayAsUnixUtc(clock), utcMidnight);
    // The local day has already changed, so its midnight is the next UTC midnight less ten hours:
    // 14:00 UTC on the 14th.
    EXPECT_EQ(StartOfTodayAsUnixLocal(clock), utcMidnight + kDayMs - offset);
    EXPECT_EQ(ToUnixDate(StartOfTodayUtc(clock)), utcMidnight);
    // StartOfTodayLocal returns wall time, so the same offset must be given to turn it into a
    // stamp.
    EXPECT_EQ(ToUnixDate(StartOfTodayLocal(clock), 10h), utcMidnight + kDayMs - offset);
    EXPECT_EQ(TimeSpanBeforeTomorrowUtc(clock), std::chrono::milliseconds(utcMidnight + kDayMs - kNow));
    // The next local midnight is 38 hours after the UTC one; less 15:09:26.535 that leaves
    // 22:50:33.465.
    EXPECT_EQ(TimeSpanBeforeTomorrowLocal(clock),
              std::chrono::milliseconds(utcMidnight + 2 * kDayMs - offset - kNow));
}

TEST(Stamps, TimeZoneTexts) {
    EXPECT_EQ(FormatOffsetIso8601(TimeSpan::zero()), "+00:00");
    // The sign is written once for the whole offset, and hours and minutes follow without one.
    EXPECT_EQ(FormatOffsetIso8601(-(3h + 30min)), "-03:30");
    EXPECT_EQ(FormatOffsetIso8601(5h + 45min), "+05:45");
    EXPECT_EQ(GetTimeZoneOrDefault(FixedClock(kNow, -9 * 3'600'000)), "-09:00");
}
