/*
 * Owns an employee's idle, work and rest states and decides which one is current. The states ask
 * for a change through a callback that leads back to SetState, so outside requests and their own
 * pass the same check. The first request runs its state directly, while later ones go through the
 * previous state's ChangeState.
 */
#include "game/simulation/employees/employee_state_machine.h"

#include <utility>

namespace veloria {

EmployeeStateMachine::EmployeeStateMachine(IEmployee& employee, IRestSeats& restSeats,
                                           engine::Scheduler& scheduler, std::function<void()> onDoneRest) {
    // The states keep this object's address through the callback, so the machine must not be moved
    // once built.
    auto request = [this](UnitStateType kind) { SetState(kind); };
    _idle = std::make_unique<EmployeeIdleState>(AllowedStates::Of<EmployeeRestState, EmployeeWorkState>(),
                                                request, &employee);
    _work = std::make_unique<EmployeeWorkState>(AllowedStates::Of<EmployeeIdleState, EmployeeRestState>(),
                                                request, &employee);
    _rest = std::make_unique<EmployeeRestState>(AllowedStates::Of<EmployeeIdleState, EmployeeWorkState>(),
                                                request, &employee, restSeats, scheduler);
    _rest->ChangeOnDoneAction(std::move(onDoneRest));
}

BaseUnitState& EmployeeStateMachine::GetState(UnitStateType kind) const {
    switch (kind) {
        case UnitStateType::Resting:
            return *_rest;
        case UnitStateType::Working:
            return *_work;
        default:
            return *_idle;
    }
}

UnitStateType EmployeeStateMachine::CurrentStateType() const {
    if (_current == _rest.get()) return UnitStateType::Resting;
    if (_current == _work.get()) return UnitStateType::Working;
    // Also the answer before Start and after ForceStop, when no state is current.
    return UnitStateType::Idle;
}

void EmployeeStateMachine::SetState(UnitStateType kind) {
    BaseUnitState& chosen = GetState(kind);
    BaseUnitState* previous = _current;
    // During a rest a Working request ends here and changes nothing; once the rest has set its
    // done flag, the same request passes.
    if (previous != nullptr && kind != UnitStateType::Resting && previous == _rest.get() &&
        !_rest->IsDone()) {
        return;
    }
    // The chosen state is current before it runs, so a request it makes at once is judged against it.
    _current = &chosen;
    if (previous == nullptr) {
        chosen.Execute();
    } else {
        previous->ChangeState(&chosen);
    }
}

void EmployeeStateMachine::ForceStop() {
    // Cleared first, so a request made while the state stops finds no previous state and executes
    // directly.
    if (BaseUnitState* current = std::exchange(_current, nullptr)) current->ForceStopState();
}

}  // namespace veloria
