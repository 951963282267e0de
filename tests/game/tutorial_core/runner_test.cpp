// The runner plays a step's nodes in order, drops what is already done, and always hands back the camera,
// the windows and the day when the step ends.
#include "tutorial_core_fixture.h"

#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"

using namespace veloria;
using namespace veloria::testing;

namespace {

// Adds nothing to the shared fixture; the separate name only groups these tests in their own
// suite.
class RunnerTest : public TutorialCoreFixture {};

AvatarKey Line(std::string key) { return AvatarKey{std::move(key), Emotions::normal}; }

}  // namespace

// Two ways of being done meet here. The Equipment node matches a to-do entry that is already
// complete, while the follower has no task of its own and is done through MasterNodeID. Neither
// state is executed, yet both nodes' features must come on.
TEST_F(RunnerTest, AStepOfNodesAlreadyDoneSwitchesTheirFeaturesOnAndEndsAtOnce) {
    manager->ForceActivateToDoList(AddList("L0", 0, [] {
        std::vector<std::unique_ptr<ToDoEntity>> tasks;
        tasks.push_back(Task(Action::AddEquipment, "Reception"));
        return tasks;
    }()));
    // Completed before the step starts, so the runner meets a finished task and does not have to
    // wait for one.
    manager->CurrentList().Value()->MandatoryEntries()[0]->OnComplete();
    // Both features are switched off first; otherwise the checks at the end would pass without the
    // runner doing anything.
    features.AffectAvailability(FeatureType::Market, false);
    features.AffectAvailability(FeatureType::Construction, false);
    TutorialNode bought = Node(TutorialNodeType::Equipment, "Reception");
    bought.FeatureToEnable = {FeatureType::Market};
    TutorialNode follower = Node(TutorialNodeType::AvatarBaloon, "Speech");
    follower.MasterNodeID = "Reception";
    follower.FeatureToEnable = {FeatureType::Construction};
    Steps({Step("Shop", {bought, follower})});
    Ready();

    EXPECT_TRUE(service.TryToStartTutorial("Shop"));
    Frames(2);
    EXPECT_TRUE(equipment.executed.empty()) << "its task is done";
    EXPECT_TRUE(avatar.executed.empty()) << "its master node is done";
    EXPECT_TRUE(features.IsAvailable(FeatureType::Market).Value());
    EXPECT_TRUE(features.IsAvailable(FeatureType::Construction).Value());
    EXPECT_FALSE(service.HasActiveStep());
    EXPECT_EQ(service.CompletedSteps(), std::vector<std::string>{"Shop"});
}

TEST_F(RunnerTest, NodesPlayInOrderAndOnlyTheFirstReportOfANodeMovesOn) {
    TutorialNode first = Node(TutorialNodeType::AvatarBaloon, "One");
    first.OutroAvatarKeys = {Line("OUTRO")};
    Steps({Step("Talk", {first, Node(TutorialNodeType::AvatarBaloon, "Two")})});
    Ready();
    service.TryToStartTutorial("Talk");
    Frames(2);
    ASSERT_EQ(avatar.executed, std::vector<std::string>{"One"});
    EXPECT_EQ(service.CurrentNodeId(), "One");

    // The second call repeats the report while the outro is still up. It must neither queue a
    // second outro nor push the step past "Two".
    avatar.FinishNode();
    avatar.FinishNode();
    EXPECT_EQ(guidance.lines, std::vector<std::string>{"OUTRO"}) << "one end, one outro";
    EXPECT_EQ(avatar.executed, std::vector<std::string>{"One"}) << "the outro plays before the step moves on";
    guidance.FinishLines();
    EXPECT_EQ(avatar.executed, (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(service.CurrentNodeId(), "Two");
}

// A state keeps one finish callback at a time, and code outside the runner may have set it. The
// runner has to install its own with each node, or the step would wait for a report that goes
// elsewhere.
TEST_F(RunnerTest, ABorrowedStateReportsToTheRunnerAgainWhenTheRunnerGivesItANode) {
    Steps({Step("Talk",
                {Node(TutorialNodeType::AvatarBaloon, "One"), Node(TutorialNodeType::AvatarBaloon, "Two")})});
    Ready();
    TutorialNode borrowed = Node(TutorialNodeType::AvatarBaloon, "Elsewhere");
    int modelReports = 0;
    // The cast reaches the base class's public Execute, which takes a callback. HandState declares
    // a protected Execute of its own, and that hides the base overload when called on avatar
    // directly.
    static_cast<TutorialStateBase&>(avatar).Execute(borrowed, [&](const TutorialNode&) { ++modelReports; });
    avatar.FinishNode();
    ASSERT_EQ(modelReports, 1);

    service.TryToStartTutorial("Talk");
    Frames(2);
    avatar.FinishNode();
    EXPECT_EQ(modelReports, 1) << "the model's callback went with its node";
    EXPECT_EQ(service.CurrentNodeId(), "Two") << "the runner heard its own node end";
}

// If done nodes were matched by id alone, finishing the first empty id would also mark the second
// as done and skip it.
TEST_F(RunnerTest, NodesWithoutAnIdAreNeverCountedDone) {
    // Designers give every node an id; steps made in code may not, and each such node still plays.
    TutorialNodeContainer step =
        Step("Talk", {Node(TutorialNodeType::AvatarBaloon, ""), Node(TutorialNodeType::AvatarBaloon, "")});
    std::vector<TutorialNodeContainer> all;
    all.push_back(step);
    steps = TutorialNodeContainerHandler();
    std::string error;
    // Set is called directly because the fixture's Steps helper asserts success, and here a
    // refusal is expected.
    EXPECT_FALSE(steps.Set(all, {}, &error)) << "the design data refuses them";
    EXPECT_NE(error.find("without an id"), std::string::npos) << error;

    // The step goes straight to the runner, since the service knows only accepted design data. It
    // is handed over before saveReady turns true, so it also has to survive that wait.
    runner.StartStep(step, {}, {});
    saveReady.Set(true);
    Frames(2);
    avatar.FinishNode();
    // Both recorded ids are empty strings, so the count is what shows that the second node played.
    EXPECT_EQ(avatar.executed.size(), 2u);
}

// The step's id equals the list's id, "L0", and that ties its life to the list. The node is still
// waiting to be executed, so the stop cannot depend on a state reporting its end.
TEST_F(RunnerTest, AStepNamedAfterAListStopsWhenTheListIsCompletedEvenWhileItsNodeWaitsForDaylight) {
    ToDoList& list = AddList("L0", 0, [] {
        std::vector<std::unique_ptr<ToDoEntity>> tasks;
        tasks.push_back(Task(Action::AddEquipment, "Reception"));
        return tasks;
    }());
    manager->ForceActivateToDoList(list);
    Steps({Step("L0", {Node(TutorialNodeType::RestCustomer, "Rest")})});
    Ready();
    // Set before the start: DaylightState is a day-time-only state, so the runner holds its node
    // back at night.
    day.isDay.Set(false);
    service.TryToStartTutorial("L0");
    Frames(2);
    ASSERT_EQ(daylight.executed, 0) << "it waits for the morning";
    EventsHolder<OnToDoListCompleted>::Invoke(OnToDoListCompleted{&list});
    EXPECT_FALSE(service.HasActiveStep());
    // No step is called "Other". An unknown name is accepted while nothing runs and refused while
    // a step is active, so true here proves that the old step let go.
    EXPECT_TRUE(service.TryToStartTutorial("Other")) << "the next step is not blocked";
}

TEST_F(RunnerTest, StoppingGivesTheDayBackBeforeTheSaveAndClearsTheGuidance) {
    TutorialNodeContainer step = Step("Day", {Node(TutorialNodeType::AvatarBaloon, "One")});
    step._isForcedDayTime = true;
    Steps({step});
    Ready();
    service.TryToStartTutorial("Day");
    Frames(2);
    ASSERT_FALSE(features.IsAvailable(FeatureType::DayNight).Value()) << "the day stands still";
    // A target is set by hand so that there is something for Stop to clear.
    guidance.ForceSetTarget(
        std::make_shared<TutorialVisualTarget>(TutorialObserveType::BackToScene, std::monostate{}, 0));

    // Sampled inside the save event, because a check after Stop could not tell which came first.
    // It starts false, so the test also fails if no save is requested.
    bool dayOnWhenSaved = false;
    engine::Owner listener;
    EventsHolder<OnNeedsToSave>::Subscribe(listener, [&](const OnNeedsToSave&) {
        dayOnWhenSaved = features.IsAvailable(FeatureType::DayNight).Value();
    });
    // Called on the runner, since the service's StopTutorial leaves a step alone once the runner
    // holds it.
    runner.Stop();
    EXPECT_TRUE(dayOnWhenSaved);
    EXPECT_EQ(guidance.target.Value(), nullptr);
    EXPECT_EQ(runner.AvailableWindows().size(), 1u);
    EXPECT_EQ(runner.AvailableWindows().front(), WindowType::All);
    EXPECT_FALSE(service.HasActiveStep()) << "the service heard the end";
}

// The same event can finish a node and stop a step. This step is called "Lesson", not "L0", so it
// must take the event as the end of its first node and carry on.
TEST_F(RunnerTest, TheListCompletionReachesTheFinishNodeBeforeTheStepStops) {
    ToDoList& list = AddList("L0", 0, [] {
        std::vector<std::unique_ptr<ToDoEntity>> tasks;
        tasks.push_back(Task(Action::AddEquipment, "Reception"));
        return tasks;
    }());
    manager->ForceActivateToDoList(list);
    listEnd.finishOnListCompleted = true;
    Steps({Step("Lesson", {Node(TutorialNodeType::TodoListComplete, "L0"),
                           Node(TutorialNodeType::AvatarBaloon, "After")})});
    Ready();
    service.TryToStartTutorial("Lesson");
    Frames(2);
    ASSERT_EQ(listEnd.executed, std::vector<std::string>{"L0"});
    // One event both ends "L0" and starts "After"; no frame runs between this call and the check.
    EventsHolder<OnToDoListCompleted>::Invoke(OnToDoListCompleted{&list});
    EXPECT_EQ(avatar.executed, std::vector<std::string>{"After"})
        << "a step not named after the list goes on";
}
