/*
 * Turns time spans into countdown and clock texts. Both forms split the span into whole days,
 * hours, minutes and seconds first, then choose a format by the largest part that counts. The
 * countdown can carry an inline icon in front, written as rich-text tags.
 */
#include "game/framework/helpers/time_texts.h"

#include "game/framework/helpers/saturating.h"
#include "game/framework/localization/localize.h"

#include <fmt/format.h>

#include <cstdlib>

namespace veloria {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;

/// The parts of a span as a clock shows them; each carries the span's sign.
struct Parts {
    std::int64_t days, hours, minutes, seconds;
    explicit Parts(TimeSpan span) {
        // Division drops the part below a second and rounds towards zero. 93,784 seconds give 1
        // day, 2 hours, 3 minutes and 4 seconds.
        const std::int64_t totalSeconds = span.count() / kTicksPerSecond;
        days = totalSeconds / 86'400;
        hours = totalSeconds / 3'600 % 24;
        minutes = totalSeconds / 60 % 60;
        seconds = totalSeconds % 60;
    }
};

std::string IconPrefix(const TimeIcon& icon) {
    // A larger icon is moved down and a smaller one up, one unit for every 10 percent: 120 gives
    // -2, 80 gives 2.
    const int verticalOffset = -RoundToInt<int>((icon.sizePercent - 100) / 10.0);
    return fmt::format("<size={}%><voffset={}><sprite={}></voffset></size>{}", icon.sizePercent,
                       verticalOffset, icon.spriteIndex, icon.spaceAfter ? " " : "");
}

}  // namespace

std::string TimeSpanToFormattedTime(TimeSpan span, TimeIcon icon) {
    const Parts parts(span);
    std::string text;
    if (parts.days > 0) {
        text =
            fmt::format("{}{} {}{}", parts.days, Localize("DAY_SHORT"), parts.hours, Localize("HOUR_SHORT"));
    } else if (parts.hours > 0) {
        text = fmt::format("{}{} {}{}", parts.hours, Localize("HOUR_SHORT"), parts.minutes,
                           Localize("MINUTE_SHORT"));
    } else if (parts.minutes > 0 || parts.seconds > 0) {
        text = fmt::format("{:02}:{:02}", parts.minutes, parts.seconds);
    }
    // The icon is put in front even when the span left the text empty.
    return icon.show ? IconPrefix(icon) + text : text;
}

std::string SecondsToFormattedTime(int seconds, TimeIcon icon) {
    return TimeSpanToFormattedTime(std::chrono::seconds(seconds), icon);
}

std::string GetSimpleTimerString(TimeSpan span) {
    const Parts parts(span);
    // Unlike `parts.hours`, this is not cut at 24, since the clock text has no place for days.
    const std::int64_t totalHours = span.count() / (kTicksPerSecond * 3'600);
    if (totalHours < 1)
        return fmt::format("{:02}:{:02}", std::llabs(parts.minutes), std::llabs(parts.seconds));
    return fmt::format("{:02}:{:02}:{:02}", totalHours, parts.minutes, parts.seconds);
}

}  // namespace veloria
