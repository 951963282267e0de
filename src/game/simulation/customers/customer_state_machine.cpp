/*
 * Owns one customer's state objects and switches between them. States ask for a change through a
 * callback into SetState, which stops the current state, records the new one and executes it.
 * Since Execute may itself request another state, SetState can be re-entered before it returns, so
 * nothing may follow that call.
 */
#include "game/simulation/customers/customer_state_machine.h"

#include "game/simulation/i_customer.h"

#include <algorithm>
#include <utility>

namespace veloria {

CustomerStateMachine::CustomerStateMachine(ICustomer& customer, const CustomerStateServices& services,
                                           ICustomerQueue* mainQueue, std::function<void()> onRestRequested)
    : _customer(customer), _mainQueue(mainQueue), _onRestRequested(std::move(onRestRequested)) {
    // The callback holds this machine's address, so the machine must stay where it was built.
    auto request = [this](UnitStateType kind) { SetState(kind); };
    _goingToSalon = std::make_unique<CustomerGoingToSalonState>(AllowedStates::Of<CustomerLeftState>(),
                                                                request, customer, services);
    _queue = std::make_unique<CustomerQueueState>(
        AllowedStates::Of<CustomerLeftState, CustomerScandalistState, CustomerServiceState>(), request,
        customer, services);
    _scandalist = std::make_unique<CustomerScandalistState>(AllowedStates::Of<CustomerLeftState>(), request,
                                                            customer, services);
    _left = std::make_unique<CustomerLeftState>(AllowedStates{}, request, customer, services);
    _service = std::make_unique<CustomerServiceState>(AllowedStates::Of<CustomerLeftState>(), request,
                                                      customer, services);
}

// Not the inverse of CurrentStateType: that reports Idle when nothing runs, while asking for Idle
// here selects the queue.
BaseUnitState* CustomerStateMachine::StateFor(UnitStateType kind) const {
    switch (kind) {
        case UnitStateType::Resting:
            return nullptr;
        case UnitStateType::Left:
            return _left.get();
        case UnitStateType::Service:
            return _service.get();
        case UnitStateType::Scandalist:
            return _scandalist.get();
        case UnitStateType::GoingToSalon:
            return _goingToSalon.get();
        default:
            return _queue.get();
    }
}

void CustomerStateMachine::SetState(UnitStateType kind) {
    BaseUnitState* chosen = StateFor(kind);
    if (chosen == nullptr) {
        if (_onRestRequested) _onRestRequested();
        return;
    }
    // Must precede Execute: a customer spawned at the entrance asks to queue at once, and the
    // queue state reads the current queue.
    if (kind == UnitStateType::GoingToSalon) _customer.ChangeCurrentQueue(_mainQueue);
    // The pointer is cleared before stopping, so during the stop no state counts as current.
    // Asking for the state already running stops and restarts it.
    if (BaseUnitState* previous = std::exchange(_current, nullptr)) previous->ForceStopState();
    _current = chosen;
    chosen->Execute();
}

void CustomerStateMachine::MakeScandalist() {
    _current = _scandalist.get();
    _scandalist->Execute();
}

// Also stops states that were not running, so their ForceStopState has to work on an idle state
// and when repeated.
void CustomerStateMachine::ForceStopStates() {
    _current = nullptr;
    for (BaseUnitState* state :
         {static_cast<BaseUnitState*>(_queue.get()), static_cast<BaseUnitState*>(_scandalist.get()),
          static_cast<BaseUnitState*>(_left.get()), static_cast<BaseUnitState*>(_service.get())}) {
        state->ForceStopState();
    }
}

void CustomerStateMachine::OnPause() {
    // A customer just taken from the pool, or one that was stopped, has nothing to pause.
    if (_current != nullptr) _current->OnPause();
}

void CustomerStateMachine::OnResume() {
    if (_current != nullptr) _current->OnResume();
}

// With no current state none of the comparisons match, as the state pointers are set for the
// machine's whole life.
UnitStateType CustomerStateMachine::CurrentStateType() const {
    if (_current == _queue.get()) return UnitStateType::Queuing;
    if (_current == _left.get()) return UnitStateType::Left;
    if (_current == _scandalist.get()) return UnitStateType::Scandalist;
    if (_current == _service.get()) return UnitStateType::Service;
    if (_current == _goingToSalon.get()) return UnitStateType::GoingToSalon;
    return UnitStateType::Idle;
}

bool CustomerStateMachine::IsStateEqual(std::span<const UnitStateType> kinds) const {
    return std::find(kinds.begin(), kinds.end(), CurrentStateType()) != kinds.end();
}

}  // namespace veloria
