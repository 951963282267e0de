#pragma once

#include "engine/reactive/collection.h"

#include <string>

namespace veloria {

class ICustomer;

/// The ordered line of one queue, front first.
class CustomerQueueContainer {
public:
    CustomerQueueContainer();

    [[nodiscard]] const engine::ReactiveCollection<ICustomer*>& CustomersQueue() const { return _customers; }
    [[nodiscard]] engine::ReactiveCollection<ICustomer*>& CustomersQueue() { return _customers; }
    [[nodiscard]] ICustomer* FirstCustomer() const { return _customers.Empty() ? nullptr : _customers[0]; }
    [[nodiscard]] ICustomer* LastCustomer() const {
        return _customers.Empty() ? nullptr : _customers[_customers.Count() - 1];
    }
    [[nodiscard]] int QueueCount() const { return static_cast<int>(_customers.Count()); }
    [[nodiscard]] const std::string& QueueCountText() const { return _countText; }
    [[nodiscard]] bool HasCustomerInQueue(const ICustomer& customer) const { return IndexOf(customer) >= 0; }
    /// 0-based place, -1 when absent.
    [[nodiscard]] int IndexOf(const ICustomer& customer) const;
    [[nodiscard]] int GetCustomerNumber(const ICustomer& customer) const { return IndexOf(customer); }
    void AddToQueue(ICustomer& customer) { _customers.Add(&customer); }
    void Remove(const ICustomer& customer);
    void ClearAll() { _customers.Clear(); }
    /// The customer just ahead; none for the first; the last one for a customer not in line.
    [[nodiscard]] ICustomer* GetNextCustomer(const ICustomer& customer) const;

private:
    engine::ReactiveCollection<ICustomer*> _customers;
    std::string _countText = "0";
    engine::Lifetime _lifetime;
};

}  // namespace veloria
