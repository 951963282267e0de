/*
 * Adapters that let the modifier calculations read a live workplace or customer: they keep a
 * reference, ask it anew on each call and copy nothing, so the wrapped object must outlive them.
 */
#include "game/simulation/stations/service_figures.h"

#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment/workplace_model.h"
#include "game/simulation/i_customer.h"

namespace veloria {

std::optional<float> WorkplaceFigures::PropertyValue(EquipmentPropertyType type) const {
    const IEquipmentProperty* property = _workplace.GetProperty(type);
    // A property the workplace lacks is no value, which differs from a value of 0.
    if (property == nullptr) return std::nullopt;
    return property->Value();
}

IModifiedEmployee* WorkplaceFigures::Employee() const {
    // Null both when nobody is assigned and when the employee is not an IModifiedEmployee.
    return dynamic_cast<IModifiedEmployee*>(_workplace.AssignedEmployee().Value());
}

bool WorkplaceFigures::IsAvailable() const { return _workplace.IsAvailable(); }

bool CustomerFigures::IsUnderBaff() const {
    const auto* figures = dynamic_cast<const IModifiedCustomer*>(&_customer);
    return figures != nullptr && figures->IsUnderBaff();
}

}  // namespace veloria
