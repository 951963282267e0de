#pragma once

#include "game/simulation/queues/base_customer_queue.h"

namespace veloria {

class ICustomerTutorial;
class IEquipment;
class IEquipmentSlot;
class IPayoffService;

/// The line in front of one workplace slot. It follows whatever stands in the slot, so a replaced or removed
/// workplace never leaves a customer marked as being served here.
class WorkPlaceQueue final : public BaseCustomerQueue {
public:
    /// `slotEquipment` is the slot's current item.
    WorkPlaceQueue(std::vector<StandPoint> points, const engine::ReadOnlyProperty<bool>& isDay,
                   const IEquipmentSlot& slot, const engine::ReadOnlyProperty<IEquipment*>& slotEquipment,
                   IPayoffService* payoff);

    [[nodiscard]] const IEquipmentSlot& SlotRelativeTo() const { return _slot; }
    /// The item in the slot as a workplace; null without one.
    [[nodiscard]] IWorkplace* Workplace() const override;
    [[nodiscard]] bool IsAvailable() const { return IsWorking(Workplace()); }
    [[nodiscard]] std::vector<ICustomer*> CurrentQueue() const { return Queue().CustomersQueue().Items(); }
    void ClearQueue() { CleanQueue(); }

    [[nodiscard]] bool IsAbleToRegister(const ICustomer& customer) const override;
    QueueResponse ProcessCustomer(ICustomer& customer) override;
    ICustomerQueue* TryGetNextQueue(ICustomer& customer) override;
    /// Starts following the slot; calling it again starts over.
    void Initialize() override;
    /// A customer sent home in the middle of its service here is paid by the workplace, as the night's stop
    /// of the service pays it.
    void SettleBeforeLeaving(ICustomer& customer) override;

private:
    void FollowEquipment(IEquipment* equipment);

    const IEquipmentSlot& _slot;
    const engine::ReadOnlyProperty<IEquipment*>& _slotEquipment;
    IPayoffService* _payoff;
    IEquipment* _followed = nullptr;
    SubscriptionSet _slotSubscription;
    SubscriptionSet _equipmentSubscriptions;
    SubscriptionSet _stationSubscriptions;
};

}  // namespace veloria
