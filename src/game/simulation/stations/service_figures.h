#pragma once

#include "game/startup/modifiers/modifier_inputs.h"

namespace veloria {

class ICustomer;
class IWorkplace;

/// A workplace as the service time and the pay read it: its properties, its employee and availability.
class WorkplaceFigures final : public IModifiedWorkplace {
public:
    explicit WorkplaceFigures(const IWorkplace& workplace) : _workplace(workplace) {}
    [[nodiscard]] std::optional<float> PropertyValue(EquipmentPropertyType type) const override;
    [[nodiscard]] IModifiedEmployee* Employee() const override;
    [[nodiscard]] bool IsAvailable() const override;
    [[nodiscard]] std::optional<float> DirtRevenueFactor() const override { return std::nullopt; }

private:
    const IWorkplace& _workplace;
};

/// A customer as the pay reads it: under its own buff only when it says so.
class CustomerFigures final : public IModifiedCustomer {
public:
    explicit CustomerFigures(const ICustomer& customer) : _customer(customer) {}
    [[nodiscard]] bool IsUnderBaff() const override;

private:
    const ICustomer& _customer;
};

}  // namespace veloria
