/*
 * Keeps the capped list of scandalists, adding while there is room and removing by pointer.
 */
#include "game/simulation/simulation_services.h"

#include <algorithm>

namespace veloria {

bool ScandalService::TryToAddScandalist(ICustomer* customer) {
    if (customer == nullptr || _scandalists.size() >= kScandalistLimit) return false;
    _scandalists.push_back(customer);
    return true;
}

void ScandalService::RemoveScandalist(const ICustomer* customer) {
    auto it = std::find(_scandalists.begin(), _scandalists.end(), customer);
    // One entry goes per call, so a customer listed twice still holds a place.
    if (it != _scandalists.end()) _scandalists.erase(it);
}

}  // namespace veloria
