/*
 * Serves one customer at a time at the cash register, and frees the counter when the register's
 * station releases that customer or the register stops being available.
 */
#include "game/simulation/queues/payoff_queue.h"

#include "game/salon/equipment/workplace_model.h"
#include "game/simulation/i_customer.h"

namespace veloria {

PayoffQueue::PayoffQueue(std::vector<StandPoint> points, const engine::ReadOnlyProperty<bool>& isDay,
                         IWorkplace& cashRegister, std::function<void(ICustomer&)> settle)
    : BaseCustomerQueue(std::move(points), isDay), _cashRegister(cashRegister), _settle(std::move(settle)) {}

QueueResponse PayoffQueue::ProcessCustomer(ICustomer& customer) {
    // Asking again for the customer already in process changes nothing; anyone else waits until
    // the mark is set back to null.
    if (ICustomer* processing = ProcessingCustomer().Value()) {
        return processing == &customer ? QueueResponse::None : QueueResponse::Wait;
    }
    return StartProcessing(customer);
}

void PayoffQueue::Initialize() {
    // Without this, a repeated call would leave two handlers on the register's state.
    _registerSubscription.Clear();
    _cashRegister.State().Subscribe(_registerSubscription, [this](ConstructableState state) {
        _stationSubscriptions.Clear();
        if (state != ConstructableState::Available) {
            SetProcessingCustomer(nullptr);
            return;
        }
        if (IServiceStation* station = FindStation(&_cashRegister)) {
            FollowStationCustomer(*station, _stationSubscriptions, [this](ICustomer& released) {
                // No queue follows this one, so a released customer is detached from the line
                // here, before the counter is freed.
                released.ChangeCurrentQueue(nullptr);
                SetProcessingCustomer(nullptr);
            });
        }
    });
}

}  // namespace veloria
