// The first manicure, guided: a hand strokes along the side to file and only that side files; the next
// button waits until the three sides are done and then has a hand on it; the colour strip's hand shows
// where the colour is, and reaching it locks the strip; the last next button ends the guidance. Each step
// says in words what it asks.
#include "manicure_script.h"
#include "scenario.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/slider.h"
#include "game/events/manicure/manicure_mini_game.h"
#include "game/events/manicure/nail_deformation_handler.h"
#include "game/events/minigames/mini_games_service.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/tutorial/pointers/path_tutorial_pointers.h"
#include "game/tutorial/pointers/tutorial_pointer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using veloria::SharpenSide;

engine::Scene* MiniGameScene(veloria::Playtest& playtest) {
    return playtest.GetApplication().GetRuntime().GetScenes().Find("MiniGames");
}

veloria::ManicureMiniGame* Game(veloria::Playtest& playtest) { return scenario::ManicureGame(playtest); }

bool Shows(veloria::Playtest& playtest, const std::string& part) {
    for (const auto& item : playtest.Screen())
        if (item.path.find(part) != std::string::npos && !item.covered && !item.clipped) return true;
    return false;
}

/// A hand pointer of the mini game's scene that is on screen now.
bool HandShown(veloria::Playtest& playtest) {
    engine::Scene* scene = MiniGameScene(playtest);
    if (!scene) return false;
    for (auto* pointer : scene->FindComponents<veloria::TutorialPointer>(true))
        if (pointer->GetNode().ActiveInHierarchy()) return true;
    return false;
}

/// The words under the guided run's hand, or "" while none show.
std::string Hint(veloria::Playtest& playtest) {
    for (const auto& item : playtest.Screen())
        if (item.path.starts_with("MiniGameCanvas/TutorialHint/HintPill/") && !item.text.empty())
            return item.text;
    return {};
}

std::string Shot(const char* name) {
    return std::string("shot ") + (std::filesystem::temp_directory_path() / name).string() + "\n";
}

/// Files the side, then lets the guidance move on.
std::string FileSide(veloria::Playtest& playtest, SharpenSide side) {
    const std::string failure = scenario::FileSide(playtest, side);
    return failure.empty() ? scenario::Play(playtest, "wait 0.2") : failure;
}

TEST(GuidedManicureScenario, EachStepShowsItsHandAndHoldsBackWhatComesLater) {
    veloria::Playtest playtest(scenario::Options("guided-manicure"));
    std::string error;
    ASSERT_TRUE(
        playtest.StartFromSave(std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/midgame.json", error))
        << error;
    ASSERT_EQ(scenario::Play(playtest, "wait 2\nminigame\nwait 2\n" + Shot("manicure-guided-left.png")), "");
    veloria::ManicureMiniGame* game = Game(playtest);
    ASSERT_NE(game, nullptr);
    auto* nailHand = MiniGameScene(playtest)->FindComponent<veloria::BezierTutorialPointer>(true);
    ASSERT_NE(nailHand, nullptr);
    EXPECT_TRUE(nailHand->GetNode().ActiveInHierarchy()) << "the hand strokes along the left side";
    EXPECT_FALSE(Shows(playtest, "NextButton")) << "no next stage before the nail is filed";
    EXPECT_EQ(Hint(playtest), "Slide your finger along the dotted edge to file the nail into shape.");

    // The right side does not file while the left one is asked for.
    ASSERT_EQ(scenario::Play(playtest, scenario::FilingStrokes(SharpenSide::Right, 6)), "");
    EXPECT_FALSE(game->CurrentHandler()->IsSideFiled(SharpenSide::Right));
    for (const SharpenSide side : {SharpenSide::Left, SharpenSide::Right, SharpenSide::Front})
        ASSERT_EQ(FileSide(playtest, side), "") << static_cast<int>(side);

    // All filed: the next button comes with a hand on it, and the nail no longer files.
    ASSERT_TRUE(Shows(playtest, "NextButton"));
    EXPECT_TRUE(HandShown(playtest));
    EXPECT_FALSE(nailHand->GetNode().ActiveInHierarchy());
    EXPECT_EQ(Hint(playtest), "Well done! Tap “Next” to go on.");
    ASSERT_EQ(scenario::Play(playtest, Shot("manicure-guided-next.png")), "");

    // The strip: its hand over the colour, the strip locked once the colour is reached.
    ASSERT_EQ(scenario::Play(playtest, "tap NextButton\nwait 1\n" + Shot("manicure-guided-slider.png")), "");
    EXPECT_EQ(game->CurrentStage().Value(), veloria::ManicureStage::Coloring);
    EXPECT_TRUE(HandShown(playtest));
    EXPECT_FALSE(Shows(playtest, "NextButton")) << "no next stage before the colour is chosen";
    EXPECT_EQ(Hint(playtest), "Drag the slider until the colour matches the card.");
    ASSERT_EQ(scenario::Play(playtest, "tap 430 805\nwait 0.5"), "");
    auto* strip = MiniGameScene(playtest)->FindDeep("HueStrip")->GetComponent<engine::Slider>();
    ASSERT_NE(strip, nullptr);
    EXPECT_NEAR(strip->Value().Value(), 0.9f, 0.05f);
    EXPECT_FALSE(strip->Interactable());
    ASSERT_TRUE(Shows(playtest, "NextButton"));
    ASSERT_EQ(scenario::Play(playtest, "tap NextButton\nwait 2"), "");
    EXPECT_EQ(game->CurrentStage().Value(), veloria::ManicureStage::Calculating);
    EXPECT_FALSE(HandShown(playtest)) << "the guidance is over at the result";
    EXPECT_EQ(Hint(playtest), "") << "and its words with it";
}

}  // namespace
