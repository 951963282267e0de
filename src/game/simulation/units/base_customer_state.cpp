/*
 * Ties a unit state to one customer: it checks whether the customer is in this state, walks it
 * through its queue and ends the waits of a run.
 */
#include "game/simulation/units/base_customer_state.h"

#include "game/simulation/i_customer.h"
#include "game/simulation/queues/i_customer_queue.h"

namespace veloria {

BaseCustomerState::BaseCustomerState(AllowedStates allowed, ChangeStateAction changeState, ICustomer& root,
                                     const CustomerStateServices& services)
    : BaseUnitState(std::move(allowed), std::move(changeState)), Root(root), _services(services) {}

bool BaseCustomerState::IsCurrentState() const { return Root.CurrentState() == this; }

bool BaseCustomerState::ChangeState(BaseUnitState* next) {
    // Unlike the base version, this neither stops the state for a different successor nor executes
    // anything; it only reports whether next is this state.
    if (next == nullptr) {
        ForceStopState();
        return false;
    }
    return next == this;
}

void BaseCustomerState::MoveNextWaypoint() {
    // The old walk stops even when there is no queue, so the customer then stands still.
    Root.Navigation().Stop();
    ICustomerQueue* queue = Root.CurrentQueue();
    if (queue == nullptr) return;
    // The callback captures this state, so the state must outlive the walk or stop it first.
    Root.Navigation().MoveTo(
        queue->ApplyWaypoint(Root), [this](ICustomer& customer) { OnDoneMovement(customer); },
        "general_walking");
}

void BaseCustomerState::AbortState() {
    _cts.Reset();
    _subscriptions.Clear();
}

void BaseCustomerState::ShowSad() { Root.Presentation().ShowEmoji(Emoji::Sad, true); }

}  // namespace veloria
