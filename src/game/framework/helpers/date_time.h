#pragma once

#include "game/framework/helpers/time_span.h"

#include <cstdint>

namespace veloria {

/// Whether a date is in UTC, in local time, or not said (read as local time).
enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

/// A date and time as 100 ns ticks from 0001-01-01 00:00, the form in which older saves store dates. Every
/// value lies between the first moment of year 1 and the last of year 9999.
struct DateTime {
    static constexpr std::int64_t kMinTicks = 0;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    /// 1970-01-01 00:00, where unix stamps count from.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerDay = 864'000'000'000;

    std::int64_t Ticks = kMinTicks;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    [[nodiscard]] static constexpr DateTime Min() { return {}; }
    [[nodiscard]] static constexpr DateTime Max() { return {kMaxTicks, DateTimeKind::Unspecified}; }
    /// A date `ticks` from year 1, clamped to the representable range.
    [[nodiscard]] static constexpr DateTime FromTicks(std::int64_t ticks, DateTimeKind kind) {
        return {ticks < kMinTicks ? kMinTicks : ticks > kMaxTicks ? kMaxTicks : ticks, kind};
    }

    /// The date moved by `span`, clamped to the range.
    [[nodiscard]] DateTime operator+(TimeSpan span) const;
    [[nodiscard]] TimeSpan operator-(const DateTime& other) const { return TimeSpan(Ticks - other.Ticks); }
    bool operator==(const DateTime&) const = default;
};

}  // namespace veloria
