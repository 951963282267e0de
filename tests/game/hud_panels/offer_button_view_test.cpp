// The plain offer button writes its countdown in days and hours above a day, with hours below it, else in
// minutes and seconds.
#include "game/hud/panels/offer_hud_button.h"

#include <gtest/gtest.h>

#include <chrono>

namespace veloria {
namespace {

TEST(OfferButtonView, TheCountdownNamesDaysAboveADayAndClockTimesBelow) {
    using namespace std::chrono;
    const struct {
        TimeSpan left;
        const char* shown;
    } cases[] = {
        {duration_cast<TimeSpan>(days(1) + hours(3) + minutes(20)), "1d 3h"},
        {duration_cast<TimeSpan>(hours(25)), "1d 1h"},
        {duration_cast<TimeSpan>(hours(1) + minutes(30)), "01:30:00"},
        {duration_cast<TimeSpan>(minutes(45)), "45:00"},
        // A whole hour or day is written in that unit, not as a clock run down to zero.
        {duration_cast<TimeSpan>(hours(1)), "01:00:00"},
        {duration_cast<TimeSpan>(hours(24)), "1d 0h"},
        {duration_cast<TimeSpan>(seconds(59)), "00:59"},
        {TimeSpan::zero(), "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(OfferButtonView::FormatTime(c.left), c.shown) << c.shown;
}

}  // namespace
}  // namespace veloria
