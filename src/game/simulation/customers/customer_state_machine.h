#pragma once

#include "game/simulation/customers/customer_states.h"

#include <functional>
#include <memory>
#include <span>

namespace veloria {

/// Runs one customer's states, one at a time. The states are built once and kept across the customer's
/// visits; the customer forwards its requests, pauses and resumes here.
class CustomerStateMachine {
public:
    /// `mainQueue` is where every visit starts. A customer has no rest state: `onRestRequested` runs instead
    /// when one is asked for, and the current state goes on.
    CustomerStateMachine(ICustomer& customer, const CustomerStateServices& services,
                         ICustomerQueue* mainQueue, std::function<void()> onRestRequested);

    /// `Left`, `Service`, `Scandalist` and `GoingToSalon` (which first makes the reception queue current)
    /// select their states; `Resting` keeps the current one; every other kind queues.
    void SetState(UnitStateType kind);
    /// Makes the scandal state current without stopping the previous one.
    void MakeScandalist();
    /// Stops every state; none is current afterwards.
    void ForceStopStates();
    void OnPause();
    void OnResume();
    /// Replaces what the queue state runs when it is done.
    void SetQueueDoneAction(std::function<void()> action) { _queue->ChangeOnDoneAction(std::move(action)); }

    [[nodiscard]] BaseUnitState* CurrentState() const { return _current; }
    [[nodiscard]] UnitStateType CurrentStateType() const;
    [[nodiscard]] bool IsStateEqual(std::span<const UnitStateType> kinds) const;
    [[nodiscard]] bool IsStateDone() const { return _current != nullptr && _current->IsDone(); }

private:
    [[nodiscard]] BaseUnitState* StateFor(UnitStateType kind) const;

    ICustomer& _customer;
    ICustomerQueue* _mainQueue;
    std::function<void()> _onRestRequested;
    std::unique_ptr<CustomerGoingToSalonState> _goingToSalon;
    std::unique_ptr<CustomerQueueState> _queue;
    std::unique_ptr<CustomerServiceState> _service;
    std::unique_ptr<CustomerScandalistState> _scandalist;
    std::unique_ptr<CustomerLeftState> _left;
    BaseUnitState* _current = nullptr;
};

}  // namespace veloria
