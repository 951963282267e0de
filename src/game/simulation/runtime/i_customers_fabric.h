#pragma once

#include <memory>

namespace veloria {

class ISalonContainer;

/// What the pacing of customers reads of the salon.
class IRuntimeSalon {
public:
    virtual ~IRuntimeSalon() = default;
    /// The salon's models are set up.
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    /// A reception, a cash register and one more workplace stand placed.
    [[nodiscard]] virtual bool HasPlaces() const = 0;
    [[nodiscard]] virtual bool HasReception() const = 0;
    [[nodiscard]] virtual int PlacedWorkplaces() const = 0;
    /// Customers per minute that the reception lets in; 0 without one.
    [[nodiscard]] virtual float ReceptionFlow() const = 0;

    /// The salon container seen this way.
    [[nodiscard]] static std::unique_ptr<IRuntimeSalon> Of(const ISalonContainer& salon);
};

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
    /// The served customers who have not paid yet pay before the salon is emptied.
    virtual void SettleServedCustomers() = 0;
};

}  // namespace veloria
