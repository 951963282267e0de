#pragma once

#include "engine/tasks/cancellation.h"
#include "engine/tasks/scheduler.h"
#include "game/simulation/units/base_unit_state.h"
#include "game/simulation/units/subscription_set.h"

#include <optional>

namespace veloria {

class IEmployee;
class IRestSeats;
class IServiceStation;
class IWorkplace;
struct RestSeat;

/// An employee state that knows its employee and the workplace it was built for.
class EmployeeState : public BaseUnitState {
public:
    using DirectBase = BaseUnitState;
    EmployeeState(AllowedStates allowed, ChangeStateAction changeState, IEmployee* employee);

protected:
    /// The workplace's station, or null while it is not placed and working.
    [[nodiscard]] IServiceStation* Station() const;
    /// Busy by the station; a workplace that is gone is not busy.
    [[nodiscard]] bool IsWorkplaceBusy() const;
    /// The facing of the workplace's figures; 1 without a station.
    [[nodiscard]] float RigScale() const;
    /// Back to work or idle, as the workplace needs.
    void RequestByBusy() { RequestState(IsWorkplaceBusy() ? UnitStateType::Working : UnitStateType::Idle); }

    IEmployee* _employee;
    IWorkplace* _workplace;
};

/// Walks to the workplace and stands idle there.
class EmployeeIdleState final : public EmployeeState {
public:
    using EmployeeState::EmployeeState;
    void Execute() override;
    void ForceStopState() override;

private:
    void OnArrived();
};

/// Works on the workplace's customer until the workplace releases it.
class EmployeeWorkState final : public EmployeeState {
public:
    using EmployeeState::EmployeeState;
    void Execute() override;
    void ForceStopState() override;

private:
    [[nodiscard]] std::string_view WorkingAnimation() const;
    SubscriptionSet _subscriptions;
};

/// Sits on a free rest seat while the flow refills from 0 to 100, then returns to the workplace.
class EmployeeRestState final : public EmployeeState {
public:
    EmployeeRestState(AllowedStates allowed, ChangeStateAction changeState, IEmployee* employee,
                      IRestSeats& restSeats, engine::Scheduler& scheduler);

    void Execute() override;
    void ForceStopState() override;
    /// `action` runs first, then the state's own return to the workplace.
    void ChangeOnDoneAction(std::function<void()> action) override;

    /// The rest time at the employee's speed.
    [[nodiscard]] float RestSeconds() const;

private:
    engine::Task<> Rest(RestSeat seat, engine::CancellationToken token);
    engine::Task<> PutBackWithoutSeat(engine::CancellationToken token);
    void Finish();
    void RaiseDoneRest();

    IRestSeats& _restSeats;
    engine::Scheduler& _scheduler;
    engine::CancellationSource _cts;
    float _previousXScale = 1;
};

}  // namespace veloria
