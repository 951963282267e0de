// The HUD over the salon, played as a player would, on the real wallet and the real input path.
#include "app/playtest/playtest.h"
#include "app/scenarios/scenario.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using scenario::Play;

// Returns the text of the first item whose path ends with the given one, so a short name can match
// at any depth. The fallback text tells a missing item from one that is shown with empty text.
std::string TextOf(veloria::Playtest& playtest, std::string_view path) {
    for (const auto& item : playtest.Screen()) {
        if (item.path.ends_with(path)) return item.text;
    }
    return "(not on screen)";
}

class HudGalleryScenario : public ::testing::Test {
protected:
    // Play returns an empty string when the script succeeds, so a failure here prints its message.
    HudGalleryScenario() { EXPECT_EQ(Play(playtest, "wait 0.5\ntap \"HUD\"\nwait 1"), ""); }
    // Declared before the playtest and so initialised first, which makes errors logged while the
    // gallery starts count as well.
    std::size_t errorsBefore = engine::log::ErrorCount();
    veloria::Playtest playtest{scenario::GalleryOptions("hud-gallery")};
};

TEST_F(HudGalleryScenario, OpensWithoutAContentError) {
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore)
        << "a sprite, text, skeleton or element that does not exist";
    EXPECT_EQ(TextOf(playtest, "Level"), "1");
}

TEST_F(HudGalleryScenario, GrantsShowOnTheCountersAtOnceAndFly) {
    // No wait follows the taps, so the counters must be right while the icons are still flying.
    ASSERT_EQ(Play(playtest, "tap AddCoins\ntap AddGems\ntap AddExp"), "");
    EXPECT_EQ(TextOf(playtest, "CoinsText"), "1.25K");
    EXPECT_EQ(TextOf(playtest, "GemsText"), "15");
    EXPECT_EQ(TextOf(playtest, "ExperienceText"), "7/20");
    EXPECT_EQ(TextOf(playtest, "Level"), "2");
    EXPECT_NE(TextOf(playtest, "CurrencyAnimation1/Icon"), "(not on screen)") << "the icons are on their way";
    ASSERT_EQ(Play(playtest, "wait 2"), "");
    EXPECT_EQ(TextOf(playtest, "CurrencyAnimation1/Icon"), "(not on screen)") << "and they have all arrived";
}

TEST_F(HudGalleryScenario, TheAdvertButtonPaysAndTheSwitchSpendsATicket) {
    ASSERT_EQ(Play(playtest, "tap Watch\nwait 0.2"), "");
    EXPECT_EQ(TextOf(playtest, "GemsText"), "50");
    // The second payout of 50 goes through the switch and brings the gems to 100. Each test has
    // its own playtest, so grants from other tests do not add to this.
    ASSERT_EQ(Play(playtest, "tap TicketsSwitch\nwait 0.3\ntap Watch\nwait 0.2"), "");
    EXPECT_EQ(TextOf(playtest, "GemsText"), "100");
    EXPECT_EQ(TextOf(playtest, "TicketsText"), "2");
}

TEST_F(HudGalleryScenario, AFailedPurchaseIsExplained) {
    ASSERT_EQ(Play(playtest, "tap Spend\nwait 0.5"), "");
    EXPECT_NE(TextOf(playtest, "messageText"), "(not on screen)");
    ASSERT_EQ(Play(playtest, "tap confirmButton\nwait 0.5"), "");
    EXPECT_EQ(TextOf(playtest, "messageText"), "(not on screen)");
}

}  // namespace
