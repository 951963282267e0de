#pragma once

#include "game/framework/events/event_subjects.h"
#include "game/startup/formulas/formula_inputs.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace veloria {

// What the modifiers service reads of the buffs and the salon. The buff container and the salon's models
// implement these; the service needs nothing else of them.

/// The buff kinds that the economy's multipliers name.
namespace baff_kinds {
inline constexpr BaffType MultiplyCoins{1};
inline constexpr BaffType IncreaseEmployersWorkSpeed{2};
inline constexpr BaffType IncreaseAllMoveSpeed{3};
inline constexpr BaffType IncreaseClientsAmount{4};
inline constexpr BaffType MultiplyExp{6};
inline constexpr BaffType SpecialVIP{8};
inline constexpr BaffType SpecialCoinsMultiply{9};
}  // namespace baff_kinds

/// The active buffs as factors.
class IBaffMultipliers {
public:
    virtual ~IBaffMultipliers() = default;
    /// The product of the factors of the listed kinds that are active; 1 when none is.
    [[nodiscard]] virtual float GetBaffMultiplier(std::span<const BaffType> kinds) const = 0;
    /// Whether a special buff (VIP or coins) of that kind is active; false for every other kind.
    [[nodiscard]] virtual bool IsUnderSpecialBaff(BaffType kind) const = 0;
};

/// The employee at a workplace.
class IModifiedEmployee {
public:
    virtual ~IModifiedEmployee() = default;
    [[nodiscard]] virtual float SpeedMultiplier() const = 0;
    /// Stamina; a tired employee works at half speed.
    [[nodiscard]] virtual float CurrentFlow() const = 0;
    [[nodiscard]] virtual bool IsUnderBaff() const = 0;
    [[nodiscard]] virtual double MoneyMultiplier() const = 0;
};

/// A workplace as its service time and pay see it.
class IModifiedWorkplace {
public:
    virtual ~IModifiedWorkplace() = default;
    /// The value of its property of that type, nothing when it has none.
    [[nodiscard]] virtual std::optional<float> PropertyValue(EquipmentPropertyType type) const = 0;
    [[nodiscard]] virtual IModifiedEmployee* Employee() const = 0;
    /// Built and confirmed.
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    /// The revenue factor of its dirt, while a dirt debuff is active on it.
    [[nodiscard]] virtual std::optional<float> DirtRevenueFactor() const = 0;
};

/// A paying customer.
class IModifiedCustomer {
public:
    virtual ~IModifiedCustomer() = default;
    [[nodiscard]] virtual bool IsUnderBaff() const = 0;
};

/// One bought customer service: what it earns now and the experience it brings.
struct BoughtServiceFigures {
    std::int64_t CurrentProfit = 0;
    std::int32_t ExperienceRevenue = 0;
};

/// The customer services the player has bought.
class IBoughtServices {
public:
    virtual ~IBoughtServices() = default;
    [[nodiscard]] virtual std::vector<BoughtServiceFigures> BoughtServices() const = 0;
};

}  // namespace veloria
