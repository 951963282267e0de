/*
 * Carries out an employee's three activities: standing at the station, serving a customer and
 * resting on a seat. Execute does nothing while `_isExecuting` is set, so repeated requests do not
 * restart a run. Work asks for idle when the station's customer becomes null. Rest takes a seat,
 * refills the flow frame by frame, then asks for work or idle depending on whether the station is
 * busy. Rest must set `_isDone` before that request, because the state machine refuses to leave an
 * unfinished rest.
 */
#include "game/simulation/employees/employee_states.h"

#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/simulation/employees/i_employee.h"
#include "game/simulation/i_service_station.h"
#include "game/simulation/simulation_services.h"

#include <cmath>
#include <cstdint>

namespace veloria {

namespace {

constexpr float kFullRestSeconds = 10;
constexpr float kFullFlow = 100;
constexpr int kSeatedSortingOrder = 5;

}  // namespace

// The workplace is read once, here; a later change of the employee's assignment does not reach a
// state already built. A null employee leaves it null as well.
EmployeeState::EmployeeState(AllowedStates allowed, ChangeStateAction changeState, IEmployee* employee)
    : BaseUnitState(std::move(allowed), std::move(changeState)),
      _employee(employee),
      _workplace(employee ? employee->AssignedWorkplace() : nullptr) {}

// Looked up on each call instead of being kept, so callers have to handle null every time, even if
// a station was there a moment ago.
IServiceStation* EmployeeState::Station() const { return FindStation(_workplace); }

bool EmployeeState::IsWorkplaceBusy() const {
    const IServiceStation* station = Station();
    return station != nullptr && station->Busy().Value();
}

float EmployeeState::RigScale() const {
    const IServiceStation* station = Station();
    return station ? station->RigScale() : 1.0f;
}

void EmployeeIdleState::Execute() {
    if (_isExecuting || _employee == nullptr) return;
    _employee->ShowWorkUI(false);
    // Both flags are set before the walk, because without a station OnArrived runs inside this
    // very call and must have the last word on them.
    _isExecuting = true;
    _isDone = false;
    if (const IServiceStation* station = Station()) {
        _employee->MoveTo(station->EmployeeStand().position, [this] { OnArrived(); });
    } else {
        OnArrived();  // nowhere to walk: stand where it is
    }
}

void EmployeeIdleState::OnArrived() {
    _isExecuting = false;
    _isDone = true;
    // Only the reception and solarium workplaces use the standing pose; the others, and an
    // employee without a workplace, get the plain idle.
    const bool standing = _workplace != nullptr &&
                          (_workplace->ID() == "Reception" || _workplace->WorkType() == WorkType::Solarium);
    _employee->SetAnimation(standing ? "sw_spec_idle_stand" : "sw_spec_idle", RigScale());
    _employee->ShowWorkUI(false);
    RunDoneAction();
}

void EmployeeIdleState::ForceStopState() {
    if (_employee != nullptr) _employee->Stop();
    _isExecuting = false;
    _isDone = false;
}

void EmployeeWorkState::Execute() {
    if (_isExecuting || _employee == nullptr) return;
    _isExecuting = true;
    _isDone = false;
    const std::string_view name = _employee->Name();
    // Two employees are drawn at -1 whatever way their station faces; the rest follow the station.
    _employee->SetAnimation(WorkingAnimation(), name == "Kamilla" || name == "Billy" ? -1.0f : RigScale());
    _employee->ShowWorkUI(true);
    // The done action runs as work begins, not when the customer leaves. The state then counts as
    // done at once, so Execute can run again for the next customer instead of stopping at its
    // guard.
    RunDoneAction();
    _isExecuting = false;
    _isDone = true;

    // One subscription per run: a second customer while working replaces the first one's.
    _subscriptions.Clear();
    IServiceStation* station = Station();
    if (station == nullptr) {
        // With no station there is no customer whose leaving could end the work, so it ends here.
        RequestState(UnitStateType::Idle);
        return;
    }
    // The outer optional tells "nothing seen yet" from "no customer". Empty, it differs even from
    // a null pointer, so a first value of null still sends the employee to idle, while a repeated
    // value is dropped. It is shared so that it lives as long as the callback.
    auto last = std::make_shared<std::optional<ICustomer*>>();
    station->CurrentCustomer().Subscribe(_subscriptions, [this, last](ICustomer* customer) {
        if (*last == customer) return;
        *last = customer;
        if (customer == nullptr) RequestState(UnitStateType::Idle);
    });
}

std::string_view EmployeeWorkState::WorkingAnimation() const {
    // Tested before the station, so this employee keeps the reception animation at any workplace.
    if (_employee->Name() == "Tamara") return "sw_general_reception_2";
    const IServiceStation* station = Station();
    if (station != nullptr && station->IsDepilationChair() && !station->IsDepilation())
        return "sw_spec_working2";
    return "sw_spec_working";
}

void EmployeeWorkState::ForceStopState() {
    if (_employee != nullptr) _employee->Stop();
    _subscriptions.Clear();
    _isExecuting = false;
    _isDone = false;
}

EmployeeRestState::EmployeeRestState(AllowedStates allowed, ChangeStateAction changeState,
                                     IEmployee* employee, IRestSeats& restSeats, engine::Scheduler& scheduler)
    : EmployeeState(std::move(allowed), std::move(changeState), employee),
      _restSeats(restSeats),
      _scheduler(scheduler),
      _previousXScale(employee ? employee->SkeletonScaleX() : 1.0f) {
    // The qualified call goes past this class's override and installs Finish alone, so a rest
    // returns the employee even if no other action is ever set.
    BaseUnitState::ChangeOnDoneAction([this] { Finish(); });
}

void EmployeeRestState::ChangeOnDoneAction(std::function<void()> action) {
    if (!action) {
        BaseUnitState::ChangeOnDoneAction([this] { Finish(); });
        return;
    }
    // Finish must stay in the wrapper: passing the bare action to the base would leave the
    // employee sitting on the seat.
    BaseUnitState::ChangeOnDoneAction([this, action = std::move(action)] {
        action();
        Finish();
    });
}

float EmployeeRestState::RestSeconds() const {
    const float speed = _employee ? _employee->MoveDuration() : 1.0f;
    // A speed that is not positive would make the rest endless.
    return speed > 0 ? kFullRestSeconds / speed : kFullRestSeconds;
}

void EmployeeRestState::Execute() {
    if (_isExecuting || _employee == nullptr) return;
    // Set before a seat is sought, so a second request during the frame's wait in
    // PutBackWithoutSeat does not register again.
    _isExecuting = true;
    _isDone = false;
    IRestable* restable = _employee->AsRestable();
    const std::optional<RestSeat> seat = restable ? _restSeats.TryRegister(*restable) : std::nullopt;
    // An employee that is not restable takes the same path as one that finds the sofa full.
    if (!seat) {
        _scheduler.Start(*this, PutBackWithoutSeat(_cts.Token()));
        return;
    }
    _employee->Stop();
    _employee->PlayTeleportFX(true);
    _employee->ChangeSorting(kSeatedSortingOrder);
    _employee->SetPosition(seat->position);
    _employee->PlayTeleportFX(false);
    _scheduler.Start(*this, Rest(*seat, _cts.Token()));
}

engine::Task<> EmployeeRestState::PutBackWithoutSeat(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    if (const IServiceStation* station = Station()) _employee->SetPosition(station->EmployeeStand().position);
    _employee->NoPlacesForRestTween();
    // The state still counts as executing here, so this call also raises OnDoneRest. It clears
    // `_isDone` too, which is why the flag is set after it: otherwise the request below would be
    // refused and the employee would stay in the rest state.
    ForceStopState();
    _isDone = true;
    RequestByBusy();
}

// The seat is taken by value because the coroutine goes on after Execute, and the local seat
// there, are gone.
engine::Task<> EmployeeRestState::Rest(RestSeat seat, engine::CancellationToken token) {
    EventsHolder<OnSentToRest>::Invoke(OnSentToRest{_employee->AsRestable()});
    _employee->ShowWorkUI(false);
    _employee->SetAnimation("sw_spec_idle", std::trunc(seat.scaleX));
    const float total = RestSeconds();
    // Flow gained per second. At a speed of 2 the rest lasts 10 / 2 = 5 seconds and the step is
    // 20, so after 2500 ms the flow is 50.
    const float step = kFullFlow / total;
    // Whole milliseconds, so that a rest of whole frames ends on its last frame.
    const double totalMs = total * 1000.0;
    std::int64_t elapsedMs = 0;
    while (static_cast<double>(elapsedMs) < totalMs) {
        if (co_await engine::NextFrame(token).WithStatus() == engine::WaitStatus::Cancelled) {
            // A cancelled rest skips the done action and the teleport, but still marks itself done
            // first so that its request is accepted.
            _isExecuting = false;
            _isDone = true;
            RequestByBusy();
            _employee->SetSkeletonScaleX(_previousXScale);
            co_return;
        }
        elapsedMs += std::llround(_scheduler.GetTime().Delta() * 1000.0);
        _employee->ForceSetFlow(static_cast<float>(step * static_cast<double>(elapsedMs) / 1000.0));
    }
    _employee->SetSkeletonScaleX(_previousXScale);
    _isExecuting = false;
    _isDone = true;
    RunDoneAction();
}

// Brings the employee back between the two teleport effects. The flags come first because the
// request for work or idle is checked against them, and OnDoneRest goes out last, when the
// employee is already back in place.
void EmployeeRestState::Finish() {
    _isExecuting = false;
    _isDone = true;
    _employee->PlayTeleportFX(true);
    if (const IServiceStation* station = Station()) _employee->SetPosition(station->EmployeeStand().position);
    RequestByBusy();
    _employee->PlayTeleportFX(false);
    _employee->SetSkeletonScaleX(_previousXScale);
    RaiseDoneRest();
}

void EmployeeRestState::RaiseDoneRest() {
    EventsHolder<OnDoneRest>::Invoke(OnDoneRest{_employee->AsRestable()});
}

void EmployeeRestState::ForceStopState() {
    if (_employee != nullptr) {
        _employee->SetSkeletonScaleX(_previousXScale);
        // Raised only for a rest still under way; a completed one has already announced its end in
        // Finish. The check has to come before the flag is cleared.
        if (_isExecuting) RaiseDoneRest();
    }
    _cts.Reset();
    _isExecuting = false;
    _isDone = false;
}

}  // namespace veloria
