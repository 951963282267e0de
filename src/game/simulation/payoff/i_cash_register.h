#pragma once

namespace veloria {

class ICustomerQueue;
class IEquipmentProperty;

/// The salon's cash register as served customers and the payoff reach it.
class ICashRegister {
public:
    virtual ~ICashRegister() = default;
    /// Where served customers line up to pay; null while the register is not placed.
    [[nodiscard]] virtual ICustomerQueue* PayoffQueue() = 0;
    /// The percentage of a service's income that a batch of tips is worth; null without one.
    [[nodiscard]] virtual const IEquipmentProperty* TipsProperty() const = 0;
    /// Placed and working.
    [[nodiscard]] virtual bool IsAvailable() const = 0;
};

}  // namespace veloria
