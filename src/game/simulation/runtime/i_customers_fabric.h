#pragma once

namespace veloria {

/// The customer pool as the runtime manager paces it.
class ICustomersFabric {
public:
    virtual ~ICustomersFabric() = default;
    /// Sets the pool up for a new day; customers already in the salon stay.
    virtual void Initialize() = 0;
    /// One customer at each street spawn point the reception's flow reaches.
    virtual void SpawnInitialCustomers() = 0;
    /// One customer from the street.
    virtual void Get() = 0;
    /// One customer at the entrance, beside the reception.
    virtual void GetNearReception() = 0;
    /// Every customer leaves the salon at once.
    virtual void RemoveAllCustomers() = 0;
};

}  // namespace veloria
