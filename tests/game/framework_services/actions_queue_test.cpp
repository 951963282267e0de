/*
 * Drives the actions queue frame by frame against fakes and checks when queued actions run and in
 * which order. The queue waits for a run of idle frames, then performs at most one action a frame;
 * any reason to be busy holds it and restarts the wait. Its view of the game comes from the
 * injected fakes and from the process-wide window registry and gates, which the tests switch
 * directly. The fixture records the names of the actions that ran, so the frame on which something
 * ran can be found by watching that list grow.
 */
#include "game/framework/services/actions/actions_queue.h"

#include "engine/core/process_state.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/framework/states/i_loading_screen.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/framework/windows/window_gates.h"
#include "game/framework/windows/window_registry.h"
#include "support/state_machine_stub.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// The actions queue runs only in the main state.
struct FakeStateMachine : veloria::testing::StateMachineStub {
    // Starts in the main state so that a fresh fixture is idle; tests turn this off to make the
    // queue wait.
    FakeStateMachine() { main = true; }
};

// The queue's question about waiting intro windows is answered by one switch; windows handed to
// this fake are dropped.
class FakeDeferred : public veloria::IDeferredWindowsService {
public:
    bool intro = false;
    [[nodiscard]] bool HasIntroWindowsInQueue() const override { return intro; }
    void AddToQueue(veloria::DeferredWindow&) override {}
};

class FakeLoading : public veloria::ILoadingScreen {
public:
    bool active = false;
    void ShowLoading(std::function<bool()>, std::function<float()>) override {}
    void UpdateTextLabel(std::string) override {}
    void UpdateRandomLabel() override {}
    void OnFail(const std::string&) override {}
    [[nodiscard]] bool IsActive() const override { return active; }
};

/// The guidance as the queue reads it: only whether the advisor speaks.
class FakeTutorialVisual : public veloria::ITutorialVisualService {
public:
    engine::Property<bool> avatar{false};
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& HasActiveAvatar() const override { return avatar; }
    [[nodiscard]] const engine::ReadOnlyProperty<veloria::TutorialVisualTargetPtr>& CurrentTarget()
        const override {
        return _target;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& ShowingPointer() const override { return _showing; }
    void ForceSetTarget(veloria::TutorialVisualTargetPtr) override {}
    void ForceRecalculateTarget() override {}
    void ShowAvatar(std::function<void()>, std::function<void()>, float,
                    std::vector<veloria::AvatarKey>) override {}
    void ShowAvatar(std::function<void()>, std::function<void()>, veloria::Emotions, float,
                    const std::vector<std::string>&) override {}
    void ForceMoveCameraToTarget(bool) override {}

private:
    // Present so that the accessors above have living objects to return references to; the tests
    // do not change them.
    engine::Property<veloria::TutorialVisualTargetPtr> _target;
    engine::Property<bool> _showing{false};
};

class ActionsQueueTest : public ::testing::Test {
protected:
    // The body runs after every member has been constructed, so the queue and the fakes all exist
    // by the time they are connected.
    ActionsQueueTest() { queue.Inject(machine, deferred, loading, tutorial); }
    // Open windows and gate functions sit behind static accessors and outlast a test. Some gate
    // functions refer to local variables of a test, so they must not reach the next one.
    ~ActionsQueueTest() override { engine::ProcessState::ResetAll(); }

    /// Runs frames until something runs or `limit` frames pass; the number of the frame that ran it.
    int FramesUntilRun(int limit = 40) {
        // Compares the size of the record and not its content, so earlier runs need no clearing.
        // Actions that record nothing go unnoticed here.
        const std::size_t before = ran.size();
        for (int frame = 1; frame <= limit; ++frame) {
            queue.OnUpdate();
            if (ran.size() != before) return frame;
        }
        // Frames are counted from 1, which leaves 0 free to mean that nothing ran within the
        // limit.
        return 0;
    }
    std::function<void()> Record(std::string name) {
        return [this, name] { ran.push_back(name); };
    }

    // The fakes are declared before the queue and so are destroyed after it.
    FakeStateMachine machine;
    FakeDeferred deferred;
    FakeLoading loading;
    FakeTutorialVisual tutorial;
    veloria::ActionsQueue queue;
    std::vector<std::string> ran;
};

TEST_F(ActionsQueueTest, RunsOnTheTwelfthIdleFrameThenOneAFrame) {
    queue.Push(Record("a"));
    queue.Push(Record("b"));
    // Eleven idle frames pass and the twelfth runs "a". Running an action does not restart the
    // wait, so "b" follows on the very next frame.
    EXPECT_EQ(FramesUntilRun(), 12);
    EXPECT_EQ(FramesUntilRun(), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(queue.Count(), 0u);
}

TEST_F(ActionsQueueTest, EveryBusyReasonHoldsTheQueueAndRestartsTheCount) {
    auto& windows = veloria::WindowRegistry::Get();
    auto& gates = veloria::WindowGates::Get();
    bool paused = false, saveReady = true, dialogue = false;
    // The gates are functions, so the queue reads the current value of these variables whenever it
    // asks.
    gates.isPaused = [&] { return paused; };
    gates.isSaveReady = [&] { return saveReady; };
    gates.isDialogueRunning = [&] { return dialogue; };
    struct Reason {
        const char* name;
        std::function<void(bool)> set;
    };
    // In every entry, true means busy. Conditions that are worded as readiness, such as the main
    // state and the save, are therefore inverted. For an open window a null entry is enough,
    // because the registry only has to be non-empty.
    const Reason reasons[] = {
        {"paused", [&](bool on) { paused = on; }},
        {"not main", [&](bool on) { machine.main = !on; }},
        {"save not ready", [&](bool on) { saveReady = !on; }},
        {"dialogue", [&](bool on) { dialogue = on; }},
        {"loading screen", [&](bool on) { loading.active = on; }},
        {"open window", [&](bool on) { on ? windows.opened.Add(nullptr) : windows.opened.Clear(); }},
        {"intro window waits", [&](bool on) { deferred.intro = on; }},
        {"advisor", [&](bool on) { tutorial.avatar.Set(on); }},
    };
    for (const auto& reason : reasons) {
        ran.clear();
        // The case before this one ended with the wait already served. Without one busy frame
        // here, the new action would run on the first of the six frames below.
        loading.active = true;  // starts each case from a fresh count
        queue.OnUpdate();
        loading.active = false;
        queue.Push(Record(reason.name));
        for (int i = 0; i < 6; ++i) queue.OnUpdate();  // half-way through the idle count
        reason.set(true);
        EXPECT_TRUE(queue.IsBusy()) << reason.name;
        // Thirty frames are well over the twelve an idle queue needs, so 0 means the reason really
        // holds it.
        EXPECT_EQ(FramesUntilRun(30), 0) << reason.name;
        reason.set(false);
        // Twelve again, not the six that were still missing: the frames counted before the
        // interruption are lost. The run also empties the queue for the next reason.
        EXPECT_EQ(FramesUntilRun(), 12) << reason.name;
    }
}

TEST_F(ActionsQueueTest, HigherPriorityFirstAndEqualsInTheOrderTheyCame) {
    // Priority decides first, and arrival decides between equals. "late 2" comes third but
    // overtakes both actions of priority 1, while "third 1" stays behind them.
    queue.Push(std::make_unique<veloria::GameAction>(Record("first 1"), 1));
    queue.Push(std::make_unique<veloria::GameAction>(Record("second 1"), 1));
    queue.Push(std::make_unique<veloria::GameAction>(Record("late 2"), 2));
    queue.Push(std::make_unique<veloria::GameAction>(Record("third 1"), 1));
    // An action without a function goes first because of its priority, does nothing and is
    // removed. If it stayed, the loop below would not end.
    queue.Push(std::make_unique<veloria::GameAction>(nullptr, 5));
    while (queue.Count() > 0) queue.OnUpdate();
    EXPECT_EQ(ran, (std::vector<std::string>{"late 2", "first 1", "second 1", "third 1"}));
}

TEST_F(ActionsQueueTest, AThrowingActionIsDroppedAndTheNextRunsOnTheFollowingFrame) {
    queue.Push([] { throw std::runtime_error("window missing"); });
    queue.Push(Record("after"));
    // The twelfth frame performs the throwing action. The exception does not leave OnUpdate, and
    // the action is already gone, leaving one in the queue.
    for (int i = 0; i < 12; ++i) queue.OnUpdate();
    EXPECT_EQ(queue.Count(), 1u);
    // A failure does not restart the idle wait.
    EXPECT_EQ(FramesUntilRun(), 1);
}

TEST_F(ActionsQueueTest, AnActionThatIsNotDoneStaysFirst) {
    // Perform returns whether the action is done. This one says no the first time and yes the
    // second. The count lives in the test, because the queue owns the action and the object may be
    // gone when the test looks.
    struct Twice : veloria::GameAction {
        int& calls;
        explicit Twice(int& count) : GameAction(nullptr, 1, "Twice()"), calls(count) {}
        bool Perform() override { return ++calls == 2; }
    };
    int calls = 0;
    queue.Push(std::make_unique<Twice>(calls));
    queue.Push(Record("next"));
    // Frame 12 makes the first attempt and frame 13 the second. "next" has not run by then, since
    // an unfinished action keeps its place at the front.
    for (int i = 0; i < 13; ++i) queue.OnUpdate();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(FramesUntilRun(), 1);
}

TEST_F(ActionsQueueTest, TutorialsMayStartOverWindowsButNotBeforeIntroWindows) {
    // Both of these make the queue itself busy, yet neither stops a tutorial from starting.
    // Waiting intro windows and leaving the main state do.
    veloria::WindowRegistry::Get().opened.Add(nullptr);
    tutorial.avatar.Set(true);
    EXPECT_TRUE(queue.IsReadyForTutorials());
    deferred.intro = true;
    EXPECT_FALSE(queue.IsReadyForTutorials());
    deferred.intro = false;
    machine.main = false;
    EXPECT_FALSE(queue.IsReadyForTutorials());
}

}  // namespace
