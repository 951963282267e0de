/*
 * Moves a date by a span, keeping its kind and saturating before the range clamp.
 */
#include "game/framework/helpers/date_time.h"

#include "game/framework/helpers/saturating.h"

namespace veloria {

DateTime DateTime::operator+(TimeSpan span) const {
    return FromTicks(SafeAddition(Ticks, span.count()), Kind);
}

}  // namespace veloria
