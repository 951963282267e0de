/*
 * Runs the mini game tutorial service against a scene that has no game in it, and checks that a
 * run always comes to an end. The fixture writes the steps straight into the config holder,
 * StartTutorial goes through them, and CurrentState tells whether a step is still active. Since no
 * step has anything to wait for, each run is over by the time StartTutorial returns.
 */
#include "game/tutorial/minigame/mini_game_tutorial_service.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/tasks/scheduler.h"
#include "game/tutorial/minigame/mini_game_tutorial_states.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veloria::testing {
namespace {

/// A mini game's scene without its game: every step that waits on the game passes at once. The steps'
/// waiting in the real game is played by the guided manicure scenario.
class EmptyScene final : public IMiniGameTutorialScene {
public:
    explicit EmptyScene(engine::Runtime& runtime) : _runtime(runtime) {}
    // Searches the real persistent scene, which these tests leave empty, so a button name such as
    // Nowhere is not found.
    [[nodiscard]] engine::Node* FindObject(std::string_view name) const override {
        return _runtime.GetScenes().Persistent().FindDeep(name);
    }
    [[nodiscard]] ManicureMiniGame* Root() const override { return nullptr; }
    [[nodiscard]] NailInputBridge* Bridge() const override { return nullptr; }
    [[nodiscard]] NailDeformationHandler* Handler() const override { return nullptr; }
    [[nodiscard]] BezierTutorialPointer* NailPointer() const override { return nullptr; }
    [[nodiscard]] TutorialPointer* CreatePointer(engine::Node&) const override { return nullptr; }
    [[nodiscard]] engine::Scheduler& Frames() const override { return _runtime.GetScheduler(); }

private:
    engine::Runtime& _runtime;
};

MiniGameTutorialStepConfig Step(const char* kind, const char* id, const char* button = "") {
    MiniGameTutorialStepConfig step;
    step.Kind = kind;
    step.ID = id;
    step.ButtonName = button;
    return step;
}

class MiniGameTutorialTest : public ::testing::Test {
protected:
    // The service is disposed while the scenes and the scheduler still exist; the process-wide
    // state is reset last, so it does not carry over into the next test.
    ~MiniGameTutorialTest() override {
        service.Dispose();
        runtime.GetScenes().Clear();
        engine::ProcessState::ResetAll();
    }
    void Configure(std::vector<MiniGameTutorialStepConfig> steps) {
        // Replaces the whole list, so the manicure is the only game with an entry.
        holder._configs = {MiniGameTutorialConfig{MiniGameType::Manicure, std::move(steps)}};
    }
    // Turns the absence of a state into a text, so the checks can compare strings without handling
    // null.
    [[nodiscard]] std::string Current() const {
        const IMiniGameTutorialState* state = service.CurrentState().Value();
        return state ? state->ID() : "(none)";
    }

    // The order matters: the scene refers to the runtime, and the service to the holder and the
    // scene, so each is built after what it uses.
    engine::Runtime runtime;
    EmptyScene scene{runtime};
    MiniGameTutorialConfigHolder holder;
    MiniGameTutorialService service{holder, scene};
};

TEST_F(MiniGameTutorialTest, StepsThatCannotWaitPassAtOnceAndABadConfigStartsNothing) {
    const auto errors = engine::log::ErrorCount();
    // No such button, no game root: each passes as it starts, and the run ends.
    Configure({Step("PressButton", "Missing", "Nowhere"), Step("AwaitNextStage", "ManicureGameColoringStage"),
               Step("PressSlider", "HueStrip")});
    service.StartTutorial(MiniGameType::Manicure);
    EXPECT_EQ(Current(), "(none)");
    // Steps that pass for want of a button or a game are not errors, which also keeps the baseline
    // valid for the next run.
    EXPECT_EQ(engine::log::ErrorCount(), errors);

    // Ids that lead back round without waiting stop instead of running for ever.
    Configure({Step("PressButton", "x", "Nowhere"), Step("PressButton", "y", "Nowhere"),
               Step("PressButton", "X", "Nowhere")});
    // The third id differs from the first only in letter case, and this run has to stop with a
    // logged error, unlike the run above with its three distinct ids.
    service.StartTutorial(MiniGameType::Manicure);
    EXPECT_EQ(Current(), "(none)");
    EXPECT_GT(engine::log::ErrorCount(), errors);

    // The holder has no entry for this type, so no step may start; the empty step list below must
    // end the same way.
    service.StartTutorial(MiniGameType::None);
    EXPECT_EQ(Current(), "(none)");
    Configure({});
    service.StartTutorial(MiniGameType::Manicure);
    EXPECT_EQ(Current(), "(none)");
}

}  // namespace
}  // namespace veloria::testing
