#pragma once

#include "game/framework/helpers/date_time.h"
#include "game/framework/helpers/time_span.h"

#include <cstdint>
#include <string>

namespace engine {
class Clock;
}  // namespace engine

namespace veloria {

// Conversions between dates and unix stamps in milliseconds, and the day boundaries that daily features use.
// The stamp 0 stands for no date: it converts to the smallest date, and the smallest date to 0. "Now" always
// comes from the game's clock.

/// The UTC date of a unix stamp in milliseconds; 0 gives the smallest date. A stamp beyond the years 1 to
/// 9999 (a damaged save) gives the nearest end of that range instead of failing.
[[nodiscard]] DateTime UnixTimeToDateTime(std::int64_t unixMilliseconds);
/// The unix stamp of a date; the smallest date gives 0. A date not marked UTC is read as local time, offset
/// from UTC by `localOffset`.
[[nodiscard]] std::int64_t ToUnixDate(const DateTime& date, TimeSpan localOffset = {});

[[nodiscard]] DateTime UtcNow(const engine::Clock& clock);
/// The stamp of now plus `span`.
[[nodiscard]] std::int64_t GetExpirationUnixDate(const engine::Clock& clock, TimeSpan span);
/// The time from now to `date` or to a stamp; zero when it is not in the future, and for the stamp 0.
[[nodiscard]] TimeSpan GetTimeSpanUntilExpiration(const engine::Clock& clock, const DateTime& date);
[[nodiscard]] TimeSpan GetTimeSpanUntilExpiration(const engine::Clock& clock, std::int64_t unixMilliseconds);
/// The seconds from a tick count (100 ns from year 1, UTC) to now, with `decimals` decimals.
[[nodiscard]] std::string SecondsAgoFormatted(const engine::Clock& clock, std::int64_t ticks, int decimals);

[[nodiscard]] DateTime StartOfTodayLocal(const engine::Clock& clock);
[[nodiscard]] DateTime StartOfTodayUtc(const engine::Clock& clock);
[[nodiscard]] std::int64_t StartOfTodayAsUnixLocal(const engine::Clock& clock);
[[nodiscard]] std::int64_t StartOfTodayAsUnixUtc(const engine::Clock& clock);
[[nodiscard]] TimeSpan TimeSpanBeforeTomorrowLocal(const engine::Clock& clock);
[[nodiscard]] TimeSpan TimeSpanBeforeTomorrowUtc(const engine::Clock& clock);

/// The device's offset from UTC as "+hh:mm" (the save records it).
[[nodiscard]] std::string GetTimeZoneOrDefault(const engine::Clock& clock);
/// An offset as "+hh:mm" or "-hh:mm"; zero gives "+00:00".
[[nodiscard]] std::string FormatOffsetIso8601(TimeSpan offset);

/// A date moved by a span, and a unix stamp moved by a span.
[[nodiscard]] DateTime AddTimeSpan(const DateTime& date, TimeSpan span);
[[nodiscard]] std::int64_t AddTimeSpan(std::int64_t unixMilliseconds, TimeSpan span);

}  // namespace veloria
