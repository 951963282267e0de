#pragma once

#include "game/framework/helpers/time_span.h"

#include <string>

namespace veloria {

/// How a countdown's inline clock icon is drawn in front of its text.
struct TimeIcon {
    bool show = false;
    int spriteIndex = 2;
    int sizePercent = 100;
    bool spaceAfter = false;
};

/// A countdown for the player: "1d 4h" from a day on, "3h 12m" from an hour on, then "05:09", and nothing
/// for a span that is zero or negative. The unit words are localized at each call.
[[nodiscard]] std::string TimeSpanToFormattedTime(TimeSpan span, TimeIcon icon = {});
[[nodiscard]] std::string SecondsToFormattedTime(int seconds, TimeIcon icon = {});

/// A clock text: "mm:ss" below an hour, else the total hours, "hh:mm:ss" (26 hours read 26:00:00). A negative
/// span below an hour shows its minutes and seconds without a sign.
[[nodiscard]] std::string GetSimpleTimerString(TimeSpan span);

}  // namespace veloria
