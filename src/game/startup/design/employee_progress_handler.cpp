/*
 * Turns a skill's design figures into prices, multipliers and save records. Prices grow linearly
 * with the level, while both multipliers read the same border curve at different scales.
 */
#include "game/startup/design/employee_progress_handler.h"

#include "game/framework/helpers/saturating.h"
#include "game/framework/helpers/short_numbers.h"

#include <algorithm>

namespace veloria {

std::int64_t EmployeeSkill::GetCost(std::int32_t targetLevel) const {
    // Negative levels count as 0: with a begin cost of 100 and 10 per level, level 5 costs 150 and
    // level -3 costs 100.
    const auto level = static_cast<float>(std::clamp(targetLevel, 0, kMaxCostLevel));
    const float cost = _beginCost + _costPerLevel * level;
    return SaturatingCast<std::int64_t>(static_cast<double>(cost));
}

std::string EmployeeSkill::StringCost() {
    // Kept as well as returned, because `LastCost` reports this stored figure and does not compute
    // one.
    _currentCost = GetCost(CurrentLevel);
    return GetShortNumber(_currentCost, 1000);
}

double EmployeeSkill::GetMultiplier(std::int32_t level) const {
    return EvaluateCurve(_borders, level, _beginMultiplier, 0.01);
}

double EmployeeSkill::GetMultiplierForDuration(std::int32_t level) const {
    return EvaluateCurve(_borders, level, _beginMultiplier, 1.0);
}

SkillWrapper EmployeeSkill::Serialize() const {
    SkillWrapper record;
    record.Type = static_cast<std::int32_t>(Type);
    record.Level = CurrentLevel;
    return record;
}

void EmployeeSkill::Deserialize(const SkillWrapper* record) {
    if (record == nullptr || record->Type != static_cast<std::int32_t>(Type)) return;
    CurrentLevel = record->Level;
}

}  // namespace veloria
