#pragma once

#include "game/simulation/employees/employee_states.h"

#include <functional>
#include <memory>

namespace veloria {

/// Runs one employee's states, one at a time. While a rest is under way only another rest request is
/// honoured, so a tired employee cannot be called back to work half-rested.
class EmployeeStateMachine {
public:
    /// Builds every state at once; `onDoneRest` is the employee's own handler for a finished rest.
    EmployeeStateMachine(IEmployee& employee, IRestSeats& restSeats, engine::Scheduler& scheduler,
                         std::function<void()> onDoneRest);

    /// Starts idle.
    void Start() { SetState(UnitStateType::Idle); }
    /// `Resting` rests, `Working` works, every other kind idles.
    void SetState(UnitStateType kind);
    /// Stops the current state; the next request starts afresh.
    void ForceStop();

    [[nodiscard]] BaseUnitState* CurrentState() const { return _current; }
    [[nodiscard]] BaseUnitState& GetState(UnitStateType kind) const;
    [[nodiscard]] UnitStateType CurrentStateType() const;
    [[nodiscard]] bool IsResting() const { return _current == _rest.get() && !_rest->IsDone(); }

private:
    std::unique_ptr<EmployeeIdleState> _idle;
    std::unique_ptr<EmployeeWorkState> _work;
    std::unique_ptr<EmployeeRestState> _rest;
    BaseUnitState* _current = nullptr;
};

}  // namespace veloria
