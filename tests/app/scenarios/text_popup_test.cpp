// Text popups copied from their template while the game runs: shown, answered by OK, and gone.
#include "game/hud/popups/small/text_popup.h"
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/hud/popups/small/text_popup_manager.h"
#include "scenario.h"

#include <gtest/gtest.h>

namespace {

/// Where the OK button is: both copies put theirs in the same place, and the newer one lies on top.
std::string TapOk(veloria::Playtest& playtest) {
    // Takes the first tappable OK listed and aims at its middle: a button at x 100 with width 80
    // is tapped at 140. Going by position leaves it to the game which of two stacked buttons gets
    // the tap.
    for (const auto& item : playtest.Screen())
        if (item.text == "OK" && item.tappable)
            return "tap " + std::to_string(item.x + item.width / 2) + " " +
                   std::to_string(item.y + item.height / 2);
    // With no tappable OK on screen the tap goes by caption, which leaves the outcome to the
    // script.
    return "tap \"OK\"";
}

bool Shows(veloria::Playtest& playtest, std::string_view text) {
    for (const auto& item : playtest.Screen())
        if (item.text == text && !item.clipped) return true;
    return false;
}

}  // namespace

TEST(TextPopupScenario, EachPopupIsANewCopyThatOkAnswersAndRemoves) {
    veloria::Playtest playtest(scenario::GalleryOptions("text-popup"));
    ASSERT_EQ(scenario::Play(playtest, "wait 0.5"), "");
    auto& scenes = playtest.GetApplication().GetRuntime().GetScenes();
    engine::Scene* gallery = scenes.Loaded().back();
    // The manager gets a root node of its own, so the child counts below are counts of open
    // popups.
    auto& manager = gallery->CreateRoot("Popups").AddComponent<veloria::TextPopUpManager>();

    int closed = 0;
    ASSERT_NE(manager.CreatePopUp("The salon is closed tonight.", [&closed] { ++closed; }), nullptr);
    // This popup has no close action. That is how the test tells the two apart: answering it must
    // leave `closed` at 0.
    ASSERT_NE(manager.CreatePopUp("A second message."), nullptr);
    ASSERT_EQ(scenario::Play(playtest, "wait 0.5"), "");
    EXPECT_TRUE(Shows(playtest, "A second message."));
    EXPECT_EQ(manager.GetNode().ChildCount(), 2u);

    ASSERT_EQ(scenario::Play(playtest, TapOk(playtest) + "\nwait 0.3"), "");
    EXPECT_EQ(closed, 0) << "the newer popup answered first";
    EXPECT_TRUE(Shows(playtest, "The salon is closed tonight."));
    // `TapOk` reads the screen again here, after the newer popup has gone, so the position belongs
    // to the popup that is left.
    ASSERT_EQ(scenario::Play(playtest, TapOk(playtest) + "\nwait 0.3"), "");
    EXPECT_EQ(closed, 1) << "the close action runs once, for its own popup";
    EXPECT_FALSE(Shows(playtest, "The salon is closed tonight."));
    EXPECT_EQ(manager.GetNode().ChildCount(), 0u) << "both copies are gone";
}
