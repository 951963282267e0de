#pragma once

#include "game/startup/design/level_border.h"
#include "game/startup/save/serialized_salon.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace veloria {

enum class ProgressType : std::int32_t { FlowSpeedMultiplier = 0, FlowDuration = 1, FlowCoinsMultiplier = 2 };
BOOST_DESCRIBE_ENUM(ProgressType, FlowSpeedMultiplier, FlowDuration, FlowCoinsMultiplier)

/// One of the employees' skills as the designers define it: its multiplier, its cost curve and its level
/// curve.
class EmployeeSkill {
public:
    static constexpr std::int32_t kMaxCostLevel = 1000;

    EmployeeSkill() = default;
    EmployeeSkill(ProgressType type, double value, double beginMultiplier, float beginCost,
                  float costPerLevel, std::vector<LevelBorder> borders)
        : Type(type),
          _value(value),
          _beginMultiplier(beginMultiplier),
          _beginCost(beginCost),
          _costPerLevel(costPerLevel),
          _borders(std::move(borders)) {}

    ProgressType Type = ProgressType::FlowSpeedMultiplier;
    std::int32_t CurrentLevel = 0;

    /// The price of reaching `targetLevel`; levels beyond 1000 cost what level 1000 does.
    [[nodiscard]] std::int64_t GetCost(std::int32_t targetLevel) const;
    /// The price at the current level as a short number text.
    [[nodiscard]] std::string StringCost();
    [[nodiscard]] double CurrentMultiplier() const { return _value; }
    /// Skills are not bought through the design table.
    [[nodiscard]] bool TryUpgrade(bool /*withGems*/) const { return false; }
    [[nodiscard]] double GetMultiplier(std::int32_t level) const;
    [[nodiscard]] double GetMultiplierForDuration(std::int32_t level) const;

    [[nodiscard]] SkillWrapper Serialize() const;
    /// Takes the level of a record of its own type; the multiplier stays the designers'.
    void Deserialize(const SkillWrapper* record);

    [[nodiscard]] std::int64_t LastCost() const { return _currentCost; }
    [[nodiscard]] double BeginMultiplier() const { return _beginMultiplier; }
    [[nodiscard]] float BeginCost() const { return _beginCost; }
    [[nodiscard]] float CostPerLevel() const { return _costPerLevel; }
    [[nodiscard]] std::span<const LevelBorder> Borders() const { return _borders; }

private:
    double _value = 1;
    double _beginMultiplier = 0;
    float _beginCost = 0;
    float _costPerLevel = 0;
    std::vector<LevelBorder> _borders;
    std::int64_t _currentCost = 0;

    BOOST_DESCRIBE_CLASS(EmployeeSkill, (), (Type, CurrentLevel), (),
                         (_value, _beginMultiplier, _beginCost, _costPerLevel, _borders))
};

/// The design table of the employees' skills.
class EmployeeProgressHandler {
public:
    EmployeeProgressHandler() = default;
    explicit EmployeeProgressHandler(std::vector<EmployeeSkill> skills) : _skills(std::move(skills)) {}

    [[nodiscard]] std::span<const EmployeeSkill> Skills() const { return _skills; }
    [[nodiscard]] std::vector<EmployeeSkill>& MutableSkills() { return _skills; }

private:
    std::vector<EmployeeSkill> _skills;

    BOOST_DESCRIBE_CLASS(EmployeeProgressHandler, (), (), (), (_skills))
};

}  // namespace veloria
