/*
 * Runs the main scene's start-up as a task: balance first, then dialogue actions, then the modules
 * one after another, and finally the move to MainApplicationState. OnEnter starts Initialize,
 * which may finish within that call or much later, over many frames. A module that returns false
 * and an exception both lead to Fail, which leaves this state current and shows a notice.
 */
#include "game/framework/states/main_initialization_application_state.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/balance/balance_snapshots_container.h"
#include "game/framework/expressions/expressions_holder.h"
#include "game/framework/helpers/dev_config.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/seams/i_dialogue_registrable.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/startup_states.h"

#include <algorithm>
#include <exception>

namespace veloria {

void MainInitializationApplicationState::Inject(
    engine::Container& container, IApplicationStateMachine& stateMachine, IDevConfig& devConfig,
    BalanceSnapshotsContainer& balanceSnapshots, IConnectionChecker& connectionChecker,
    std::vector<IBaseDynamicModule*> registrables, std::vector<IDynamicLoadableModule*> systems,
    std::vector<IAsyncDynamicLoadableModule*> asyncLoadableSystems) {
    ApplicationState::Inject(container, stateMachine);
    _devConfig = &devConfig;
    _balanceSnapshots = &balanceSnapshots;
    _connectionChecker = &connectionChecker;
    _registrables = std::move(registrables);
    _systems = std::move(systems);
    _asyncLoadableSystems = std::move(asyncLoadableSystems);
}

void MainInitializationApplicationState::OnEnter(std::span<const std::any>) {
    _outcome = Outcome::Running;
    // True only while StartTask is on the stack. If no module has to wait, Initialize can reach
    // its end inside this enter; it then sees the flag and waits a frame, because a transition
    // nested in the enter would be overwritten when the outer one sets its current state.
    _entering = true;
    StartTask(Initialize());
    _entering = false;
}

void MainInitializationApplicationState::OnDestroy() { ExpressionsHolder::ClearAllFunctions(); }

std::vector<IBaseDynamicModule*> MainInitializationApplicationState::OrderedModules() const {
    std::vector<IBaseDynamicModule*> modules;
    auto append = [&modules](IBaseDynamicModule* module) {
        // Drops nulls and repeats, as one module can come in through several of the three lists.
        // Comparing pointers works because the module interfaces inherit IBaseDynamicModule
        // virtually, which gives an object a single base address.
        if (module && std::find(modules.begin(), modules.end(), module) == modules.end())
            modules.push_back(module);
    };
    for (auto* module : _registrables) append(module);
    for (auto* module : _systems) append(module);
    for (auto* module : _asyncLoadableSystems) append(module);
    // Equal priorities keep binding order: sort by (priority, position).
    std::vector<std::pair<std::int32_t, std::size_t>> keys;
    // Priorities 5, 1, 5 give the keys (5,0), (1,1), (5,2), which sort to (1,1), (5,0), (5,2), so
    // the modules start as 1, 0, 2. No two keys are equal, so std::sort need not be stable.
    for (std::size_t i = 0; i < modules.size(); ++i) keys.emplace_back(modules[i]->PriorityOrder(), i);
    std::sort(keys.begin(), keys.end());
    std::vector<IBaseDynamicModule*> ordered;
    for (const auto& key : keys) ordered.push_back(modules[key.second]);
    return ordered;
}

void MainInitializationApplicationState::ApplyBalance() {
    // Either switch is enough to skip the step; without a dev config only the component's own flag
    // counts.
    if (_skipBalanceApply || (_devConfig && _devConfig->SkipBalanceGroupApply())) return;
    if (!_balanceSnapshots) {
        engine::log::Warning("No balance snapshots to apply");
        return;
    }
    if (_isTutorialScene)
        _balanceSnapshots->ApplyBalanceByName(BalanceSnapshotsContainer::kTutorialSnapshot);
    else
        _balanceSnapshots->ApplyBalanceByGroup();
}

// Covers every loaded scene, not just the one this state belongs to.
void MainInitializationApplicationState::RegisterDialogueActions() {
    const auto& loaded = GetRuntime().GetScenes().Loaded();
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        for (IDialogueRegistrable* registrable : loaded[i]->FindComponents<IDialogueRegistrable>(true))
            registrable->Register();
    }
}

engine::Task<> MainInitializationApplicationState::Initialize() {
    // Stays false when a module refuses to start and also when anything in the block throws, so
    // one check below covers both.
    bool started = false;
    // The modules' own errors are caught here so that a broken start-up reaches the player as a message, not
    // as a loading screen that never ends.
    try {
        // Applied before any module starts, so the modules start up with the chosen balance in
        // place.
        ApplyBalance();
        auto modules = OrderedModules();
        if (!_isTutorialScene) RegisterDialogueActions();
        started = co_await InitializeModules(std::move(modules));
    } catch (const std::exception& error) {
        engine::log::Error("Main initialization failed: {}", error.what());
    } catch (...) {
        engine::log::Error("Main initialization failed with an unknown error");
    }
    if (!started) {
        Fail();
        co_return;
    }
    // Watchers learn of this state only once its enter has returned; the playing mode comes after that.
    if (_entering) co_await engine::NextFrame();
    // Recorded before the transition, so code that runs during the move to the playing mode
    // already reads Succeeded.
    _outcome = Outcome::Succeeded;
    StateMachine()->RunState<MainApplicationState>();
}

// The list is taken by value so that the coroutine owns it while it is suspended. Each module
// finishes before the next begins, so a later one may count on those with a smaller priority.
engine::Task<bool> MainInitializationApplicationState::InitializeModules(
    std::vector<IBaseDynamicModule*> modules) {
    for (IBaseDynamicModule* module : modules) {
        engine::log::Info("<color=yellow>Begin initialization of</color> {}", module->ModuleName());
        // The awaited interface is tested first: a module that has both is started through this
        // one alone.
        if (auto* async = dynamic_cast<IAsyncDynamicLoadableModule*>(module)) {
            if (!co_await async->InitializeSystem()) {
                engine::log::Error("<color=red>Couldn't initialize system</color>  {}!",
                                   module->ModuleName());
                // Ends the whole run; modules later in the order are not started.
                co_return false;
            }
        } else if (auto* system = dynamic_cast<IDynamicLoadableModule*>(module)) {
            if (!system->InitializeSystem()) {
                engine::log::Error("Couldn't initialize system {}!", module->ModuleName());
                co_return false;
            }
        }
        // A module with neither start interface also gets here: it is logged in its turn, but
        // nothing is called on it.
        engine::log::Info("<color=green>Initialized:</color> {}", module->ModuleName());
    }
    co_return true;
}

void MainInitializationApplicationState::Fail() {
    // Set before the early returns, so the failure is visible through LastOutcome even when no
    // notice can be shown.
    _outcome = Outcome::Failed;
    if (!_connectionChecker) {
        engine::log::Error("The game could not start and there is no notice to say so");
        return;
    }
    if (!_connectionChecker->IsHidden()) return;  // a notice is already up; it speaks for this run
    // The callback captures the runtime and not this state, so pressing the notice's button does
    // not depend on the state still existing. The runtime must outlive the notice.
    engine::Runtime* runtime = &GetRuntime();
    _connectionChecker->ShowCustomNotification(std::string(kFailedToLoadKey), [runtime] {
        if (auto* application = runtime->Find<engine::Application>()) application->Quit();
    });
}

VELORIA_COMPONENT(MainInitializationApplicationState);

}  // namespace veloria
