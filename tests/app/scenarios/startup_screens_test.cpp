// The start-up's screens reached from the gallery and used as a player would.
#include "app/playtest/playtest.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using scenario::Play;

// Compares the whole text, not a part of it, and skips clipped items. An item covered by another
// still counts as shown, so a check that something lies on top needs `CanTap`.
bool Shows(veloria::Playtest& playtest, std::string_view text) {
    for (const auto& item : playtest.Screen()) {
        if (item.text == text && !item.clipped) return true;
    }
    return false;
}

/// A button with this caption that a tap would reach now.
bool CanTap(veloria::Playtest& playtest, std::string_view text) {
    for (const auto& item : playtest.Screen()) {
        // All conditions must hold for the same item: a covered or disabled button does not end
        // the search, because another with the same caption may still be reachable.
        if (item.text == text && item.tappable && !item.covered && !item.disabled) return true;
    }
    return false;
}

}  // namespace

TEST(StartupScreensScenario, TheLoadingScreenFillsFailsWithAContactButtonAndCloses) {
    veloria::Playtest playtest(scenario::GalleryOptions("startup_loading"));
    ASSERT_EQ(Play(playtest, "wait 0.5\ntap \"Loading\"\nwait 0.5"), "");
    EXPECT_FALSE(Shows(playtest, "Contact us")) << "no contact button before a failure";
    // The gallery's own button stands in for everything under the overlay: it must be out of reach
    // now and tappable again at the end.
    EXPECT_FALSE(CanTap(playtest, "Open window")) << "the overlay covers the screen";
    EXPECT_EQ(Play(playtest, "until \"Contact us\" 8"), "");
    EXPECT_TRUE(CanTap(playtest, "Contact us"));
    // Nothing is tapped during this wait, so the overlay has to close by itself, even though the
    // contact button is showing.
    EXPECT_EQ(Play(playtest, "wait 6"), "");
    EXPECT_FALSE(Shows(playtest, "Contact us")) << "the overlay closes once its condition holds";
    EXPECT_TRUE(CanTap(playtest, "Open window"));
}

TEST(StartupScreensScenario, TheFirstRunChoiceClosesOnlyThroughContinue) {
    veloria::Playtest playtest(scenario::GalleryOptions("startup_choice"));
    ASSERT_EQ(Play(playtest, "wait 0.5\ntap \"First run\"\nuntil \"Choose your look\""), "");
    EXPECT_TRUE(Shows(playtest, "Santa Monica"));
    // Continue is tapped after the choice of Malibu, so the window must still be open once a look
    // is picked.
    EXPECT_EQ(Play(playtest, "tap \"Malibu\"\nwait 0.4\ntap \"Continue\"\nwait 0.6"), "");
    EXPECT_FALSE(Shows(playtest, "Choose your look"));
    EXPECT_TRUE(CanTap(playtest, "Open window"));
}

TEST(StartupScreensScenario, PrivacyAndAccountPanelsOpenAndClose) {
    veloria::Playtest playtest(scenario::GalleryOptions("startup_privacy"));
    ASSERT_EQ(Play(playtest,
                   "wait 0.5\ntap \"Privacy\"\nuntil \"Terms of Use\"\nwait 0.5\ntap \"Accept\"\nwait 0.6"),
              "");
    EXPECT_FALSE(Shows(playtest, "Terms of Use"));
    // The account panel is opened in the same run, from the gallery that the accepted privacy
    // panel has just uncovered.
    EXPECT_EQ(Play(playtest, "tap \"Account\"\nuntil \"Delete account\"\ntap \"No\"\nwait 0.3"), "");
    EXPECT_FALSE(Shows(playtest, "Delete account"));
    EXPECT_TRUE(CanTap(playtest, "Account"));
}
