#pragma once

#include "game/simulation/queues/base_customer_queue.h"

#include <functional>

namespace veloria {

/// The line at the cash register, the last of a customer's road: it has no next queue.
class PayoffQueue final : public BaseCustomerQueue {
public:
    /// `settle` is the register's payment for a customer sent home before or at the counter.
    PayoffQueue(std::vector<StandPoint> points, const engine::ReadOnlyProperty<bool>& isDay,
                IWorkplace& cashRegister, std::function<void(ICustomer&)> settle = {});

    [[nodiscard]] IWorkplace* Workplace() const override { return &_cashRegister; }
    [[nodiscard]] bool IsAbleToRegister(const ICustomer&) const override { return true; }
    QueueResponse ProcessCustomer(ICustomer& customer) override;
    ICustomerQueue* TryGetNextQueue(ICustomer&) override { return nullptr; }
    /// Follows the register; the register calls it when it becomes available.
    void Initialize() override;
    void SettleBeforeLeaving(ICustomer& customer) override {
        if (_settle) _settle(customer);
    }

private:
    IWorkplace& _cashRegister;
    std::function<void(ICustomer&)> _settle;
    SubscriptionSet _registerSubscription;
    SubscriptionSet _stationSubscriptions;
};

}  // namespace veloria
