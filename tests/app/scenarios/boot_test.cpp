// The real start of the game: from the start-up scene through its modes to the salon, and reloads of the main
// scene that leave nothing behind.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/live_counts.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/startup_states.h"
#include "game/framework/windows/confirmation_popup.h"
#include "platform/preferences.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

using veloria::IApplicationStateMachine;

// Plays the game from its first scene and asks the game's own state machine how far it has come.
// The tests share one order: build a Playtest, answer the opening, play until the main state runs,
// and only then measure or reload. The machine is resolved anew at each call rather than kept, and
// may be null early on; PlayUntilMainState allows for that, and the tests use the pointer directly
// only after it has first returned true. Counts and LoadedScenes are snapshots to compare around
// reloads.
IApplicationStateMachine* Machine() {
    return veloria::StaticDependenciesResolver::Resolve<IApplicationStateMachine>();
}

/// Plays until the salon is being played, at most `seconds`.
bool PlayUntilMainState(veloria::Playtest& playtest, double seconds) {
    // The state is asked before each step, so a game already in its main state returns true with
    // no time played. A machine that does not exist yet just counts as not there, and 10 seconds
    // make about a hundred steps.
    for (double played = 0; played < seconds; played += 0.1) {
        if (auto* machine = Machine(); machine && machine->IsRunningMainState()) return true;
        playtest.Play(0.1);
    }
    // The loop ends on a step whose outcome it has not looked at, so the state is asked once more.
    auto* machine = Machine();
    return machine && machine->IsRunningMainState();
}

std::array<std::int64_t, 4> Counts() {
    // The order matters: the reload test reads these by index, 0 for nodes up to 3 for
    // subscriptions.
    return {engine::LiveCounts::nodes, engine::LiveCounts::tasks, engine::LiveCounts::tweens,
            engine::LiveCounts::subscriptions};
}

std::vector<std::string> LoadedScenes(veloria::Playtest& playtest) {
    std::vector<std::string> names;
    auto& scenes = playtest.GetApplication().GetRuntime().GetScenes();
    // The persistent scene is among the loaded ones and is left out by its address, not its name.
    // The others keep their loaded order, which the callers compare as well.
    for (const engine::Scene* scene : scenes.Loaded())
        if (scene != &scenes.Persistent()) names.push_back(scene->Name());
    return names;
}

/// A new player's first start asks for advert consent and the acceptance of the privacy note before
/// anything loads.
void AnswerOpening(veloria::Playtest& playtest) {
    // A fatal check needs a function that returns void, and it leaves only this function: the
    // calling test goes on with its next line.
    ASSERT_EQ(scenario::Play(playtest, scenario::kOpening), "");
}

}  // namespace

TEST(BootScenario, StartsThroughItsModesIntoTheSalonWithoutAnError) {
    veloria::Playtest playtest(scenario::Options("boot"));
    AnswerOpening(playtest);
    // Taken after the opening, so the later comparison covers the start-up from here on and not
    // what was logged earlier.
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_TRUE(PlayUntilMainState(playtest, 10));
    EXPECT_EQ(LoadedScenes(playtest), (std::vector<std::string>{"Preloader", "MainScene"}))
        << "the start-up chain's scene has gone";
    EXPECT_EQ(Machine()->AvailableStates().Count(), 8u)
        << "loading and reloading, then main initialization, main, construction, cleaning, presentation and "
           "the mini game";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore) << "the player's data found its levels table, too";
    // Half a second more shows that the main state is not merely passed through.
    playtest.Play(0.5);
    EXPECT_TRUE(Machine()->IsRunningMainState()) << "the playing mode stays";
    auto* preferences = veloria::StaticDependenciesResolver::Resolve<platform::IPreferences>();
    ASSERT_NE(preferences, nullptr);
    // The default of 0 makes a key that was never written fail here.
    EXPECT_EQ(preferences->GetInt("FirstOpen", 0), 1) << "the privacy step is done on this device";

    EXPECT_NE(veloria::StaticDependenciesResolver::Resolve<veloria::ConfirmationPopup>(), nullptr)
        << "the scene's windows are bound by class";
    auto* camera = veloria::StaticDependenciesResolver::ResolveWithId<engine::Camera>("mainCam");
    ASSERT_NE(camera, nullptr);
    const float x = camera->GetNode().WorldPosition().x;
    // The finger moves 120 to the left, from 270 to 150, and the camera is expected to go the
    // other way, by more than 1.
    ASSERT_EQ(scenario::Play(playtest, "drag 270 450 150 450 0.4\nwait 1"), "");
    EXPECT_GT(camera->GetNode().WorldPosition().x, x + 1) << "the salon's camera answers a drag";
}

TEST(BootScenario, AReloadReportsItsProgressAndOnlyLeavesTheMainState) {
    veloria::Playtest playtest(scenario::Options("progress"));
    AnswerOpening(playtest);
    ASSERT_TRUE(PlayUntilMainState(playtest, 10));
    veloria::ReloadingApplicationState* reloading = nullptr;
    // The reloading state is found by its type; the pointer then serves to recognise the current
    // state and to read its progress.
    for (auto* state : Machine()->AvailableStates())
        if (auto* found = dynamic_cast<veloria::ReloadingApplicationState*>(state)) reloading = found;
    ASSERT_NE(reloading, nullptr);

    Machine()->ReloadGame();
    // Nothing is played in between, so the switch has to happen within the call itself.
    ASSERT_EQ(Machine()->CurrentState().Value(), reloading);
    // The first value is read before any frame, so 0.1 must already be set when the reload begins.
    std::vector<float> progress{reloading->ProgressHandler()};
    while (!reloading->IsDone() && progress.size() < 600) {
        // One frame at a time, since a coarser step could jump over the 0.5 in the middle.
        playtest.Play(1.0 / 60);
        // Only changes are written down: a value held for many frames appears once, while a step
        // backwards would add an entry and break the expected list.
        if (progress.back() != reloading->ProgressHandler()) progress.push_back(reloading->ProgressHandler());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.1f, 0.5f, 1.0f}))
        << "main scene there, gone, start-up scene back";
    ASSERT_TRUE(PlayUntilMainState(playtest, 10));
    Machine()->ReloadGame();
    Machine()->ReloadGame();  // already reloading: nothing more
    ASSERT_TRUE(PlayUntilMainState(playtest, 10));
    EXPECT_EQ(Machine()->AvailableStates().Count(), 8u);
}

TEST(BootScenario, FiftyReloadsOfTheMainSceneLeaveNothingBehind) {
    constexpr double kSettle = 5;
    veloria::Playtest playtest(scenario::Options("reload"));
    AnswerOpening(playtest);
    ASSERT_TRUE(PlayUntilMainState(playtest, 10));
    // One reload first: what lives for the whole run (the start-up scene, caches) is made by then.
    Machine()->ReloadGame();
    // The loop's waiting relies on this too: PlayUntilMainState asks before it plays, so if the
    // old main state were still running it would return at once and no reload would be awaited.
    ASSERT_FALSE(Machine()->IsRunningMainState()) << "the reload starts at once";
    ASSERT_TRUE(PlayUntilMainState(playtest, 10));
    // Counted once the start-up's own short tasks are over, which the skins' download makes end later.
    playtest.Play(kSettle);
    const auto before = Counts();
    const auto errorsBefore = engine::log::ErrorCount();
    for (int reload = 0; reload < 50; ++reload) {
        Machine()->ReloadGame();
        ASSERT_TRUE(PlayUntilMainState(playtest, 10)) << "reload " << reload;
    }
    // The same settling time as before the first count, so that both are taken equally long after
    // a start.
    playtest.Play(kSettle);
    EXPECT_EQ(LoadedScenes(playtest), (std::vector<std::string>{"Preloader", "MainScene"}));
    EXPECT_EQ(Machine()->AvailableStates().Count(), 8u) << "each scene's states are registered once";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
    const auto after = Counts();
    // The counts must match exactly: a single node left by each reload would show here as 50 more
    // than before.
    EXPECT_EQ(after[0], before[0]) << "nodes";
    EXPECT_EQ(after[1], before[1]) << "tasks";
    EXPECT_EQ(after[2], before[2]) << "tweens";
    EXPECT_EQ(after[3], before[3]) << "subscriptions";
}
