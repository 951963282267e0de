// The application's modes: the core machine's transition rule, the start-up modules, and the components that
// watch the current mode.
#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/canvas.h"
#include "game/devtools/production_dev_config.h"
#include "game/framework/balance/balance_snapshots_container.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/input/input_controller.h"
#include "game/framework/memory_preferences.h"
#include "game/framework/scenes/i_scene_manager.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/states/application_state_machine.h"
#include "game/framework/states/buyable_present_application_state.h"
#include "game/framework/states/disable_on_application_state.h"
#include "game/framework/states/main_initialization_application_state.h"
#include "game/framework/states/mode_states.h"
#include "game/framework/states/resource_initialization_application_state.h"
#include "game/framework/states/startup_states.h"
#include "game/framework/widgets/identified_object.h"
#include "game/framework/widgets/identified_objects_container.h"
#include "game/framework/windows/base_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace veloria;

namespace {

/// A mode that records what happens to it and what the machine reported while it entered.
class RecordingState final : public ApplicationState {
public:
    explicit RecordingState(std::string name) : _name(std::move(name)) {}
    [[nodiscard]] std::string_view StateName() const override { return _name; }
    void OnEnter(std::span<const std::any> arguments) override {
        ++enters;
        argumentCount = arguments.size();
        // The machine is asked during the enter, so this holds whatever it still reports as
        // current at that moment. In the first test, running Second leaves &first here. A state
        // without a machine records null instead of failing.
        currentWhileEntering = StateMachine() ? StateMachine()->CurrentState().Value() : nullptr;
    }
    void OnExit() override { ++exits; }

    int enters = 0, exits = 0;
    std::size_t argumentCount = 0;
    // Null both before the first enter and when no mode was current at that time, so only a
    // non-null value tells a test something definite.
    ApplicationState* currentWhileEntering = nullptr;

private:
    std::string _name;
};

/// The part of the blocking notice the start-up uses.
class FakeConnectionChecker final : public IConnectionChecker {
public:
    engine::Task<bool> CheckConnection(engine::CancellationToken) override { co_return true; }
    void ShowNotification(std::function<void()>, std::function<void()>) override {}
    // Keeps the key and the confirm callback but does not call the callback. A test therefore
    // stays in the failed start-up and can inspect it, with nothing pressing the button on its
    // behalf.
    void ShowCustomNotification(const std::string& key, std::function<void()> onConfirm) override {
        shownKeys.push_back(key);
        confirm = std::move(onConfirm);
        hidden = false;
    }
    void HideNotification() override { hidden = true; }
    [[nodiscard]] bool IsHidden() const override { return hidden; }

    std::vector<std::string> shownKeys;
    std::function<void()> confirm;
    // True means that no notice is up. A test sets it to false beforehand to imitate another
    // notice already on screen.
    bool hidden = true;
};

/// Scenes that never finish loading, so a loading mode stays current.
class PendingScenes final : public ISceneManager {
public:
    engine::Task<> LoadScene(SceneType, LoadSceneMode) override {
        // The condition can never become true, so the coroutine stays suspended here and whoever
        // awaits it never gets past the load.
        co_await engine::WaitUntil([] { return false; });
    }
    engine::Task<> LoadScene(std::string_view, LoadSceneMode) override {
        co_await engine::WaitUntil([] { return false; });
    }
    engine::Task<> UnloadScene(SceneType) override { co_return; }
    engine::Task<> UnloadScene(std::string_view) override { co_return; }
    [[nodiscard]] bool IsLoaded(SceneType) const override { return false; }
    [[nodiscard]] bool IsLoaded(std::string_view) const override { return false; }
};

/// A start-up module that records the order it was started in.
class Module : public virtual IBaseDynamicModule {
public:
    // The log is kept by reference, so the vector must outlive the module. Several modules share
    // one vector, which is what makes their relative order visible.
    Module(std::string name, int priority, std::vector<std::string>& log)
        : _name(std::move(name)), _priority(priority), _log(log) {}
    [[nodiscard]] std::int32_t PriorityOrder() const override { return _priority; }
    [[nodiscard]] std::string_view ModuleName() const override { return _name; }

protected:
    // The suffix tells which way the module was started: "Remote" becomes "Remote (awaited)",
    // while a plain synchronous module adds nothing to its name.
    void Started(const char* how) { _log.push_back(_name + how); }

private:
    std::string _name;
    int _priority;
    std::vector<std::string>& _log;
};

// Covers the three results of a synchronous start: success, a returned false and an exception.
// With throws set, the result value is never reached.
class SyncModule final : public Module, public IDynamicLoadableModule {
public:
    SyncModule(std::string name, int priority, std::vector<std::string>& log, bool result = true,
               bool throws = false)
        : Module(std::move(name), priority, log), _result(result), _throws(throws) {}
    bool InitializeSystem() override {
        // Logged before the outcome is decided, so a module that fails or throws still leaves its
        // entry and the tests can tell "started and failed" from "never started".
        Started("");
        if (_throws) throw std::runtime_error("broken design data");
        return _result;
    }

private:
    bool _result, _throws;
};

/// Awaited: it finishes a frame later.
class AsyncModule : public virtual Module, public IAsyncDynamicLoadableModule {
public:
    using Module::Module;
    engine::Task<bool> InitializeSystem() override {
        // The wait comes before the log entry, so the entry appears only after a later frame.
        // Tests use this to see where the start-up first gave up control.
        co_await engine::NextFrame();
        Started(" (awaited)");
        co_return true;
    }
};

// Derives from Module virtually, so that a class joining it with AsyncModule has one name, one
// priority and one log. Its own suffix makes a synchronous start show up in the log if a module
// with both kinds is ever started that way.
class BothSyncPart : public virtual Module, public IDynamicLoadableModule {
public:
    using Module::Module;
    bool InitializeSystem() override {
        Started(" (sync)");
        return true;
    }
};

/// Both kinds at once (each through its own base, as C++ allows): it must be awaited, never started
/// synchronously.
class BothModule final : public BothSyncPart, public AsyncModule {
public:
    // Module is a virtual base, so the most derived class constructs it. The empty name and zero
    // priority passed to the two middle classes are ignored, and the name and priority given here
    // are the ones in force.
    BothModule(std::string name, int priority, std::vector<std::string>& log)
        : Module(std::move(name), priority, log), BothSyncPart("", 0, log), AsyncModule("", 0, log) {}
};

// Has a priority and a name but neither of the loadable interfaces, so there is nothing to start.
// It takes a place in the ordering and leaves no entry in the log.
class BaseOnlyModule final : public Module {
public:
    using Module::Module;
};

class StatesTest : public ::testing::Test {
protected:
    // The binding is reached through static calls and so is not tied to one fixture. It is dropped
    // before the new core is bound, and again in the destructor, so that one test does not see
    // another's machine.
    StatesTest() {
        ApplicationStateMachine::ForgetBinding();
        container.Bind<engine::Container>().FromInstance(container);
        core = &Machine("Core");
        // The core is bound before the container is built and before it has any states. Tests add
        // those afterwards, while its node is still inactive.
        ApplicationStateMachine::TryBind(container, core);
        container.Build();
    }
    // Members are destroyed in reverse order, which would take the container away before the
    // runtime. Clearing the scenes here lets nodes and their components go while the container
    // they were injected from is still alive.
    ~StatesTest() override {
        runtime.GetScenes().Clear();
        ApplicationStateMachine::ForgetBinding();
    }

    // Makes a root in the persistent scene and returns its machine asleep. Use it with Add and
    // then Start: states added after Start would miss both the injection and the activation done
    // there.
    ApplicationStateMachine& Machine(const char* name) {
        engine::Node& node = runtime.GetScenes().Persistent().CreateRoot(name);
        node.SetActive(false);  // woken once its states are in place
        return node.AddComponent<ApplicationStateMachine>();
    }
    // The first string names the node and the remaining arguments go to the state's constructor.
    // For a RecordingState the name therefore appears twice: once for the node and once for
    // StateName().
    template <class T, class... Args>
    T& Add(ApplicationStateMachine& machine, const char* name, Args&&... args) {
        auto& state = machine.GetNode().CreateChild(name).AddComponent<T>(std::forward<Args>(args)...);
        return state;
    }
    // Injects the machine, then the states below it, and only then wakes the node, so nothing
    // wakes without its dependencies. The closing frame lets the machine carry out its start
    // before the test looks at it.
    void Start(ApplicationStateMachine& machine) {
        container.Inject(machine);
        // The machine's node is still inactive at this point, so the search has to take in
        // inactive nodes. States are handed the core even when they sit under a scene machine,
        // because the core is what runs them.
        for (auto* state : machine.GetNode().GetComponentsInChildren<ApplicationState>(true))
            state->Inject(container, *core);
        machine.GetNode().SetActive(true);
        Frame();
    }
    // One step of a sixtieth of a second. Waits for the next frame and activation work move on
    // only when a test calls this.
    void Frame() { runtime.Step(engine::Seconds(1.0f / 60)); }

    engine::Runtime runtime;
    engine::Container container;
    ApplicationStateMachine* core = nullptr;
};

}  // namespace

TEST_F(StatesTest, TheCoreStartsItsFirstStateAndATransitionExitsRenamesAndAnnouncesInThatOrder) {
    auto& first = Add<RecordingState>(*core, "First", "First");
    auto& second = Add<RecordingState>(*core, "Second", "Second");
    std::vector<ApplicationState*> seen;
    // Subscribed before the machine starts, when nothing is current. The subscription reports the
    // present value at once, which is why the expected list begins with a null entry.
    core->CurrentState().Subscribe(runtime.GetScenes().Persistent(),
                                   [&](ApplicationState* s) { seen.push_back(s); });
    Start(*core);

    EXPECT_EQ(first.enters, 1);
    EXPECT_EQ(first.GetNode().Name(), "First(running)");
    // One call covers the whole transition: First is exited and loses its "(running)" suffix,
    // Second is entered and gains it, and the subscribers are told last.
    core->RunState(second);
    EXPECT_EQ(first.exits, 1);
    EXPECT_EQ(first.GetNode().Name(), "First");
    EXPECT_EQ(second.GetNode().Name(), "Second(running)");
    EXPECT_EQ(second.currentWhileEntering, &first) << "watchers learn of the change only after the enter";
    EXPECT_EQ(seen, (std::vector<ApplicationState*>{nullptr, &first, &second}));

    ::testing::internal::CaptureStderr();
    // Running the mode that is already current is refused with a log line. A test that wants a
    // second enter has to leave the mode first.
    core->RunState(second);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Second is already running"), std::string::npos);
    EXPECT_EQ(second.enters, 1) << "neither exited nor entered again";
    EXPECT_EQ(second.exits, 0);

    core->RunState(first, {std::any(true)});
    EXPECT_EQ(first.argumentCount, 1u) << "a run by instance hands its argument through";
}

TEST_F(StatesTest, RunByTypeTakesTheFirstRegisteredAndRefusesOnASceneMachine) {
    auto& loading = Add<LoadingApplicationState>(*core, "Loading");
    auto& scene = Machine("Scene");
    auto& firstMain = Add<MainApplicationState>(scene, "Main");
    auto& secondMain = Add<MainApplicationState>(scene, "OtherMain");
    auto& construction = Add<ConstructionApplicationState>(scene, "Construction");
    // Switched off before Start, so this state never joins the registry. The count below is 4:
    // Loading, the two Mains and Construction.
    Add<RecordingState>(scene, "Off", "Off").GetNode().SetActive(false);
    PendingScenes scenes;
    // This longer Inject supplies the scene manager, which the two-argument call in Start does
    // not. It has to come before the core starts, because Loading is the first state and is
    // entered straight away.
    loading.Inject(container, *core, scenes);  // loads for ever, so it stays current
    Start(*core);
    // Starting the second machine registers its states with the core but does not change the
    // current mode, which is still Loading afterwards.
    Start(scene);
    ASSERT_EQ(core->AvailableStates().Count(), 4u) << "inactive states are never registered";
    ASSERT_EQ(core->CurrentState().Value(), &loading);
    EXPECT_TRUE(core->IsLoading());
    EXPECT_FALSE(core->IsRunningMainState());
    core->ReloadGame();
    EXPECT_EQ(core->CurrentState().Value(), &loading) << "no reload while loading";

    // The qualified call reaches the interface's lookup by type, not the run by instance used in
    // other tests. Two states match, and the one added first is taken, although both live under
    // the scene machine.
    core->IApplicationStateMachine::RunState<MainApplicationState>();
    EXPECT_EQ(core->CurrentState().Value(), &firstMain);
    EXPECT_TRUE(core->IsRunningMainState());
    EXPECT_FALSE(core->IsLoading());
    (void)secondMain;

    ::testing::internal::CaptureStderr();
    // The same call made on a scene machine changes nothing and logs a refusal. The next two calls
    // add one line each: asking for the current state as a type it is not, then running a type
    // nobody registered.
    scene.IApplicationStateMachine::RunState<ConstructionApplicationState>();
    EXPECT_NE(core->CurrentState().Value(), &construction);
    EXPECT_EQ(core->CurrentStateAs<CleaningApplicationState>(), nullptr);
    core->IApplicationStateMachine::RunState<CleaningApplicationState>();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Running state on not core state machine"), std::string::npos);
    EXPECT_NE(log.find("MainApplicationState is not of type CleaningApplicationState"), std::string::npos);
    EXPECT_NE(log.find("There is no actual application state of type CleaningApplicationState"),
              std::string::npos);
}

TEST_F(StatesTest, ASceneThatGoesTakesItsStatesOutOfTheRegistryEvenWhenOneIsCurrent) {
    auto& idle = Add<RecordingState>(*core, "Idle", "Idle");
    Start(*core);
    auto& scene = Machine("Scene");
    auto& played = Add<RecordingState>(scene, "Played", "Played");
    Add<RecordingState>(scene, "Other", "Other");
    Start(scene);
    // Idle from the core plus Played and Other from the scene, all in the one registry that the
    // core keeps.
    ASSERT_EQ(core->AvailableStates().Count(), 3u);
    core->RunState(played);

    // The checks follow with no frame in between, so unregistering has to happen during the
    // destruction itself. Putting it off to the next frame would leave pointers to dead states in
    // the meantime.
    scene.GetNode().Destroy();
    // The registry and the current state must not point at freed states.
    EXPECT_EQ(core->AvailableStates().Count(), 1u);
    EXPECT_EQ(core->CurrentState().Value(), nullptr);
    Frame();
    core->RunState(idle);
    // One enter came from Start and the other from this run, which shows that the core can still
    // make a transition after its current state has vanished.
    EXPECT_EQ(idle.enters, 2);
}

TEST_F(StatesTest, ModulesStartByPriorityInBindingOrderAndTheMainStateFollowsTheEnter) {
    std::vector<std::string> started;
    SyncModule salon("Salon", 0, started), lootboxes("Lootboxes", 0, started),
        serializer("Serializer", 3, started);
    // The priorities run Paths -1, Salon and Lootboxes 0, Remote 1, Both 2, Serializer 3. Lower
    // numbers go first, and the two zeros keep the order in which they are listed.
    BaseOnlyModule paths("Paths", -1, started);
    AsyncModule remote("Remote", 1, started);
    BothModule both("Both", 2, started);
    auto& scene = Machine("Scene");
    auto& init = Add<MainInitializationApplicationState>(scene, "Init");
    auto& main = Add<MainApplicationState>(scene, "Main");
    Start(*core);
    Start(scene);
    veloria::ProductionDevConfig dev;
    veloria::BalanceSnapshotsContainer balance;
    FakeConnectionChecker notice;
    // Takes the full list first, then the synchronous modules, then the awaited ones. Both stands
    // in all three lists and must still be ordered and started once.
    init.Inject(container, *core, dev, balance, notice,
                {&serializer, &salon, &paths, &remote, &lootboxes, &both},
                {&serializer, &salon, &lootboxes, &both}, {&remote, &both});
    EXPECT_EQ(init.OrderedModules().size(), 6u) << "each module once";

    // Runs Paths, which logs nothing, then Salon and Lootboxes, and stops inside Remote, which
    // waits for a frame before it logs. That is why two entries are present before any frame has
    // passed.
    core->RunState(init);
    EXPECT_EQ(started, (std::vector<std::string>{"Salon", "Lootboxes"}))
        << "up to the first wait, inside the enter";
    // Remote and Both each need a frame to finish, so five leaves room to spare for Serializer and
    // the change to the main state.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(started, (std::vector<std::string>{"Salon", "Lootboxes", "Remote (awaited)", "Both (awaited)",
                                                 "Serializer"}));
    EXPECT_EQ(core->CurrentState().Value(), &main);
    EXPECT_EQ(init.LastOutcome(), MainInitializationApplicationState::Outcome::Succeeded);
}

TEST_F(StatesTest, AFailedOrThrowingModuleStopsTheStartUpAndTellsThePlayerOnce) {
    // When throws is set, result plays no part. The throwing case sets result to true, so the
    // exception alone has to cause the failure.
    struct Case {
        const char* name;
        bool result, throws, noticeUp;
        std::size_t notices;
    };
    for (const Case& c :
         {Case{"reports failure", false, false, false, 1}, Case{"throws", true, true, false, 1},
          Case{"fails behind another notice", false, false, true, 0}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> started;
        SyncModule broken("Broken", 0, started, c.result, c.throws), later("Later", 5, started);
        FakeConnectionChecker notice;
        // In the third case a notice is already up. The start-up still fails, but it must not put
        // its own message over the one being shown, so no key is recorded.
        notice.hidden = !c.noticeUp;
        auto& scene = Machine("Scene");
        auto& init = Add<MainInitializationApplicationState>(scene, "Init");
        Add<MainApplicationState>(scene, "Main");
        // The core belongs to the fixture and is shared by the three cases, so it is started once,
        // in the first. Wrapping one side in std::string compares the text rather than the
        // pointers.
        if (c.name == std::string("reports failure")) Start(*core);
        Start(scene);
        veloria::ProductionDevConfig dev;
        veloria::BalanceSnapshotsContainer balance;
        init.Inject(container, *core, dev, balance, notice, {&broken, &later}, {&broken, &later}, {});
        core->RunState(init);
        for (int i = 0; i < 3; ++i) Frame();
        // Later has priority 5 and would run second. Its absence shows that the sequence ends at
        // the failed module instead of skipping over it.
        EXPECT_EQ(started, (std::vector<std::string>{"Broken"}));
        EXPECT_EQ(core->CurrentState().Value(), &init) << "the playing mode is never entered";
        EXPECT_EQ(init.LastOutcome(), MainInitializationApplicationState::Outcome::Failed);
        // An ASSERT rather than an EXPECT, because the next line indexes the vector and needs the
        // count to be right.
        ASSERT_EQ(notice.shownKeys.size(), c.notices);
        if (c.notices) EXPECT_EQ(notice.shownKeys[0], "FAILED_TO_LOAD_GAME");
        // The state was given modules, configuration and a notice that are locals of this pass.
        // Its scene has to go before they do, and the next case then begins without the old Init
        // and Main in the registry.
        scene.GetNode().Destroy();
        Frame();
    }
}

TEST_F(StatesTest, CleaningAnnouncesItsAreaOnlyWhenItIsGivenOne) {
    auto& cleaning = Add<CleaningApplicationState>(*core, "Cleaning");
    Add<MainApplicationState>(*core, "Main");
    std::vector<OnCleanModeChanged> raised;
    auto subscription = EventsHolder<OnCleanModeChanged>::Subscribe(
        runtime.GetScenes().Persistent(), [&](const OnCleanModeChanged& e) { raised.push_back(e); });
    // With no arguments there is no area to carry, so the first event holds a null one.
    Start(*core);                                            // the first state, entered without arguments
    // The address is only compared and must never be dereferenced, since no CleanableArea lives
    // there.
    auto* area = reinterpret_cast<CleanableArea*>(&raised);  // only its identity is carried
    core->IApplicationStateMachine::RunState<MainApplicationState>();
    core->RunState(cleaning, {std::any(area)});
    cleaning.Finish();
    // The argument holds a bool, not an area pointer, so it must not be taken for an area and the
    // event carries null again.
    core->RunState(cleaning, {std::any(true)});  // a run by instance with the force flag
    // Three enters give exactly three events, each with IsActive set. Neither the change to Main
    // nor Finish adds one.
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_EQ(raised[0].CurrentArea, nullptr);
    EXPECT_EQ(raised[1].CurrentArea, area);
    EXPECT_EQ(raised[2].CurrentArea, nullptr);
    for (const auto& e : raised) EXPECT_TRUE(e.IsActive);
    EXPECT_TRUE(core->CurrentStateIs<CleaningApplicationState>());
}

TEST_F(StatesTest, DisableOnApplicationStateRestoresTheElementsAndTheCollidersOwnFlags) {
    // The recording states answer StateName() with the class names used in the "states" attribute
    // below. This lets plain recorders stand in for the real modes.
    auto& main = Add<RecordingState>(*core, "Main", "MainApplicationState");
    auto& building = Add<RecordingState>(*core, "Building", "ConstructionApplicationState");
    auto& cleaning = Add<RecordingState>(*core, "Cleaning", "CleaningApplicationState");
    Start(*core);
    auto& scene = runtime.GetScenes().Persistent();
    auto watcher = [&](engine::Node& node) -> DisableOnApplicationState& {
        auto& component = node.AddComponent<DisableOnApplicationState>();
        std::string error;
        engine::BuildContext context;
        // Sets the list through the component registry, by attribute name and text, so the parsing
        // of the comma-separated value is exercised too. Inject follows once the list is in place.
        const auto* type = engine::ComponentRegistry::Instance().Find("DisableOnApplicationState");
        EXPECT_TRUE(type && type->setAttribute(component, "states",
                                               "ConstructionApplicationState, CleaningApplicationState",
                                               context, error));
        component.Inject(*core);
        return component;
    };
    engine::Node& onCanvas = scene.CreateRoot("OnCanvas");
    auto& canvas = onCanvas.AddComponent<engine::Canvas>();
    auto& canvasCollider = onCanvas.AddComponent<engine::Collider>();
    engine::Node& offSprite = scene.CreateRoot("OffSprite");
    auto& sprite = offSprite.AddComponent<engine::SpriteRenderer>();
    auto& spriteCollider = offSprite.AddComponent<engine::Collider>();
    sprite.SetEnabled(
        false);  // already off: the mode must not switch it on, but its collider is the collider's own
    engine::Node& bare = scene.CreateRoot("Bare");
    watcher(onCanvas);
    watcher(offSprite);
    watcher(bare);

    // The three nodes cover three targets: a canvas with a collider, a sprite that is already off
    // with a collider that is on, and a node with neither canvas nor renderer.
    core->RunState(building);
    EXPECT_FALSE(canvas.Enabled());
    EXPECT_FALSE(canvasCollider.Enabled());
    EXPECT_FALSE(bare.ActiveSelf()) << "without canvas or renderer the object itself goes";
    EXPECT_FALSE(spriteCollider.Enabled());
    // If the component saved the flags again here, it would store the switched-off values, and the
    // later return to Main would leave everything off.
    core->RunState(cleaning);  // from one listed mode to another: nothing changes
    core->RunState(main);
    EXPECT_TRUE(canvas.Enabled());
    EXPECT_TRUE(canvasCollider.Enabled());
    EXPECT_TRUE(bare.ActiveSelf());
    EXPECT_FALSE(sprite.Enabled()) << "an element that was off before stays off";
    // Element and collider are remembered separately. Copying the sprite's flag to the collider
    // would leave this one off for good.
    EXPECT_TRUE(spriteCollider.Enabled()) << "its collider, on before the mode, is on again";
}

TEST_F(StatesTest, APresentationPutsBackCamerasAndCanvasesAndReturnsToTheModeItInterrupted) {
    IdentifiedObjectsContainer identified;
    auto& scene = runtime.GetScenes().Persistent();
    engine::Node& hud = scene.CreateRoot("TopHudPanel");
    // The id is what the construction mode's "objectsToHide" refers to. It is set before Inject
    // hands over the container that the mode is also given.
    hud.AddComponent<IdentifiedObject>().SetId("TopHudPanel");
    hud.GetComponent<IdentifiedObject>()->Inject(identified);
    engine::Node& mainCam = scene.CreateRoot("mainCam");
    auto& renderCam = mainCam.AddComponent<engine::Camera>();
    // The camera begins disabled and with a size of 25, so both a forgotten flag and a forgotten
    // size can be told apart from the values used during the presentation.
    renderCam.SetOrthographicSize(25);
    renderCam.SetEnabled(false);
    auto& uiCam = scene.CreateRoot("uiCam").AddComponent<engine::Camera>();
    // Listed in "additionalCams" next to uiCam but already off. Switching every listed camera on
    // at the end would be wrong for this one.
    auto& offCam = scene.CreateRoot("offCam").AddComponent<engine::Camera>();
    offCam.SetEnabled(false);
    auto& mainCanvas = scene.CreateRoot("MainCanvas").AddComponent<engine::Canvas>();

    Add<RecordingState>(*core, "Main", "MainApplicationState");
    auto& construction = Add<ConstructionApplicationState>(*core, "Construction");
    auto& present = Add<BuyablePresentApplicationState>(*core, "Present");
    engine::BuildContext context;
    std::string error;
    const auto set = [&](engine::Component& component, const char* type, const char* key, const char* value) {
        EXPECT_TRUE(engine::ComponentRegistry::Instance().Find(type)->setAttribute(component, key, value,
                                                                                   context, error))
            << error;
    };
    set(construction, "ConstructionApplicationState", "objectsToHide", "TopHudPanel");
    set(present, "BuyablePresentApplicationState", "additionalCams", "uiCam, offCam");
    set(present, "BuyablePresentApplicationState", "mainCanvasCollection", "MainCanvas");
    Start(*core);
    construction.Inject(container, *core, identified);
    auto& input = scene.CreateRoot("Input").AddComponent<InputController>();
    present.Inject(container, *core, input);
    // Stands in for the reference step of template loading. Whatever reference is asked for, the
    // answer is the mainCam node, and the second callback returns the field name unchanged.
    engine::ComponentRegistry::Instance()
        .Find("BuyablePresentApplicationState")
        ->bindReferences(
            present, [&](std::string_view) { return &mainCam; }, [](std::string_view field) { return field; },
            error);
    core->RunState(construction);
    ASSERT_FALSE(hud.ActiveSelf());

    // The change first exits construction, which shows the panel again, and then enters the
    // presentation, which turns the render camera on and the other listed camera and the canvas
    // off.
    core->RunState(present);
    EXPECT_TRUE(hud.ActiveSelf()) << "leaving construction put its objects back";
    EXPECT_TRUE(renderCam.Enabled());
    EXPECT_FALSE(uiCam.Enabled());
    EXPECT_FALSE(mainCanvas.Enabled());
    // Changed in the middle of the presentation on purpose. The size expected afterwards is 25, so
    // it has to be remembered on entering and not read on leaving.
    renderCam.SetOrthographicSize(12);  // the item's close-up

    core->RunState(construction, {std::any(true)});
    EXPECT_FALSE(renderCam.Enabled()) << "the render camera's own flag returns";
    EXPECT_EQ(renderCam.OrthographicSize(), 25);
    EXPECT_TRUE(uiCam.Enabled());
    EXPECT_FALSE(offCam.Enabled()) << "a camera that was off stays off";
    EXPECT_TRUE(mainCanvas.Enabled());
    EXPECT_FALSE(hud.ActiveSelf()) << "construction entered anew hides its objects again";
}

namespace {

/// A window that shows when opened and hides when the player closes it.
class PrivacyLikeWindow final : public BaseWindow {
public:
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    // The base's Open runs first and the window becomes visible after it. The counter lets a test
    // tell a window shown again from one that simply stayed open.
    BaseWindow* Open(std::string source) override {
        BaseWindow::Open(std::move(source));
        SetHidden(false);
        ++opens;
        return this;
    }
    // Marked hidden before the base's Hide runs, so anything the base does in response already
    // finds the window closed.
    void Hide() override {
        SetHidden(true);
        BaseWindow::Hide();
    }
    int opens = 0;
};

// Reads the stored value at the moment of Init, which turns the order "store first, then start the
// driver" into something a test can check. A firstOpenAtInit of -1 means Init has not run.
class CountingDriver final : public engine::Component, public IResourcesInitializer {
public:
    // The preferences pointer is used without a check, so the test must set it before the
    // resources mode is run.
    void Init(IResourcesLoadedReceiver&) override {
        firstOpenAtInit = preferences->GetInt("FirstOpen", 0), ++inits;
    }
    // Never reports being done, so the driver does not bring the resource stage to an end during
    // the test.
    [[nodiscard]] bool DoneCondition() const override { return false; }
    platform::IPreferences* preferences = nullptr;
    int inits = 0;
    std::int64_t firstOpenAtInit = -1;
};

}  // namespace

TEST_F(StatesTest, TheFirstStartWaitsForThePrivacyWindowToCloseAndLaterStartsSkipIt) {
    veloria::testing::MemoryPreferences preferences;
    PendingScenes scenes;
    auto& driver = runtime.GetScenes().Persistent().CreateRoot("Driver").AddComponent<CountingDriver>();
    driver.preferences = &preferences;
    auto& window =
        runtime.GetScenes().Persistent().CreateRoot("PrivacyWindow").AddComponent<PrivacyLikeWindow>();
    // Added first, so Start enters Idle and the resources mode begins only when the test asks for
    // it.
    Add<RecordingState>(*core, "Idle", "Idle");
    auto& resources = Add<ResourceInitializationApplicationState>(*core, "Resources");
    std::string error;
    // Every reference the state asks for resolves to the window's node, which is how it finds the
    // window to open.
    engine::ComponentRegistry::Instance()
        .Find("ResourceInitializationApplicationState")
        ->bindReferences(
            resources, [&](std::string_view) { return &window.GetNode(); },
            [](std::string_view field) { return field; }, error);
    resources.Inject(container, *core, scenes, preferences);
    Start(*core);

    core->RunState(resources);
    EXPECT_EQ(window.opens, 1);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(driver.inits, 0) << "the start-up holds while the window is up";
    // Closing the window releases the wait, and the frame after it lets the start-up go on to the
    // driver.
    window.Hide();
    Frame();
    EXPECT_EQ(driver.inits, 1);
    EXPECT_EQ(driver.firstOpenAtInit, 1) << "stored before the driver starts";

    // Goes back to Idle first, because running the resources mode while it is current would be
    // refused.
    core->IApplicationStateMachine::RunState<RecordingState>();
    core->RunState(resources);  // a reload's second start
    Frame();
    EXPECT_EQ(window.opens, 1) << "not shown again";
    // The second start reaches the driver within one frame and with no window to close, since the
    // stored value says the first opening is past.
    EXPECT_EQ(driver.inits, 2);
}
