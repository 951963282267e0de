/*
 * Keeps the application's current state and the registry of states that can run, and carries out
 * the moves between them. Each scene's machine holds a weak reference to the core, and the core's
 * reference points at itself. Inject must set it before OnStart, which registers the scene's
 * active states with the core and, on the core, enters the first one. Requests by instance end in
 * Transition, which another machine forwards to the core, and OnDestroy withdraws a scene's states
 * before they are freed.
 */
#include "game/framework/states/application_state_machine.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/data/component_registry.h"
#include "engine/inject/container.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/framework/states/main_initialization_application_state.h"
#include "game/framework/states/startup_states.h"

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <string>

namespace veloria {

namespace {

// One flag for the whole process, reached through engine::Global, so it outlasts any single
// container or machine.
struct CoreBinding {
    bool bound = false;
};

/// "veloria::MainApplicationState" reads "MainApplicationState" in the log.
std::string ShortTypeName(const char* mangled) {
    std::string name = boost::core::demangle(mangled);
    // Cuts after the last "::": in "veloria::MainApplicationState" it is found at 7, so the first
    // 9 characters go. A name without "::" is kept whole.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

std::string_view NameOf(const ApplicationState* state) { return state ? state->StateName() : "null"; }

// Takes out every occurrence, not just one at the end: "Main(running)(running)" becomes "Main".
// The search restarts at the front after each erase.
void RemoveRunningSuffix(engine::Node& node) {
    std::string name = node.Name();
    const std::string_view suffix = ApplicationStateMachine::kRunningSuffix;
    for (auto at = name.find(suffix); at != std::string::npos; at = name.find(suffix))
        name.erase(at, suffix.size());
    node.SetName(std::move(name));
}

}  // namespace

void ApplicationStateMachine::TryBind(engine::Container& container, ApplicationStateMachine* machine) {
    auto& binding = engine::Global<CoreBinding>::Get();
    // A null machine returns before the flag is set, so a later call with a real one can still
    // bind.
    if (binding.bound || !machine) return;
    binding.bound = true;
    // Both bindings name the same object, so game code asking for the public interface and scene
    // machines asking for the core interface reach one registry.
    container.Bind<ApplicationStateMachine>()
        .FromInstance(*machine)
        .NotAsSelf()
        .As<IApplicationStateMachine>();
    container.Bind<ApplicationStateMachine>()
        .FromInstance(*machine)
        .NotAsSelf()
        .As<ICoreApplicationStateMachine>();
}

void ApplicationStateMachine::ForgetBinding() { engine::Global<CoreBinding>::Get().bound = false; }

void ApplicationStateMachine::Inject(ICoreApplicationStateMachine& coreStateMachine) {
    // The cast gives null if the interface is implemented by another class; OnStart then reports
    // the missing core. The core is handed itself here, which is what makes IsCore true.
    _core = dynamic_cast<ApplicationStateMachine*>(&coreStateMachine);
}

// CurrentStateIs reads this object's own _currentState, which is filled on the core. Before the
// first transition it is null and the answer is false.
bool ApplicationStateMachine::IsLoading() const {
    return CurrentStateIs<LoadingApplicationState>() ||
           CurrentStateIs<MainInitializationApplicationState>() ||
           CurrentStateIs<ReloadingApplicationState>();
}

bool ApplicationStateMachine::IsRunningMainState() const { return CurrentStateIs<MainApplicationState>(); }

ApplicationState* ApplicationStateMachine::Current() const {
    ApplicationStateMachine* core = _core.Get();
    return core ? core->_currentState.Value() : nullptr;
}

void ApplicationStateMachine::OnStart() {
    _sceneStates.clear();
    for (ApplicationState* state : GetNode().GetComponentsInChildren<ApplicationState>()) {
        // A state that is inactive or disabled at this moment is not registered, so a request by
        // type will not find it. The list is kept so that OnDestroy withdraws exactly what was
        // added.
        if (state->IsActiveAndEnabled()) _sceneStates.push_back(state);
    }
    ApplicationStateMachine* core = _core.Get();
    if (!core) {
        engine::log::Error("{} of scene {} has no core state machine", TypeName(), GetScene().Name());
        return;
    }
    core->RegisterStates(_sceneStates);
    if (!IsCore()) return;
    if (_availableStates.Empty()) {
        engine::log::Warning("There is no application states");
        return;
    }
    // Registration order decides the start state: whatever stands at index 0 is entered, without
    // arguments.
    Transition(*_availableStates[0], {});
}

void ApplicationStateMachine::OnDestroy() {
    ApplicationStateMachine* core = _core.Get();
    // With the core gone there is no registry left to tidy, and the core's own registry goes with
    // it.
    if (!core || core == this) return;
    ApplicationState* current = Current();
    // A current state that belongs to another scene is left running; only one from this scene's
    // list is forgotten.
    if (current && std::find(_sceneStates.begin(), _sceneStates.end(), current) != _sceneStates.end()) {
        engine::log::Warning("Destroying current application state {}", current->StateName());
        // The states are freed with this scene: the registry and the current state must not point at them.
        core->ForgetCurrentState(*current);
    }
    core->UnregisterStates(_sceneStates);
    _sceneStates.clear();
}

void ApplicationStateMachine::ForgetCurrentState(const ApplicationState& state) {
    // The address is compared so that a state which is no longer current cannot clear its
    // successor. After a clear, the next transition finds no previous state, calls no OnExit and
    // logs as a fresh start.
    if (_currentState.Value() == &state) _currentState.Set(nullptr);
}

void ApplicationStateMachine::RunState(ApplicationState& state, std::vector<std::any> arguments) {
    Transition(state, std::move(arguments));
}

void ApplicationStateMachine::Transition(ApplicationState& state, std::vector<std::any> arguments) {
    // The core's registry and current state are the only ones that change; another machine forwards.
    if (ApplicationStateMachine* core = _core.Get(); core && core != this) {
        core->Transition(state, std::move(arguments));
        return;
    }
    ApplicationState* previous = _currentState.Value();
    if (previous == &state) {
        engine::log::Error("{} is already running", state.StateName());
        return;
    }
    if (previous) {
        // Checked before anything changes, so a refused request leaves the previous state entered,
        // named as running and current.
        if (!previous->CanBeInterrupted()) {
            engine::log::Error("Cant run {} state, current state ({}) can't be interrupted",
                               state.StateName(), previous->StateName());
            return;
        }
        previous->OnExit();
        RemoveRunningSuffix(previous->GetNode());
    }
    // The enter may run another transition of its own only after this one has finished (its work waits
    // first).
    state.OnEnter(arguments);
    state.GetNode().SetName(state.GetNode().Name() + std::string(kRunningSuffix));
    // Set last, so subscribers hear of a state that has already entered. During OnEnter the
    // current state is still the previous one, and a transition nested there would be overwritten
    // by this line.
    _currentState.Set(&state);
    if (!previous)
        engine::log::Info("Application started with {}", state.StateName());
    else
        engine::log::Info("Application state changed from {} to {}", NameOf(previous), state.StateName());
}

void ApplicationStateMachine::ReloadGame() {
    ApplicationStateMachine* core = _core.Get();
    if (!core || !core->CurrentStateIs<MainApplicationState>()) return;
    // The template picks the first ReloadingApplicationState in the core's registry and ends in
    // Transition; if none is registered, it only logs an error.
    core->IApplicationStateMachine::RunState<ReloadingApplicationState>();
}

// The registry holds plain pointers and owns nothing; the scene that brought the states must
// withdraw them before it frees them.
void ApplicationStateMachine::RegisterStates(const std::vector<ApplicationState*>& states) {
    for (ApplicationState* state : states) _availableStates.Add(state);
}

void ApplicationStateMachine::UnregisterStates(const std::vector<ApplicationState*>& states) {
    for (ApplicationState* state : states) _availableStates.Remove(state);
}

void ApplicationStateMachine::ReportMissingState(const char* typeName) const {
    // A request by type searches the machine's own registry. Scene machines register with the core
    // instead, so on them the search fails for this reason rather than for a missing type.
    if (!IsCore()) {
        engine::log::Error("Running state on not core state machine");
        return;
    }
    engine::log::Error("There is no actual application state of type {}", ShortTypeName(typeName));
}

void ApplicationStateMachine::ReportWrongState(const char* typeName) const {
    engine::log::Error("{} is not of type {}", NameOf(Current()), ShortTypeName(typeName));
}

VELORIA_COMPONENT(ApplicationStateMachine);

}  // namespace veloria
