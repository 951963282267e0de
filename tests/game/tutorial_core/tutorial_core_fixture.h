/*
 * Wires a real tutorial runner and service to fakes that record what they are asked and leave the
 * timing to the test. The constructor connects everything, and both objects share the same
 * features, guidance, input and runtime, so an effect of one is visible through the other. A test
 * normally gives the design data to Steps, calls Ready to bring the save back, starts a step by
 * name and lets frames pass. Nodes then end when the test calls FinishNode on the state that was
 * given the node. Mini games, the intro and triggers work the same way, through a stored callback
 * or pointer.
 */
#pragma once

#include "../tutorial_node_states/node_states_fixture.h"
#include "engine/inject/container.h"
#include "game/framework/balance/migration_rewards_config.h"
#include "game/framework/helpers/dev_config.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/framework/services/actions/actions_queue.h"
#include "game/startup/persistence/i_runtime_manager.h"
#include "game/tutorial/core/modular_tutorial_runner.h"
#include "game/tutorial/core/tutorial_camera.h"
#include "game/tutorial/core/tutorial_service.h"
#include "game/tutorial/core/tutorial_trigger.h"
#include "platform/reports.h"
#include "support/dev_switches.h"
#include "support/fake_features.h"
#include "support/still_camera.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace veloria::testing {

// Day and night change when a test sets isDay; no clock runs behind it.
class SwitchableDay final : public IDayNightService {
public:
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsDay() const override { return isDay; }
    // The counter keeps its default value and does not follow isDay.
    [[nodiscard]] const engine::ReadOnlyProperty<TimeSpan>& CurrentCounter() const override {
        return _counter;
    }
    [[nodiscard]] float DayDurationInMin() const override { return 8; }
    [[nodiscard]] float NightDurationInMin() const override { return 2; }
    engine::Property<bool> isDay{true};

private:
    engine::Property<TimeSpan> _counter;
};

// Pausing is a flag, not a nesting count: two PauseGame calls followed by one ResumeGame leave the
// game running.
class CountingRuntime final : public IRuntimeManager {
public:
    [[nodiscard]] bool IsPausedGame() const override { return paused; }
    void PauseGame() override { paused = true; }
    void ResumeGame() override { paused = false; }
    bool paused = false;
};

// Pushed work is dropped without being run, so a test cannot rely on a queued action taking
// effect. Clearing ready makes the queue report that tutorials have to wait.
class ReadyQueue final : public IActionsQueue {
public:
    void Push(std::function<void()>) override {}
    void Push(std::unique_ptr<GameAction>) override {}
    [[nodiscard]] bool IsBusy() const override { return false; }
    [[nodiscard]] bool IsReadyForTutorials() const override { return ready; }
    bool ready = true;
};

// Accepts every start but plays nothing; a game is over when the test calls finish.
class NoMiniGames final : public IMiniGamesService {
public:
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsRunning() const override { return running; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsPaused() const override { return _off; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsAvailable() const override { return _off; }
    [[nodiscard]] const engine::ReadOnlyProperty<std::optional<RunningMiniGame>>& Current() const override {
        return _current;
    }
    [[nodiscard]] IMiniGameData* GetMiniGameData(MiniGameType) override { return nullptr; }
    [[nodiscard]] bool CanStart() const override { return true; }
    // Keeps the latest callback, so a second start replaces the first. finish is empty until then,
    // and calling an empty std::function throws. running is left as it was; a test that needs it
    // sets it.
    bool Start(MiniGameType type, MiniGameRunSource source, std::function<void()> onFinish) override {
        started.push_back({type, source});
        finish = std::move(onFinish);
        return true;
    }
    void CountCurrentRun() override {}
    [[nodiscard]] bool IsFinishing() const override { return false; }
    void TryFinishCurrentMiniGame() override {}

    bool running = false;
    std::vector<std::pair<MiniGameType, MiniGameRunSource>> started;
    std::function<void()> finish;

private:
    // One property answers both IsPaused and IsAvailable, so the two always read false here, even
    // though CanStart says true.
    engine::Property<bool> _off{false};
    engine::Property<std::optional<RunningMiniGame>> _current;
};

// Holds the intro open until the test calls done, which is empty before the first Show.
class StillIntro final : public IIntroPlayer {
public:
    void Show(std::function<void()> onDone) override {
        ++shown;
        done = std::move(onDone);
    }
    void Hide() override { ++hidden; }
    int shown = 0;
    int hidden = 0;
    std::function<void()> done;
};

class NoBackendAnalytics final : public platform::IBackendAnalytics {
public:
    void SetUserId(const std::string&) override {}
    // Keeps the event names in order and drops their values.
    void LogEvent(const std::string& name, const platform::ReportValues&) override { events.push_back(name); }
    std::vector<std::string> events;
};

/// A trigger a test fires by hand.
class HandTrigger final : public TutorialTrigger {
public:
    explicit HandTrigger(bool activeAtOnce) : _activeAtOnce(activeAtOnce) {}
    [[nodiscard]] std::string_view Id() const override { return "Hand"; }
    // Activation happens here and not in the constructor, so whoever owns the trigger can prepare
    // before it fires. An active-at-once trigger therefore fires during the Subscribe call itself.
    void Subscribe() override {
        if (_activeAtOnce) SetActivated(true);
    }
    void Fire() { SetActivated(true); }

private:
    bool _activeAtOnce;
};

/// Makes hand triggers: "StartDuzuzovuvude" is active as soon as it watches, any other when the test fires
/// it.
class HandTriggers final : public ITutorialTriggers {
public:
    std::unique_ptr<TutorialTrigger> Create(const TutorialTriggerConfig& config) override {
        auto trigger = std::make_unique<HandTrigger>(config.Kind == "StartDuzuzovuvude");
        // The plain pointer is taken before ownership passes to the caller. It stays valid only as
        // long as the caller keeps the trigger, so a test may use made[i] while the step's
        // triggers are alive.
        made.push_back(trigger.get());
        return trigger;
    }
    std::vector<HandTrigger*> made;
};

/// A node state that a test finishes by hand; it records the nodes it was given and the events it heard.
class HandState final : public TutorialStateBase {
public:
    HandState(std::string name, std::vector<TutorialNodeType> types)
        : _name(std::move(name)), _types(std::move(types)) {}
    [[nodiscard]] std::string_view StateName() const override { return _name; }
    // The span points into _types, which is filled once in the constructor and must not change
    // afterwards.
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override { return _types; }
    void Update(const TutorialEvent& event) override {
        ++heard;
        // Every event is counted, but a completed list ends the node only if the test asked for
        // it; otherwise the node stays open until FinishNode.
        if (finishOnListCompleted && event.As<OnToDoListCompleted>()) FinishNode();
    }
    void FinishNode() override { ReportFinished(); }
    /// The same report again, as a state that reports twice would.
    void ReportAgain(const TutorialNode& node, const FinishCallback& callback) { callback(node); }

    std::vector<std::string> executed;
    int heard = 0;
    bool finishAtOnce = false;
    bool finishOnListCompleted = false;

protected:
    void Execute(const TutorialNode& node) override {
        // Recorded before finishing, because the report can lead straight to the next node, even
        // one for this same state. With "One" and "Two" both finishing at once, recording
        // afterwards would give "Two", "One".
        executed.push_back(node.Id);
        if (finishAtOnce) FinishNode();
    }

private:
    std::string _name;
    std::vector<TutorialNodeType> _types;
};

/// A state that needs daylight.
class DaylightState final : public TutorialStateBase, public IDayTimeOnly {
public:
    [[nodiscard]] std::string_view StateName() const override { return "DaylightState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override { return _types; }
    void Update(const TutorialEvent&) override {}
    void FinishNode() override { ReportFinished(); }
    // Ignores the change of day; holding a node back until morning is left to the runner, and a
    // test sees it as executed staying 0.
    void OnChangeDayTime(bool) override {}
    int executed = 0;

protected:
    void Execute(const TutorialNode&) override { ++executed; }

private:
    std::vector<TutorialNodeType> _types{TutorialNodeType::RestCustomer};
};

/// The runner and the service over a small to-do salon, with node states a test plays by hand.
class TutorialCoreFixture : public NodeStatesFixture {
public:
    // The wiring order follows what each part is handed: the camera needs its input, the runner
    // needs the camera, and the service needs the runner.
    TutorialCoreFixture() {
        Start();
        camera.Inject(input, {});
        // The runner gets the manager directly, but the service looks it up lazily through the
        // container, so it has to be bound there. The instance already exists and is bound as it
        // is.
        container.Bind<IToDoManager>().FromInstance(*manager).WithoutInjection();
        runner.Inject({&avatar, &equipment, &listEnd, &daylight}, guidance, camera, *manager, salon, features,
                      day, input, runtime, actions);
        service.Inject(runner, steps, engine::Lazy<IToDoManager>(&container), miniGames, switches, runtime,
                       formulasService, migration, bills, input, features, guidance, triggers, intro,
                       backendAnalytics);
    }

    /// A node of `type` with `id`, its windows and lines.
    static TutorialNode Node(TutorialNodeType type, std::string id,
                             std::vector<WindowType> windows = {WindowType::All}) {
        // The base helper must be named in full. This Node hides it, and an unqualified call would
        // pick this function again through the default windows and recurse without end.
        TutorialNode node = NodeStatesFixture::Node(type, std::move(id));
        node.AvailableWindows = std::move(windows);
        return node;
    }
    static TutorialNodeContainer Step(std::string id, std::vector<TutorialNode> nodes) {
        TutorialNodeContainer step;
        step._id = std::move(id);
        step._tutorialNodes = std::move(nodes);
        // Most tests start steps without a to-do list.
        step._isEventDriven = true;
        return step;
    }
    /// The steps the service knows.
    void Steps(std::vector<TutorialNodeContainer> containers,
               std::vector<TutorialNodeContainer> triggering = {}) {
        std::string error;
        // A failed ASSERT returns from this helper only; the test is marked as failed, but its
        // body goes on.
        ASSERT_TRUE(steps.Set(std::move(containers), std::move(triggering), &error)) << error;
    }
    /// The saved game is back; the first run is already over unless `firstRun`.
    void Ready(bool firstRun = false) {
        // Marks the first run as over while passing back the steps already completed, so calling
        // Ready does not wipe them. With firstRun the service keeps its fresh state.
        if (!firstRun) service.Deserialize(SerializedTutorialData{true, true, service.CompletedSteps()});
        // The runner watches the property and the service gets the call. The property goes first,
        // so whatever the service starts meets a runner that knows the save is back.
        saveReady.Set(true);
        service.OnSaveReady();
    }

    engine::Container container;
    // Declared before runner, which takes it in its constructor; members are built in the order of
    // declaration.
    engine::Property<bool> saveReady{false};
    FakeFeatures features;
    SwitchableDay day;
    StillCamera input;
    CountingRuntime runtime;
    ReadyQueue actions;
    NoMiniGames miniGames;
    DevSwitches switches;
    MigrationRewardsConfig migration;
    StillIntro intro;
    NoBackendAnalytics backendAnalytics;
    HandTriggers triggers;
    TutorialNodeContainerHandler steps;
    TutorialCamera camera{scheduler};
    HandState avatar{"AvatarState", {TutorialNodeType::AvatarBaloon}};
    // One state serves two node types, so both are recorded in the same executed list.
    HandState equipment{"EquipmentState", {TutorialNodeType::Equipment, TutorialNodeType::ForceBuyEquipment}};
    HandState listEnd{"ListEndState", {TutorialNodeType::TodoListComplete}};
    DaylightState daylight;
    // The runner and the service stand last, so they are destroyed before the fakes, states and
    // steps they were given.
    ModularTutorialRunner runner{scheduler, saveReady};
    TutorialService service;
};

}  // namespace veloria::testing
