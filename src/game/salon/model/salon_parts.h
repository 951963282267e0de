#pragma once

#include "engine/reactive/property.h"
#include "game/salon/equipment/work_type.h"
#include "game/startup/save/serialized_salon.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace veloria {

// What the salon needs of its workplaces, its employees and the maker of its equipment models; they
// implement these and the salon knows nothing else of them.

class IEmployee;
class IEquipment;

/// A piece of equipment where an employee serves customers.
class IWorkplace {
public:
    virtual ~IWorkplace() = default;
    [[nodiscard]] virtual veloria::WorkType WorkType() const = 0;
    /// The employee working here, null without one.
    [[nodiscard]] virtual IEmployee* AssignedEmployee() const = 0;
    /// Ends the service in progress.
    virtual void ForceStopWork() = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
};

/// Turns an equipment id into its model, which it keeps; null for an id whose design data is incomplete.
class IEquipmentFactory {
public:
    virtual ~IEquipmentFactory() = default;
    virtual IEquipment* Create(const std::string& id) = 0;
};

/// An employee as the salon sees one.
class IEmployee {
public:
    virtual ~IEmployee() = default;
    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& CollectedTips() const = 0;
    /// Takes its own workplace, placed or not.
    virtual void AssignWorkplace() = 0;
    [[nodiscard]] virtual SerializedEmployee Serialize() const = 0;
    virtual void Deserialize(const SerializedEmployee& record) = 0;
};

}  // namespace veloria
