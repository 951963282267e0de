/*
 * Checks the static text and share helpers of the construction views, with no view object or scene
 * behind them.
 */
#include "game/salon/construction/ui/construction_buy_view.h"
#include "game/salon/construction/ui/construction_time_slider.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using veloria::ConstructionBuyView;
using veloria::ConstructionTimeSlider;

// Keys other than these two come back unchanged, so an unexpected key shows up in the compared
// text.
std::string English(std::string_view key) {
    if (key == "BUILD") return "Build";
    if (key == "FREE") return "Free";
    return std::string(key);
}

TEST(ConstructionUiTest, ThePriceReadsBuildAndTheCostOrALowerCaseFreeBeforeTheCoin) {
    // The translator returns "Free" with a capital, so the lower case comes from CostText itself.
    // A negative cost reads as free too.
    EXPECT_EQ(ConstructionBuyView::CostText(0, English), "Build free <sprite=1>");
    EXPECT_EQ(ConstructionBuyView::CostText(-5, English), "Build free <sprite=1>");
    EXPECT_EQ(ConstructionBuyView::CostText(120, English), "Build 120 <sprite=1>");
    EXPECT_EQ(ConstructionBuyView::CostText(120, English, "#F5475C"),
              "<color=#F5475C>Build 120</color> <sprite=1>")
        << "an alert colours the words, never the coin";
}

TEST(ConstructionUiTest, TheTimerBarShowsAtLeastASliverAndIsFullWhenTheTimeIsUp) {
    struct Case {
        int left, total;
        float share;
    };
    // The share is (total - left) / total, never below 0.07: 9 of 10 gives 0.1, while 10 of 10
    // would give 0 and is raised. No time left, or a total of 0, counts as full.
    for (const Case c : {Case{10, 10, 0.07f}, Case{9, 10, 0.1f}, Case{5, 10, 0.5f}, Case{0, 10, 1.0f},
                         Case{-1, 10, 1.0f}, Case{3, 0, 1.0f}}) {
        EXPECT_NEAR(ConstructionTimeSlider::ElapsedShare(c.left, c.total), c.share, 1e-5f)
            << c.left << " of " << c.total;
    }
}

}  // namespace
