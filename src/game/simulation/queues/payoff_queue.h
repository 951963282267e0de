#pragma once

#include "game/simulation/queues/base_customer_queue.h"

namespace veloria {

/// The line at the cash register, the last of a customer's road: it has no next queue.
class PayoffQueue final : public BaseCustomerQueue {
public:
    PayoffQueue(std::vector<StandPoint> points, const engine::ReadOnlyProperty<bool>& isDay,
                IWorkplace& cashRegister);

    [[nodiscard]] IWorkplace* Workplace() const override { return &_cashRegister; }
    [[nodiscard]] bool IsAbleToRegister(const ICustomer&) const override { return true; }
    QueueResponse ProcessCustomer(ICustomer& customer) override;
    ICustomerQueue* TryGetNextQueue(ICustomer&) override { return nullptr; }
    /// Follows the register; the register calls it when it becomes available.
    void Initialize() override;

private:
    IWorkplace& _cashRegister;
    SubscriptionSet _registerSubscription;
    SubscriptionSet _stationSubscriptions;
};

}  // namespace veloria
