#pragma once

#include "engine/scene/component.h"

#include <any>
#include <span>
#include <string_view>

namespace engine {
class Container;
}

namespace veloria {

class IApplicationStateMachine;

/// One mode of the application (loading, playing, construction, a mini game...), placed in the scene that
/// brings it. The core state machine enters one at a time; components watch its current state to show, hide,
/// pause or resume themselves.
class ApplicationState : public engine::Component {
public:
    /// The state's type name; logs and every comparison of states by name use it.
    [[nodiscard]] virtual std::string_view StateName() const = 0;
    [[nodiscard]] virtual bool CanBeInterrupted() const { return true; }
    /// Entered with the arguments of the run request, empty when there are none.
    virtual void OnEnter(std::span<const std::any> arguments) = 0;
    virtual void OnExit() = 0;

    void Inject(engine::Container& container, IApplicationStateMachine& stateMachine) {
        _container = &container;
        _stateMachine = &stateMachine;
    }

protected:
    [[nodiscard]] engine::Container* DiContainer() const { return _container; }
    [[nodiscard]] IApplicationStateMachine* StateMachine() const { return _stateMachine; }

private:
    engine::Container* _container = nullptr;
    IApplicationStateMachine* _stateMachine = nullptr;
};

}  // namespace veloria
