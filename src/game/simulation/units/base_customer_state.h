#pragma once

#include "engine/tasks/cancellation.h"
#include "game/simulation/units/base_unit_state.h"
#include "game/simulation/units/customer_state_services.h"
#include "game/simulation/units/subscription_set.h"

namespace veloria {

class ICustomer;

/// A customer state: it drives its root customer, walks it along the waypoints of its current queue and owns
/// the cancellation of its waits and the subscriptions of one run.
class BaseCustomerState : public BaseUnitState {
public:
    using DirectBase = BaseUnitState;
    BaseCustomerState(AllowedStates allowed, ChangeStateAction changeState, ICustomer& root,
                      const CustomerStateServices& services);

    [[nodiscard]] bool IsCurrentState() const override;
    /// None stops this state and gives false; otherwise whether `next` is this state.
    bool ChangeState(BaseUnitState* next) override;

protected:
    /// Walks to the waypoint the current queue assigns; arrival calls `OnDoneMovement`.
    void MoveNextWaypoint();
    virtual void OnDoneMovement(ICustomer& customer) = 0;
    /// Cancels the waits and drops the subscriptions of this run.
    void AbortState();
    /// The customer's look when it walks away disappointed.
    void ShowSad();

    ICustomer& Root;
    CustomerStateServices _services;
    engine::CancellationSource _cts;
    SubscriptionSet _subscriptions;
};

}  // namespace veloria
