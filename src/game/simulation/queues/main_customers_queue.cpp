/*
 * Serves the head of the reception line and sends it on by its wished service. ProcessCustomer
 * picks the next queue and keeps it in _currentNextQueue; the hand-over happens later, when the
 * reception station stops being busy. One field is enough, as other customers are told to wait
 * while one is being processed.
 */
#include "game/simulation/queues/main_customers_queue.h"

#include "game/salon/equipment/workplace_model.h"
#include "game/simulation/employees/i_employee.h"
#include "game/simulation/i_customer.h"
#include "game/simulation/queues/workplace_queue.h"
#include "game/simulation/simulation_services.h"

namespace veloria {

MainCustomersQueue::MainCustomersQueue(std::vector<StandPoint> points,
                                       const engine::ReadOnlyProperty<bool>& isDay, IWorkplace& reception,
                                       std::vector<WorkPlaceQueue*> workplaceQueues,
                                       ICustomerTutorial* tutorial, IRestSeats* restSeats)
    : BaseCustomerQueue(std::move(points), isDay),
      _reception(reception),
      _workplaceQueues(std::move(workplaceQueues)),
      _tutorial(tutorial),
      _restSeats(restSeats) {
    _reception.State().Subscribe(*this, [this](ConstructableState state) {
        if (state == ConstructableState::Available) OnReceptionAvailable();
    });
}

void MainCustomersQueue::OnReceptionAvailable() {
    // The reception can become available more than once; without clearing, each time would add
    // another handler.
    _receptionSubscriptions.Clear();
    if (IServiceStation* station = FindStation(&_reception)) {
        station->Busy().Subscribe(_receptionSubscriptions, [this](bool busy) {
            ICustomer* processing = ProcessingCustomer().Value();
            if (busy || processing == nullptr) return;
            // The queue handed over is null when a forced tutorial customer was let through
            // without one.
            processing->ChangeCurrentQueue(_currentNextQueue);
            SetProcessingCustomer(nullptr);
        });
    }
    for (WorkPlaceQueue* queue : _workplaceQueues) queue->Initialize();
}

bool MainCustomersQueue::TryAddCustomerToQueue(ICustomer& customer) {
    if (_hasForcedScandalist) {
        // Cleared at once, so one request turns away a single customer.
        _hasForcedScandalist = false;
        customer.MakeScandalist();
        return false;
    }
    return BaseCustomerQueue::TryAddCustomerToQueue(customer);
}

void MainCustomersQueue::RemoveCustomer(ICustomer& customer) {
    BaseCustomerQueue::RemoveCustomer(customer);
    // StartProcessing also comes through here, so a customer called to the reception is
    // unregistered from the rest seats too.
    if (_restSeats != nullptr && customer.AsRestable() != nullptr)
        _restSeats->Unregister(*customer.AsRestable());
}

bool MainCustomersQueue::IsReceptionistResting() const {
    // A reception nobody staffs counts as one whose receptionist is not resting.
    const auto* employee = dynamic_cast<const IEmployee*>(_reception.AssignedEmployee().Value());
    return employee != nullptr && employee->IsResting();
}

QueueResponse MainCustomersQueue::ProcessCustomer(ICustomer& customer) {
    if (ProcessingCustomer().Value() != nullptr) return QueueResponse::Wait;
    if (FindStation(&_reception) == nullptr) return QueueResponse::Leave;
    if (IsReceptionistResting()) return QueueResponse::Wait;
    // TryGetNextQueue gives the customer a new random wish, so it runs after the checks that
    // answer Wait; asking again while waiting does not change the wish.
    _currentNextQueue = TryGetNextQueue(customer);
    const bool forced = _tutorial != nullptr && _tutorial->IsForcedCustomerTutorial();
    if (_currentNextQueue == nullptr && !forced) return QueueResponse::Leave;
    return StartProcessing(customer);
}

ICustomerQueue* MainCustomersQueue::TryGetNextQueue(ICustomer& customer) {
    const WorkType wish = customer.SetRandomWorkType();
    // The first match wins, so a later queue of the same kind is picked only while the earlier
    // ones are not working.
    for (WorkPlaceQueue* queue : _workplaceQueues) {
        const IWorkplace* workplace = queue->Workplace();
        if (IsWorking(workplace) && workplace->WorkType() == wish) return queue;
    }
    return nullptr;
}

void MainCustomersQueue::CleanQueue() {
    BaseCustomerQueue::CleanQueue();
    for (WorkPlaceQueue* queue : _workplaceQueues) queue->CleanQueue();
}

}  // namespace veloria
