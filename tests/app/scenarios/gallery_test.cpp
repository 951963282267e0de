// The gallery played as a player would: by taps, drags and typing through the real input path.
#include "app/playtest/playtest.h"
#include "engine/core/log.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Plays the gallery through scripts of taps, drags and typed text and compares what is then on
// screen. Each test builds its own Playtest from the same options and passes it to Play, which
// returns an empty string when the whole script ran and the failure's words otherwise. Shows reads
// the screen between scripts, so its answer holds only for that moment.
veloria::Playtest::Options Options() { return scenario::GalleryOptions("gallery"); }

using scenario::Play;

// The text must match in full, and a clipped item does not count, so a list row cut away by its
// mask reads as not shown.
bool Shows(veloria::Playtest& playtest, std::string_view text) {
    for (const auto& item : playtest.Screen()) {
        if (item.text == text && !item.clipped) return true;
    }
    return false;
}

}  // namespace

TEST(GalleryScenario, ControlsRespondToTapsDragsAndTyping) {
    veloria::Playtest playtest(Options());
    ASSERT_EQ(Play(playtest, "wait 0.5\nuntil \"Controls\"\ntap \"Controls\"\nuntil \"Volume\""), "");
    EXPECT_FALSE(Shows(playtest, "Pink")) << "the first page has gone";
    EXPECT_EQ(Play(playtest, "tap SalonName\ntype Rosa\nkey Return\ntap Language\nwait 0.3\ntap \"Deutsch\""),
              "");
    EXPECT_TRUE(Shows(playtest, "Rosa"));
    EXPECT_TRUE(Shows(playtest, "Deutsch"));
    EXPECT_FALSE(Shows(playtest, "Sauna"));
    // The finger moves 160 units up the list at a constant x; the wait lets the scrolling finish
    // before the rows are read.
    EXPECT_EQ(Play(playtest, "drag 270 780 270 620 0.3\nwait 1"), "");
    EXPECT_TRUE(Shows(playtest, "Sauna")) << "the list scrolled";
    EXPECT_FALSE(Shows(playtest, "Manicure")) << "what scrolled away is cut by the list's mask";
    EXPECT_EQ(Play(playtest, "reveal \"Manicure\""), "");
    EXPECT_TRUE(Shows(playtest, "Manicure"));
    EXPECT_EQ(Play(playtest, "tap Back\nuntil \"Pink\""), "") << "and back to the first page";
}

TEST(GalleryScenario, CoveredAndDisabledButtonsFailAsForAPlayer) {
    veloria::Playtest playtest(Options());
    ASSERT_EQ(Play(playtest, "wait 0.5"), "");
    // find returns npos for an empty string too, so a tap that wrongly succeeds fails this check
    // just as a different message does.
    EXPECT_NE(Play(playtest, "tap Expensive").find("is disabled"), std::string::npos);
    EXPECT_NE(Play(playtest, "tap NoSuchButton").find("is not on screen"), std::string::npos);
    EXPECT_NE(Play(playtest, "until \"Never\" 0.5").find("did not appear"), std::string::npos);
    EXPECT_NE(Play(playtest, "fly away").find("unknown command"), std::string::npos);
}

TEST(GalleryScenario, RestartComesBackToTheSameFirstScreen) {
    veloria::Playtest playtest(Options());
    EXPECT_EQ(Play(playtest, "wait 0.5\ntap \"Controls\"\nuntil \"Volume\"\nrestart 60\nuntil \"Pink\""), "");
}

TEST(GalleryScenario, EveryScreenLoadsWithoutAContentError) {
    // Read before the playtest is built, so errors logged while it starts count as well; comparing
    // with this number leaves out errors of earlier tests in the process.
    const auto errorsBefore = engine::log::ErrorCount();
    veloria::Playtest playtest(Options());
    EXPECT_EQ(Play(playtest,
                   "wait 0.5\ntap \"Open window\"\nwait 0.5\ntap CloseButton\nwait 0.5\n"
                   "tap \"Controls\"\nuntil \"Volume\"\ntap Back\nuntil \"Salon\"\ntap \"Salon\"\nwait 1"),
              "");
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore)
        << "a sprite, text, skeleton or element that does not exist";
}
