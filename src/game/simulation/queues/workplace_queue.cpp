/*
 * Serves customers one at a time at whatever workplace stands in a slot. The subscriptions are
 * nested: the slot's item leads to the workplace's state, and an available state leads to the
 * station's customer. A change at one level clears the subscriptions below it before new ones are
 * made. Admission and processing look the workplace up afresh through the slot.
 */
#include "game/simulation/queues/workplace_queue.h"

#include "game/salon/equipment/workplace_model.h"
#include "game/simulation/i_customer.h"
#include "game/simulation/simulation_services.h"

#include <utility>

namespace veloria {

WorkPlaceQueue::WorkPlaceQueue(std::vector<StandPoint> points, const engine::ReadOnlyProperty<bool>& isDay,
                               const IEquipmentSlot& slot,
                               const engine::ReadOnlyProperty<IEquipment*>& slotEquipment,
                               IPayoffService* payoff)
    : BaseCustomerQueue(std::move(points), isDay),
      _slot(slot),
      _slotEquipment(slotEquipment),
      _payoff(payoff) {}

IWorkplace* WorkPlaceQueue::Workplace() const { return dynamic_cast<IWorkplace*>(_slotEquipment.Value()); }

bool WorkPlaceQueue::IsAbleToRegister(const ICustomer& customer) const {
    const IWorkplace* workplace = Workplace();
    return IsWorking(workplace) && workplace->WorkType() == customer.WishedWorkType();
}

QueueResponse WorkPlaceQueue::ProcessCustomer(ICustomer& customer) {
    const IServiceStation* station = FindStation(Workplace());
    if (station == nullptr) return QueueResponse::Leave;
    // Both marks count: the queue's own covers a customer still on the way to the station, the
    // station's flag covers one that is occupied while this queue has nobody in process.
    if (ProcessingCustomer().Value() != nullptr || station->Busy().Value()) return QueueResponse::Wait;
    return StartProcessing(customer);
}

ICustomerQueue* WorkPlaceQueue::TryGetNextQueue(ICustomer& customer) {
    return _payoff ? _payoff->TryRegisterPayer(customer) : nullptr;
}

void WorkPlaceQueue::Initialize() {
    _slotSubscription.Clear();
    _slotEquipment.Subscribe(_slotSubscription,
                             [this](IEquipment* equipment) { FollowEquipment(equipment); });
}

void WorkPlaceQueue::FollowEquipment(IEquipment* equipment) {
    _equipmentSubscriptions.Clear();
    // Cleared before the null return below, so an emptied slot keeps no handler tied to the former
    // workplace.
    _stationSubscriptions.Clear();
    // A customer walking to a workplace that was replaced or removed is served by nobody here any more.
    if (std::exchange(_followed, equipment) != equipment) SetProcessingCustomer(nullptr);
    // Null for an empty slot and for equipment that is no workplace; nothing more is followed
    // until the slot changes.
    auto* workplace = dynamic_cast<IWorkplace*>(equipment);
    if (workplace == nullptr) return;
    workplace->State().Subscribe(_equipmentSubscriptions, [this, workplace](ConstructableState state) {
        _stationSubscriptions.Clear();
        if (state != ConstructableState::Available) {
            SetProcessingCustomer(nullptr);
            return;
        }
        if (IServiceStation* station = FindStation(workplace)) {
            FollowStationCustomer(*station, _stationSubscriptions,
                                  [this](ICustomer&) { SetProcessingCustomer(nullptr); });
        }
    });
}

void WorkPlaceQueue::SettleBeforeLeaving(ICustomer& customer) {
    IWorkplace* workplace = Workplace();
    const IServiceStation* station = FindStation(workplace);
    // Work stops only for the customer at the station itself, so one who leaves the line does not
    // end another's service. A station is found only for a non-null workplace, which makes the
    // call valid.
    if (station != nullptr && station->CurrentCustomer().Value() == &customer) workplace->ForceStopWork();
}

}  // namespace veloria
