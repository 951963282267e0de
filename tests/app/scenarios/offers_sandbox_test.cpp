// The offers sandbox played by the playtest driver: a developer run opens it alone, without the salon; its
// delayed offer activates after its seconds and its key offer after three presses; the offers go on from the
// device after a restart, and start afresh after the save is cleared. An ordinary run never opens it.
#include "scenario.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/seams/i_offers.h"

#include <boost/describe/enum_to_string.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The sandbox is named as the first scene in both cases, so the two tests differ only in the
// developer flag.
veloria::Playtest::Options SandboxOptions(std::string_view name, bool developer = true) {
    auto options = scenario::Options(name);
    options.game.developer = developer;
    options.game.firstScene = "OffersSandbox";
    return options;
}

std::vector<std::string> LoadedScenes(veloria::Playtest& playtest) {
    std::vector<std::string> names;
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        names.push_back(scene->Name());
    return names;
}

// Reads the state from the text on screen, where each offer stands as its ID, a colon, a space and
// the state. None covers three cases: the list isn't shown, the ID isn't in it, or the word is no
// known state.
veloria::OfferState StateOf(veloria::Playtest& playtest, std::string_view id) {
    const auto screen = playtest.Screen();
    const auto* offers = scenario::FindShown(screen, "OffersSandbox/Window/Offers");
    if (!offers) return veloria::OfferState::None;
    const auto at = offers->text.find(std::string(id) + ": ");
    if (at == std::string::npos) return veloria::OfferState::None;
    // Skips the ID and the two characters after it: "test" found at 0 puts the state at 0 + 4 + 2
    // = 6.
    const auto from = at + id.size() + 2;
    // The word ends at the next space. If none follows, find returns npos, the length becomes huge
    // and substr takes the rest of the text.
    const std::string state = offers->text.substr(from, offers->text.find(' ', from) - from);
    for (auto candidate : {veloria::OfferState::Waiting, veloria::OfferState::Active,
                           veloria::OfferState::Cooldown, veloria::OfferState::Completed})
        if (state == boost::describe::enum_to_string(candidate, "")) return candidate;
    return veloria::OfferState::None;
}

}  // namespace

TEST(OffersSandboxScenario, TheOffersRunAloneAndGoOnAfterARestartUntilTheSaveIsCleared) {
    veloria::Playtest playtest(SandboxOptions("offers-sandbox"));
    ASSERT_EQ(scenario::Play(playtest, "until OffersSandbox/Window/Buttons/ClearSave 10\nwait 1"), "");
    // Kept in a variable, as the iterators compared below must all come from the same list.
    const auto scenes = LoadedScenes(playtest);
    EXPECT_NE(std::ranges::find(scenes, "OffersSandbox"), scenes.end());
    for (const char* game : {"Preloader", "ResourceInit", "MainScene"})
        EXPECT_EQ(std::ranges::find(scenes, game), scenes.end()) << "no salon beside it: " << game;
    EXPECT_EQ(StateOf(playtest, "test"), veloria::OfferState::Waiting);
    EXPECT_EQ(StateOf(playtest, "keys"), veloria::OfferState::Waiting);

    // Together with the second waited above this is past the five the delayed offer needs, while
    // the key offer gets no press and should stay as it is.
    ASSERT_EQ(scenario::Play(playtest, "wait 6"), "");
    EXPECT_EQ(StateOf(playtest, "test"), veloria::OfferState::Active) << "five seconds of game time";
    ASSERT_EQ(scenario::Play(playtest, "key Space\nkey Space\nwait 0.5"), "");
    EXPECT_EQ(StateOf(playtest, "keys"), veloria::OfferState::Waiting) << "two presses of three";
    ASSERT_EQ(scenario::Play(playtest, "key Space\nwait 1.5"), "");
    EXPECT_EQ(StateOf(playtest, "keys"), veloria::OfferState::Active);

    ASSERT_EQ(scenario::Play(playtest, "restart\nuntil OffersSandbox/Window/Buttons/ClearSave 10\nwait 0.5"),
              "");
    // Only half a second has passed since the sandbox came back, too short for the delay to run
    // again. Active can therefore only come from what was kept.
    EXPECT_EQ(StateOf(playtest, "test"), veloria::OfferState::Active) << "kept on the device";
    EXPECT_EQ(StateOf(playtest, "keys"), veloria::OfferState::Active);

    // The clearing comes before the restart, so the new start finds nothing kept. The short wait
    // matters here too: after five seconds the delayed offer would be active again.
    ASSERT_EQ(
        scenario::Play(playtest,
                       "tap ClearSave\nrestart\nuntil OffersSandbox/Window/Buttons/ClearSave 10\nwait 0.5"),
        "");
    EXPECT_EQ(StateOf(playtest, "test"), veloria::OfferState::Waiting) << "fresh after the save was cleared";
    EXPECT_EQ(StateOf(playtest, "keys"), veloria::OfferState::Waiting);
}

// The sandbox is still asked for as the first scene, but without the developer flag the game has
// to play its normal opening and reach the salon.
TEST(OffersSandboxScenario, AnOrdinaryRunOpensTheGameInsteadOfTheSandbox) {
    veloria::Playtest playtest(SandboxOptions("offers-sandbox-off", false));
    ASSERT_EQ(
        scenario::Play(playtest, std::string(scenario::kOpening) + "until Marker_MainArea/Box/Sticker 20"),
        "");
    for (const std::string& scene : LoadedScenes(playtest)) EXPECT_NE(scene, "OffersSandbox");
}
