#pragma once

#include "game/simulation/queues/base_customer_queue.h"

#include <vector>

namespace veloria {

class ICustomerTutorial;
class IRestSeats;
class WorkPlaceQueue;

/// The line at the reception, where every customer's road begins. Served at the reception, a customer is
/// handed to the first workplace queue of its wished kind of service.
class MainCustomersQueue final : public BaseCustomerQueue {
public:
    /// `workplaceQueues` is the search order for the next queue. The queue comes alive when the reception
    /// first becomes available.
    MainCustomersQueue(std::vector<StandPoint> points, const engine::ReadOnlyProperty<bool>& isDay,
                       IWorkplace& reception, std::vector<WorkPlaceQueue*> workplaceQueues,
                       ICustomerTutorial* tutorial, IRestSeats* restSeats);

    [[nodiscard]] IWorkplace* Workplace() const override { return &_reception; }
    [[nodiscard]] bool IsAbleToRegister(const ICustomer&) const override { return true; }
    bool TryAddCustomerToQueue(ICustomer& customer) override;
    void RemoveCustomer(ICustomer& customer) override;
    QueueResponse ProcessCustomer(ICustomer& customer) override;
    /// Rolls the customer's wish again, then picks the first workplace queue that serves it.
    ICustomerQueue* TryGetNextQueue(ICustomer& customer) override;
    void Initialize() override {}
    /// Clears this line and every workplace line.
    void CleanQueue() override;

    /// The search order of the workplace queues.
    [[nodiscard]] const std::vector<WorkPlaceQueue*>& WorkplaceQueues() const { return _workplaceQueues; }
    /// The next customer that tries to join becomes a scandalist instead (a random event).
    void ForceNextScandalist() { _hasForcedScandalist = true; }

private:
    void OnReceptionAvailable();
    [[nodiscard]] bool IsReceptionistResting() const;

    IWorkplace& _reception;
    std::vector<WorkPlaceQueue*> _workplaceQueues;
    ICustomerTutorial* _tutorial;
    IRestSeats* _restSeats;
    ICustomerQueue* _currentNextQueue = nullptr;
    bool _hasForcedScandalist = false;
    SubscriptionSet _receptionSubscriptions;
};

}  // namespace veloria
