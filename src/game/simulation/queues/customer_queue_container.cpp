/*
 * Keeps the line in a reactive collection and refreshes the count text on each count change;
 * lookups compare pointers one by one through IndexOf.
 */
#include "game/simulation/queues/customer_queue_container.h"

namespace veloria {

CustomerQueueContainer::CustomerQueueContainer() {
    _customers.CountChanged.Subscribe(_lifetime,
                                      [this](std::size_t count) { _countText = std::to_string(count); });
}

int CustomerQueueContainer::IndexOf(const ICustomer& customer) const {
    const auto& items = _customers.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == &customer) return static_cast<int>(i);
    }
    return -1;
}

void CustomerQueueContainer::Remove(const ICustomer& customer) {
    // A customer not in line is ignored; if one were added twice, only the entry nearest the front
    // would go.
    const int index = IndexOf(customer);
    if (index >= 0) _customers.RemoveAt(static_cast<std::size_t>(index));
}

ICustomer* CustomerQueueContainer::GetNextCustomer(const ICustomer& customer) const {
    const int index = IndexOf(customer);
    if (index < 0) return LastCustomer();
    return index == 0 ? nullptr : _customers[static_cast<std::size_t>(index - 1)];
}

}  // namespace veloria
