#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace veloria {

// What the formulas service reads of the salon, its equipment and the influencers. The salon's own models
// implement these; the service needs nothing else of them.

enum class EquipmentPropertyType : std::int32_t { None, CustomersFlow, Speed, Income, Tips };
BOOST_DESCRIBE_ENUM(EquipmentPropertyType, None, CustomersFlow, Speed, Income, Tips)

enum class EquipmentType : std::int32_t { None, Workplace, FunctionalEquipment, Decor, WorkplaceDecor };
BOOST_DESCRIBE_ENUM(EquipmentType, None, Workplace, FunctionalEquipment, Decor, WorkplaceDecor)

/// The salon's income figures: b, w, y and r of the formulas.
class ISalonIncome {
public:
    virtual ~ISalonIncome() = default;
    [[nodiscard]] virtual float IncomePerMinute() const = 0;
    [[nodiscard]] virtual float BaseIncome() const = 0;
    [[nodiscard]] virtual float BaseIncomeMultiplier() const = 0;
    [[nodiscard]] virtual float BaseIncomeGapModifier() const = 0;
};

/// One piece of equipment as its formulas see it.
class IFormulaEquipment {
public:
    virtual ~IFormulaEquipment() = default;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual EquipmentType ConfigType() const = 0;
    /// n: the order of its construction entry.
    [[nodiscard]] virtual float Order() const = 0;
    /// m.
    [[nodiscard]] virtual float AdditionalCoefficient() const = 0;
    /// x.
    [[nodiscard]] virtual float GapBonus() const = 0;
    /// z.
    [[nodiscard]] virtual float OrderMultiplier() const = 0;
    /// g: never below 1.
    [[nodiscard]] virtual std::int32_t CurrentUpgradeGap() const = 0;
    /// The level of its first property of that type, or nothing when it has none.
    [[nodiscard]] virtual std::optional<std::int32_t> PropertyLevel(EquipmentPropertyType type) const = 0;
};

/// One upgradable property of an equipment.
class IFormulaProperty {
public:
    virtual ~IFormulaProperty() = default;
    [[nodiscard]] virtual EquipmentPropertyType Type() const = 0;
    [[nodiscard]] virtual std::int32_t Level() const = 0;
    [[nodiscard]] virtual float Value() const = 0;
    [[nodiscard]] virtual const IFormulaEquipment& Equipment() const = 0;
};

/// An influencer card: its level (0 or less while not obtained) and its config's base figures.
class IFormulaInfluencer {
public:
    virtual ~IFormulaInfluencer() = default;
    [[nodiscard]] virtual std::int32_t Level() const = 0;
    [[nodiscard]] virtual float BaseMultiplier() const = 0;
    [[nodiscard]] virtual float BaseRandomWeight() const = 0;
};

}  // namespace veloria
