// The simulated store, advert and consent screens, reached from the gallery and played by taps.
#include "app/playtest/playtest.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using scenario::Play;

// Gives the text of the first item whose path ends with `name`, covered or not. Callers put a
// slash in front, so "/ConsentNo" matches a whole node name and not the tail of a longer one. A
// missing node gives a visible placeholder, which a failed comparison then prints.
std::string TextOf(veloria::Playtest& playtest, std::string_view name) {
    for (const auto& item : playtest.Screen()) {
        if (item.path.ends_with(name)) return item.text;
    }
    return "(not on screen)";
}

// Stricter than TextOf: the item's whole text has to equal `text`, and something lying over it
// makes it count as not shown.
bool Shows(veloria::Playtest& playtest, std::string_view text) {
    for (const auto& item : playtest.Screen())
        if (item.text == text && !item.covered) return true;
    return false;
}

std::string Result(veloria::Playtest& playtest) { return TextOf(playtest, "/PlatformResult"); }

constexpr std::string_view kOpenButtonsPage = "wait 0.5\ntap \"Buttons\"\nwait 0.5";

}  // namespace

// The service times its countdown in real seconds, which the driver settles between two frames; the countdown
// and the early close are played against the card itself in the simulated screens' tests.
TEST(PlatformScreensScenario, AWatchedAdvertEarnsItsRewardAndTheCardTakesEveryTap) {
    veloria::Playtest playtest(scenario::GalleryOptions("advert-watched"));
    ASSERT_EQ(Play(playtest, kOpenButtonsPage), "");
    ASSERT_EQ(Play(playtest, "tap DemoAdvert\nuntil CloseAdvert\nwait 0.5"), "");
    EXPECT_TRUE(Shows(playtest, "Simulated advert"));
    EXPECT_TRUE(Shows(playtest, "Reward earned!"));
    EXPECT_FALSE(Shows(playtest, "Closing now gives no reward."));
    // Play returns the failure's text, so this tap is meant to fail. Had it gone through, the
    // empty return would hold no "covered" and the check would fail too.
    EXPECT_NE(Play(playtest, "tap DemoStore").find("covered"), std::string::npos)
        << "the card takes every tap";
    ASSERT_EQ(Play(playtest, "tap CloseAdvert\nwait 0.5"), "");
    const std::string result = Result(playtest);
    EXPECT_NE(result.find("finished"), std::string::npos) << result;
    EXPECT_NE(result.find("closed"), std::string::npos) << result;
    EXPECT_FALSE(Shows(playtest, "Rewarded video"));

    // Played in the same game as the rewarded advert, so the result line starts out holding that
    // advert's words.
    ASSERT_EQ(Play(playtest, "tap DemoBreak\nuntil CloseAdvert\nwait 0.5"), "");
    EXPECT_TRUE(Shows(playtest, "Advert break"));
    EXPECT_FALSE(Shows(playtest, "Reward earned!")) << "an interstitial promises nothing";
    ASSERT_EQ(Play(playtest, "tap CloseAdvert\nwait 0.5"), "");
    // Compared whole, unlike the rewarded result: this shows both that no "finished" was reported
    // and that the earlier advert's words were replaced.
    EXPECT_EQ(Result(playtest), "loading · shown · closed");
}

TEST(PlatformScreensScenario, TheStoreAsksAndEveryWayOutButBuyIsACancel) {
    veloria::Playtest playtest(scenario::GalleryOptions("store-dialog"));
    ASSERT_EQ(Play(playtest, kOpenButtonsPage), "");
    ASSERT_EQ(Play(playtest, "tap DemoStore\nuntil \"Confirm purchase\"\nwait 0.4"), "");
    EXPECT_TRUE(Shows(playtest, "0.99 USD"));
    EXPECT_TRUE(Shows(playtest, "Simulated store"));
    ASSERT_EQ(Play(playtest, "tap CancelPurchase\nwait 0.5"), "");
    EXPECT_EQ(Result(playtest), "cancelled");
    ASSERT_EQ(
        Play(playtest, "tap DemoStore\nuntil \"Confirm purchase\"\nwait 0.4\ntap CloseButton\nwait 0.5"), "");
    EXPECT_EQ(Result(playtest), "cancelled");
    ASSERT_EQ(
        Play(playtest, "tap DemoStore\nuntil \"Confirm purchase\"\nwait 0.4\ntap ConfirmPurchase\nwait 0.5"),
        "");
    // The line read "cancelled" until now, so "completed" can come from this last round alone.
    EXPECT_EQ(Result(playtest), "completed");
    EXPECT_FALSE(Shows(playtest, "Confirm purchase"));
}

TEST(PlatformScreensScenario, ConsentIsAskedOnceKeptAndCanBeChangedAgain) {
    veloria::Playtest playtest(scenario::GalleryOptions("consent-form"));
    ASSERT_EQ(Play(playtest, kOpenButtonsPage), "");
    // The debugger serves as the readout of the stored consent. It is opened before an answer is
    // given and after each of the two, and closed again before the consent button on the page is
    // tapped.
    ASSERT_EQ(Play(playtest, "tap DemoDebugger\nuntil \"Advert debugger\"\nwait 0.4"), "");
    EXPECT_TRUE(Shows(playtest, "Not asked"));
    ASSERT_EQ(Play(playtest,
                   "tap CloseButton\nwait 0.5\ntap DemoConsent\nuntil \"Your privacy\"\nwait 0.4\ntap "
                   "GeneralAds\nwait 0.5"),
              "");
    ASSERT_EQ(Play(playtest, "tap DemoDebugger\nuntil \"Advert debugger\"\nwait 0.4"), "");
    EXPECT_EQ(TextOf(playtest, "/ConsentNo"), "No") << "the player's answer, not a blanket yes";
    ASSERT_EQ(Play(playtest, "tap CloseButton\nwait 0.5"), "");

    // Asked again from the settings: the choice can change.
    ASSERT_EQ(
        Play(playtest, "tap DemoConsent\nuntil \"Your privacy\"\nwait 0.4\ntap PersonalisedAds\nwait 0.5"),
        "");
    ASSERT_EQ(Play(playtest, "tap DemoDebugger\nuntil \"Advert debugger\"\nwait 0.4"), "");
    EXPECT_EQ(TextOf(playtest, "/ConsentYes"), "Yes");

    // The next start finds the stored choice and does not ask.
    ASSERT_EQ(Play(playtest, "restart\nwait 0.5\ntap \"Buttons\"\nwait 0.5\ntap DemoConsent\nwait 1"), "");
    EXPECT_FALSE(Shows(playtest, "Your privacy"));
    // Shows that the tap reached the button, so the form's absence above is not just a missed tap.
    EXPECT_EQ(Result(playtest), "asked");
}
