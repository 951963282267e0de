#pragma once

#include "engine/reactive/property.h"
#include "game/startup/formulas/formula_inputs.h"
#include "game/startup/save/serialized_salon.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace veloria {

class IEquipment;

enum class PropertyUpgradeError : std::int32_t { None = 0, MaxLevelReached = 1, NotEnoughSoft = 2 };
BOOST_DESCRIBE_ENUM(PropertyUpgradeError, None, MaxLevelReached, NotEnoughSoft)

/// What the next upgrade of a property costs and brings.
struct EquipmentPropertyUpgradeInfo {
    PropertyUpgradeError Error = PropertyUpgradeError::None;
    std::int64_t Cost = 0;
    std::string ImprovementString;
    std::int32_t ImprovementInPercents = 0;
};

/// One upgradable figure of an equipment item (customers flow, speed, income or tips), raised a level at a
/// time for coins; its value comes from the economy's formulas.
class IEquipmentProperty : public IFormulaProperty {
public:
    [[nodiscard]] virtual const std::string& Id() const = 0;
    /// Position among its equipment's properties, from 1.
    [[nodiscard]] virtual std::int32_t Order() const = 0;
    [[nodiscard]] virtual IEquipment& Owner() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& LevelProperty() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<float>& AppliedMultiplier() const = 0;
    [[nodiscard]] virtual std::int32_t MaxLevel() const = 0;
    /// The value as shown, with its unit and icon.
    [[nodiscard]] virtual std::string StringValue() const = 0;
    /// Evaluates the value again, whatever is cached.
    virtual float UpdateValue() = 0;
    [[nodiscard]] virtual bool CanUpgrade() = 0;
    [[nodiscard]] virtual EquipmentPropertyUpgradeInfo GetUpgradeInfo() = 0;
    /// Pays for and applies one level; false when it cannot be upgraded or paid.
    virtual bool TryUpgrade() = 0;
    virtual void ResetProgress() = 0;
    /// What the next level adds, signed, with unit and icon.
    [[nodiscard]] virtual std::string GetNextUpgradeValueString() const = 0;
    [[nodiscard]] virtual SerializedEquipmentProperty Serialize() const = 0;
    /// A missing record or one of another type changes nothing.
    virtual void Deserialize(const SerializedEquipmentProperty* record) = 0;
};

}  // namespace veloria
