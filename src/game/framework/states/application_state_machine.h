#pragma once

#include "engine/core/ref.h"
#include "game/framework/states/i_application_state_machine.h"

#include <boost/describe/class.hpp>

#include <string_view>
#include <vector>

namespace engine {
class Container;
}

namespace veloria {

/// The machine object of a scene that brings modes. The start-up scene's is the core: it holds the registry
/// of every loaded scene's states and runs transitions; the others only register their scene's states with
/// it.
class ApplicationStateMachine final : public engine::Component, public ICoreApplicationStateMachine {
public:
    static constexpr std::string_view kRunningSuffix = "(running)";

    /// Binds `machine` as the application's state machine, once per process; later calls do nothing.
    static void TryBind(engine::Container& container, ApplicationStateMachine* machine);
    /// A new game in the same process binds its own machine again.
    static void ForgetBinding();

    void Inject(ICoreApplicationStateMachine& coreStateMachine);
    [[nodiscard]] bool IsCore() const { return _core.Get() == this; }

    [[nodiscard]] bool IsLoading() const override;
    [[nodiscard]] bool IsRunningMainState() const override;
    [[nodiscard]] const engine::ReadOnlyProperty<ApplicationState*>& CurrentState() const override {
        return _currentState;
    }
    [[nodiscard]] const engine::ReactiveCollection<ApplicationState*>& AvailableStates() const override {
        return _availableStates;
    }
    /// The transition, run by instance; the arguments reach the state's enter.
    void RunState(ApplicationState& state, std::vector<std::any> arguments = {}) override;
    using IApplicationStateMachine::RunState;
    void ReloadGame() override;

    void RegisterStates(const std::vector<ApplicationState*>& states) override;
    void UnregisterStates(const std::vector<ApplicationState*>& states) override;

    [[nodiscard]] const char* TypeName() const override { return "ApplicationStateMachine"; }

protected:
    void OnStart() override;
    void OnDestroy() override;
    void ReportMissingState(const char* typeName) const override;
    void ReportWrongState(const char* typeName) const override;

private:
    /// The core's current state, none without a core.
    [[nodiscard]] ApplicationState* Current() const;
    /// Moves the current state to `state`; `arguments` reach its enter.
    void Transition(ApplicationState& state, std::vector<std::any> arguments);
    /// Clears the current state without exiting it (its object has gone).
    void ForgetCurrentState(const ApplicationState& state);

    /// The core, weakly: at shutdown the start-up scene may go before the others.
    engine::Ref<ApplicationStateMachine> _core;
    std::vector<ApplicationState*> _sceneStates;
    engine::ReactiveCollection<ApplicationState*> _availableStates;
    engine::Property<ApplicationState*> _currentState{nullptr};

    BOOST_DESCRIBE_CLASS(ApplicationStateMachine, (), (), (), ())
};

}  // namespace veloria
