#pragma once

#include "engine/reactive/collection.h"
#include "engine/reactive/property.h"
#include "game/framework/states/application_state.h"

#include <any>
#include <vector>

namespace veloria {

/// The application's modes as the rest of the game sees them: which one is current, and the requests to
/// change it. Only the core machine is bound under this interface.
class IApplicationStateMachine {
public:
    virtual ~IApplicationStateMachine() = default;

    /// Loading, main initialization or reloading is current.
    [[nodiscard]] virtual bool IsLoading() const = 0;
    [[nodiscard]] virtual bool IsRunningMainState() const = 0;
    /// Replays the present state to a new subscriber, then every transition; null before the first.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<ApplicationState*>& CurrentState() const = 0;
    [[nodiscard]] virtual const engine::ReactiveCollection<ApplicationState*>& AvailableStates() const = 0;
    /// Runs the given registered state with the arguments.
    virtual void RunState(ApplicationState& state, std::vector<std::any> arguments = {}) = 0;
    /// From the main state only: tears the main scene down and starts over.
    virtual void ReloadGame() = 0;

    /// The current state when it is a T; otherwise logs an error and gives null.
    template <class T>
    [[nodiscard]] T* CurrentStateAs() const;

    /// Runs the first registered state that is a T; logs an error when there is none.
    template <class T>
    void RunState(std::vector<std::any> arguments = {}) {
        for (ApplicationState* state : AvailableStates())
            if (dynamic_cast<T*>(state)) return RunState(*state, std::move(arguments));
        ReportMissingState(typeid(T).name());
    }

    /// The current state is a T (or derives from one), without logging.
    template <class T>
    [[nodiscard]] bool CurrentStateIs() const {
        return dynamic_cast<T*>(CurrentState().Value()) != nullptr;
    }

protected:
    virtual void ReportMissingState(const char* typeName) const = 0;
    virtual void ReportWrongState(const char* typeName) const = 0;
};

template <class T>
T* IApplicationStateMachine::CurrentStateAs() const {
    if (auto* state = dynamic_cast<T*>(CurrentState().Value())) return state;
    ReportWrongState(typeid(T).name());
    return nullptr;
}

/// The core machine: the registry that every scene's machine fills with the states it brings.
class ICoreApplicationStateMachine : public IApplicationStateMachine {
public:
    virtual void RegisterStates(const std::vector<ApplicationState*>& states) = 0;
    virtual void UnregisterStates(const std::vector<ApplicationState*>& states) = 0;
};

}  // namespace veloria
