/*
 * Runs one customer's service at a station, from registration to release. Setting _currentCustomer
 * drives everything: the subscription made in Initialize starts a coroutine for a new customer,
 * and puts the ring to rest and cancels that coroutine when the value turns null. The coroutine
 * waits for readiness, counts _currentTimer down and ends in TryUnregisterCustomer, which clears
 * the customer again. Departure, nightfall and destruction cut in from outside by cancelling the
 * token. Initialize must therefore run before a customer is registered, or no countdown starts.
 */
#include "game/simulation/stations/workplace_view.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/simulation/employees/i_employee.h"
#include "game/simulation/i_customer.h"
#include "game/simulation/queues/i_customer_queue.h"
#include "game/simulation/stations/service_figures.h"
#include "game/simulation/stations/station_services.h"
#include "game/startup/modifiers/modifiers_service.h"

#include <cmath>
#include <exception>

namespace veloria {

namespace {

// The comparison is strict: with a distance of 3, an offset of (2, 2) is about 2.83 and counts as
// near, while (3, 0) does not.
bool Within(engine::Vec2 a, engine::Vec2 b, float distance) {
    return std::hypot(a.x - b.x, a.y - b.y) < distance;
}

}  // namespace

IWorkplace* WorkplaceView::Workplace() const { return dynamic_cast<IWorkplace*>(Model()); }

IEmployee* WorkplaceView::AssignedEmployee() const {
    const IWorkplace* workplace = Workplace();
    return workplace ? dynamic_cast<IEmployee*>(workplace->AssignedEmployee().Value()) : nullptr;
}

WorkType WorkplaceView::StationWorkType() const {
    const IWorkplace* workplace = Workplace();
    return workplace ? workplace->WorkType() : WorkType::None;
}

const StationServices& WorkplaceView::Services() const {
    // One shared empty set stands in when the runtime has no services, so callers can hold the
    // reference but must check each pointer in it before use.
    static const StationServices kNone;
    const auto* services = GetRuntime().Find<StationServices>();
    return services ? *services : kNone;
}

engine::Vec2 WorkplaceView::CustomerPoint() const {
    return Point("CustomerPoint").value_or(GetNode().WorldPosition());
}

engine::Vec2 WorkplaceView::EmployeePoint() const {
    return Point("EmployeePoint").value_or(GetNode().WorldPosition());
}

std::optional<engine::Vec2> WorkplaceView::OptionalPoint(const char* name) const { return Point(name); }

std::optional<StandPoint> WorkplaceView::CustomerServiceStand() const {
    if (auto point = Point("CustomerOverrideServicePos")) return StandPoint{*point, 1};
    return std::nullopt;
}

bool WorkplaceView::IsCustomerNear() const {
    const ICustomer* customer = Customer();
    const auto stand = CustomerServiceStand();
    return customer != nullptr && stand && Within(customer->Position(), stand->position, kNearDistance);
}

bool WorkplaceView::IsEmployeeOnDuty() const {
    const IEmployee* employee = AssignedEmployee();
    return employee != nullptr && Within(employee->Position(), EmployeePoint(), kNearDistance);
}

bool WorkplaceView::IsReadyToServe() const {
    // A station without its own service point is ready as soon as it is busy; distances matter
    // only where that point exists.
    if (!IsBusy()) return false;
    if (!CustomerServiceStand()) return true;
    return IsCustomerNear() && IsEmployeeOnDuty();
}

void WorkplaceView::Initialize(IEquipment& model) {
    EquipmentView::Initialize(model);
    // The base runs on every call, but the subscriptions below are made once; a second set would
    // handle each event twice.
    if (_initialized) return;
    _initialized = true;
    EventsHolder<veloria::OnCustomerLeft>::Subscribe(
        *this, [this](const veloria::OnCustomerLeft& left) { OnCustomerLeft(left.Customer); });
    if (const auto* isDay = Services().isDay) {
        isDay->SubscribeChanges(*this, [this](bool day) {
            const IWorkplace* workplace = Workplace();
            if (!day && workplace && workplace->IsAvailable()) ForceStopWork();
        });
    }
    _currentCustomer.SubscribeChanges(*this, [this](ICustomer* customer) { OnCustomerChanged(customer); });
}

void WorkplaceView::OnDestroy() {
    // Stopping comes before the base teardown because it still needs the model and the employee,
    // and it pays for the interrupted service. The separate cancel covers a station without a
    // customer.
    if (Customer() != nullptr) ForceStopWork();
    CancelTimer();
    EquipmentView::OnDestroy();
}

void WorkplaceView::SetIsBusyCondition() {
    const IEmployee* employee = AssignedEmployee();
    // A resting employee keeps the station busy even with no customer, so busy does not imply that
    // Customer() is set.
    _isBusy.Set((employee != nullptr && employee->IsResting()) || Customer() != nullptr);
}

void WorkplaceView::TryRegisterCustomer(ICustomer& customer) {
    // A refused registration is silent: the caller learns of it only by finding the current
    // customer unchanged.
    if (AssignedEmployee() == nullptr || !GetNode().ActiveInHierarchy()) return;
    _currentCustomer.Set(&customer);
}

void WorkplaceView::OnCustomerChanged(ICustomer* customer) {
    // Busy is refreshed before the timer starts because IsReadyToServe reads it; otherwise the new
    // run would see the old value until the next update.
    SetIsBusyCondition();
    if (customer != nullptr) {
        StartTimer();
        return;
    }
    StopWork();
    // When the service ended by itself, this cancels the token of the very run that is clearing
    // the customer. That is harmless in ServiceTimer, which awaits nothing after OnEndService.
    CancelTimer();
}

void WorkplaceView::StartTimer() {
    // A cancelled source cannot serve a new run, since its token would end the wait at once.
    if (!_cts || _cts->IsCancellationRequested()) _cts.emplace();
    GetRuntime().GetScheduler().Start(*this, Timer(_cts->Token()));
}

void WorkplaceView::CancelTimer() {
    if (_cts) _cts->Cancel();
    _cts.reset();
}

void WorkplaceView::StopWork() {
    if (IEmployee* employee = AssignedEmployee()) {
        employee->UpdateFillWork(1);
        employee->ShowWorkUI(false);
    }
}

void WorkplaceView::OnCustomerLeft(ICustomer* customer) {
    // The event is not addressed to one station, so each station filters for its own customer.
    if (customer == nullptr || customer != Customer()) return;
    // Taken out of the salon mid-service: no payment, and its service sound ends with it.
    StopSound(customer->WishedWorkType());
    CancelTimer();
    _currentCustomer.Set(nullptr);
}

engine::Task<bool> WorkplaceView::WaitUntilReady(std::function<bool()> ready,
                                                 engine::CancellationToken token) {
    // Taking the status turns cancellation into a plain false, so the caller goes on and decides
    // for itself how to finish.
    const auto status = co_await engine::WaitUntil(std::move(ready), token).WithStatus();
    co_return status == engine::WaitStatus::Completed;
}

engine::Task<> WorkplaceView::Timer(engine::CancellationToken token) { co_await ServiceTimer(token); }

engine::Task<> WorkplaceView::ServiceTimer(engine::CancellationToken token) {
    // The customer is remembered before the first wait, because the property may hold someone else
    // by the time this run ends.
    ICustomer* own = Customer();
    // A run cancelled here has shown no ring and played no sound, so it skips OnEndService.
    if (!co_await WaitUntilReady([this] { return IsReadyToServe(); }, token)) co_return;
    OnStartService();
    bool speedChecked = false;
    while (_currentTimer > 0 && !token.IsCancellationRequested()) {
        if (!_isPaused) {
            // The buff may begin mid-service, so it is looked up each unpaused frame until found.
            // With 4 seconds left the timer drops to 0.1, which takes 7 frames of 0.016 seconds at
            // boost 1. Without the flag it would be set back to 0.1 every frame and the service
            // would hardly ever end.
            if (!speedChecked && Services().IsMoveSpeedBuffed()) {
                _currentTimer = kExtraServiceSpeed;
                speedChecked = true;
            }
            OnNextFrameService();
        }
        // The frame wait stays outside the pause check, so a paused station still yields.
        // Cancellation breaks out instead of returning, so that OnEndService runs.
        if (co_await engine::NextFrame(token).WithStatus() == engine::WaitStatus::Cancelled) break;
    }
    // A run cancelled while another customer registered must not end that customer's service.
    OnEndService(own != nullptr && Customer() == own);
}

void WorkplaceView::OnStartService() {
    ICustomer* customer = Customer();
    if (IEmployee* employee = AssignedEmployee()) employee->ShowWorkUI(true);
    const IWorkplace* workplace = Workplace();
    const ModifiersService* modifiers = Services().modifiers;
    // One second is the service time when the modifiers or the workplace are absent.
    double time = 1;
    if (modifiers != nullptr && workplace != nullptr)
        time = modifiers->CalculateWorkTime(WorkplaceFigures(*workplace));
    const float multiplier = customer != nullptr ? customer->ServiceMultiplier() : 1.0f;
    // A multiplier of 1.5 turns 6 seconds into 4. Zero or less leaves the time as it is, which
    // also avoids a division by zero.
    _workTime = multiplier > 0 ? time / multiplier : time;
    _currentTimer = static_cast<float>(_workTime);
    PlayServiceSound();
}

void WorkplaceView::OnNextFrameService() {
    IEmployee* employee = AssignedEmployee();
    // Rest freezes the countdown without ending it: _currentTimer keeps its value and goes on from
    // there afterwards.
    if (employee != nullptr && employee->IsResting()) {
        employee->ShowWorkUI(false);
        return;
    }
    const double delta = GetRuntime().GetTime().Delta();
    const float boost = employee != nullptr ? employee->BoostMultiplier() : 1.0f;
    // Boost speeds up the countdown, not the stored work time: a frame of 0.02 seconds at boost 2
    // takes off 0.04.
    _currentTimer -= static_cast<float>(delta * boost);
    // The ring shows the share left, so 1 second of 4 gives 0.25. The last frame can push the
    // timer below zero, hence the clamp.
    if (employee != nullptr && _workTime > 0)
        employee->UpdateFillWork(static_cast<float>(std::max(0.0f, _currentTimer) / _workTime));
}

void WorkplaceView::PlayServiceSound() {
    const ICustomer* customer = Customer();
    if (IServiceSounds* sounds = Services().sounds; sounds && customer)
        sounds->Play(customer->WishedWorkType(), customer->IsMale(), 0, true, true);
}

// When the run no longer owns the customer, the base does nothing, leaving any newly registered
// customer alone.
void WorkplaceView::OnEndService(bool own) {
    if (own) TryUnregisterCustomer();
}

void WorkplaceView::TryUnregisterCustomer() {
    ICustomer* customer = Customer();
    if (customer == nullptr) return;
    // The employee goes first, while the customer is still registered here, because the check that
    // follows relies on the registration to detect a hand-over.
    if (IEmployee* employee = AssignedEmployee()) employee->OnDoneWork(*customer);
    // The employee's hand-over may already have moved the customer on.
    if (Customer() != customer) return;
    if (auto exit = OptionalPoint("CustomerExitPoint")) customer->SetPosition(*exit);
    auto& presentation = customer->Presentation();
    presentation.ResetSkeletonPosition();
    if (ID() != "Reception") presentation.UpdateSkinAfterService(StationWorkType());
    StopSound(customer->WishedWorkType());
    presentation.ShowHappy();
    if (ICustomerQueue* queue = customer->CurrentQueue()) queue->RemoveCustomer(*customer);
    // Clearing comes last: it fires OnCustomerChanged, which rests the ring, cancels the timer and
    // leaves the station open to the next customer.
    _currentCustomer.Set(nullptr);
}

void WorkplaceView::ModifyCurrentTimer(float modifier) {
    // Both values are scaled so the ring does not jump: 3 of 6 seconds at 0.5 becomes 1.5 of 3,
    // still half.
    _currentTimer *= modifier;
    _workTime *= modifier;
}

void WorkplaceView::ForceStopWork() {
    engine::log::Info("Stop WorkplaceView {}", TypeName());
    // The countdown is cancelled before payment so it cannot also complete the service. Unlike a
    // normal end, this path skips OnDoneWork and the queue removal.
    CancelTimer();
    if (ICustomer* customer = Customer()) {
        StopSound(customer->WishedWorkType());
        // An interrupted service is paid as if it had been completed.
        std::int64_t pay = 1;
        const IWorkplace* workplace = Workplace();
        if (const ModifiersService* modifiers = Services().modifiers; modifiers && workplace)
            pay = modifiers->CalculatePay(CustomerFigures(*customer), WorkplaceFigures(*workplace));
        // The payment is announced before the customer is cleared, so subscribers still find it
        // registered at this station. Without modifiers or a workplace the pay stays 1.
        EventsHolder<OnCustomerPaidOff>::Invoke(OnCustomerPaidOff{customer, nullptr, pay, 0});
    }
    _currentCustomer.Set(nullptr);
}

void WorkplaceView::RingDone() {
    if (IEmployee* employee = AssignedEmployee()) {
        employee->UpdateFillWork(1);
        employee->ShowWorkUI(false);
    }
}

void WorkplaceView::ResetEmployeeSorting() {
    if (IEmployee* employee = AssignedEmployee()) employee->ResetSorting();
}

void WorkplaceView::StopSound(WorkType workType) {
    if (IServiceSounds* sounds = Services().sounds) sounds->Stop(workType);
}

float WorkplaceView::RandomValue() const {
    // The random source from the services takes precedence, and the runtime's own is the fallback.
    engine::Random* random = Services().random;
    return random ? random->Value() : GetRuntime().GetRandom().Value();
}

}  // namespace veloria
