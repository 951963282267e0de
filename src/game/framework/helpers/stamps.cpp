/*
 * Converts between unix milliseconds and DateTime ticks, and derives day starts, expiry stamps and
 * remaining times from the clock passed in. A conversion scales by 10,000 and shifts by the epoch.
 * In it a stamp of 0 and the first moment of year 1 both stand for no date and map onto each
 * other, while plain stamp arithmetic treats 0 as an instant.
 */
#include "game/framework/helpers/stamps.h"

#include "engine/core/clock.h"
#include "game/framework/helpers/decimal_text.h"
#include "game/framework/helpers/saturating.h"

#include <fmt/format.h>

#include <cstdlib>

namespace veloria {
namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

std::int64_t TicksOfUnix(std::int64_t unixMilliseconds) {
    std::int64_t ticks = 0;
    // The product overflows for stamps beyond about 922 trillion milliseconds either way; the sign
    // then picks the end of the range.
    if (__builtin_mul_overflow(unixMilliseconds, DateTime::kTicksPerMillisecond, &ticks)) {
        return unixMilliseconds > 0 ? DateTime::kMaxTicks : DateTime::kMinTicks;
    }
    return SafeAddition(ticks, DateTime::kUnixEpochTicks);
}

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    // Division in C++ drops toward zero, which would put moments before 1970 a day late. For -1 ms
    // and a day's length the quotient is 0 with a remainder, so the result is -1, the day before.
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

std::int64_t UtcNowTicks(const engine::Clock& clock) { return TicksOfUnix(clock.UtcMilliseconds()); }

TimeSpan Milliseconds(std::int64_t milliseconds) {
    return TimeSpan(SafeAddition(0, milliseconds) * DateTime::kTicksPerMillisecond);
}

}  // namespace

DateTime UnixTimeToDateTime(std::int64_t unixMilliseconds) {
    if (unixMilliseconds == 0) return DateTime::Min();
    return DateTime::FromTicks(TicksOfUnix(unixMilliseconds), DateTimeKind::Utc);
}

std::int64_t ToUnixDate(const DateTime& date, TimeSpan localOffset) {
    // Tested before the offset is applied, since shifting the ticks would hide the marker.
    if (date.Ticks == DateTime::kMinTicks) return 0;
    std::int64_t utcTicks = date.Ticks;
    // An Unspecified date is read as local. With an offset of +02:00, 03:00 on 1970-01-01 is 01:00
    // UTC and gives 3,600,000.
    if (date.Kind != DateTimeKind::Utc) utcTicks = SafeAddition(utcTicks, -localOffset.count());
    return FloorDiv(utcTicks - DateTime::kUnixEpochTicks, DateTime::kTicksPerMillisecond);
}

DateTime UtcNow(const engine::Clock& clock) {
    return DateTime::FromTicks(UtcNowTicks(clock), DateTimeKind::Utc);
}

std::int64_t GetExpirationUnixDate(const engine::Clock& clock, TimeSpan span) {
    return SafeAddition(clock.UtcMilliseconds(),
                        std::chrono::duration_cast<std::chrono::milliseconds>(span).count());
}

TimeSpan GetTimeSpanUntilExpiration(const engine::Clock& clock, const DateTime& date) {
    // The kind is not consulted, so `date` has to hold UTC ticks.
    const TimeSpan left(SafeAddition(date.Ticks, -UtcNowTicks(clock)));
    // A date already past gives zero, never a negative span.
    return left > TimeSpan::zero() ? left : TimeSpan::zero();
}

TimeSpan GetTimeSpanUntilExpiration(const engine::Clock& clock, std::int64_t unixMilliseconds) {
    if (unixMilliseconds == 0) return TimeSpan::zero();
    return GetTimeSpanUntilExpiration(clock, UnixTimeToDateTime(unixMilliseconds));
}

std::string SecondsAgoFormatted(const engine::Clock& clock, std::int64_t ticks, int decimals) {
    // There are 10,000,000 ticks in a second, so a stamp 15,000,000 ticks old reads "1.5" with one
    // decimal; a stamp in the future gives a negative figure.
    const double seconds = static_cast<double>(UtcNowTicks(clock) - ticks) / 10'000'000.0;
    return FormatFixed(seconds, decimals);
}

DateTime StartOfTodayLocal(const engine::Clock& clock) {
    // The shift to local time has to come before the cut to whole days: at +02:00, 23:00 UTC is
    // already 01:00 of the next day, and that day's start is the answer.
    const std::int64_t localTicks = SafeAddition(UtcNowTicks(clock), clock.UtcOffsetMilliseconds() * 10'000);
    return DateTime::FromTicks(FloorDiv(localTicks, DateTime::kTicksPerDay) * DateTime::kTicksPerDay,
                               DateTimeKind::Local);
}

DateTime StartOfTodayUtc(const engine::Clock& clock) {
    return DateTime::FromTicks(FloorDiv(UtcNowTicks(clock), DateTime::kTicksPerDay) * DateTime::kTicksPerDay,
                               DateTimeKind::Utc);
}

std::int64_t StartOfTodayAsUnixLocal(const engine::Clock& clock) {
    return clock.LocalMidnightUtcMilliseconds();
}

std::int64_t StartOfTodayAsUnixUtc(const engine::Clock& clock) {
    return FloorDiv(clock.UtcMilliseconds(), kMillisecondsPerDay) * kMillisecondsPerDay;
}

TimeSpan TimeSpanBeforeTomorrowLocal(const engine::Clock& clock) {
    // Tomorrow is counted as 24 hours after the start of today.
    return Milliseconds(StartOfTodayAsUnixLocal(clock) + kMillisecondsPerDay - clock.UtcMilliseconds());
}

TimeSpan TimeSpanBeforeTomorrowUtc(const engine::Clock& clock) {
    return Milliseconds(StartOfTodayAsUnixUtc(clock) + kMillisecondsPerDay - clock.UtcMilliseconds());
}

std::string GetTimeZoneOrDefault(const engine::Clock& clock) {
    // The zone is given as its current offset, such as "+02:00", not as a name.
    return FormatOffsetIso8601(Milliseconds(clock.UtcOffsetMilliseconds()));
}

std::string FormatOffsetIso8601(TimeSpan offset) {
    const auto totalMinutes = std::chrono::duration_cast<std::chrono::minutes>(offset).count();
    // The sign is written once, apart from the digits: -210 minutes gives 3 and 30, so "-03:30".
    // Seconds were already dropped.
    const auto minutes = std::llabs(totalMinutes);
    return fmt::format("{}{:02}:{:02}", totalMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

// This form stops at the ends of the calendar range; the stamp form below stops only at the 64-bit
// limits.
DateTime AddTimeSpan(const DateTime& date, TimeSpan span) { return date + span; }

std::int64_t AddTimeSpan(std::int64_t unixMilliseconds, TimeSpan span) {
    // Here the stamp is a plain instant: 0 is 1970, not "no date".
    return SafeAddition(unixMilliseconds,
                        std::chrono::duration_cast<std::chrono::milliseconds>(span).count());
}

}  // namespace veloria
