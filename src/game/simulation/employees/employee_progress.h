#pragma once

#include "game/startup/design/employee_progress_handler.h"
#include "game/startup/save/serialized_salon.h"

#include <map>
#include <span>
#include <vector>

namespace veloria {

/// An employee's skills: how long and how strongly the boost after a rest works. The skill objects are the
/// design table's own, shared by every employee that uses the table.
class EmployeeProgress {
public:
    /// The first skill of each type counts; later ones of a type are ignored.
    explicit EmployeeProgress(EmployeeProgressHandler* definition);

    [[nodiscard]] std::span<const ProgressType> AvailableTypes() const { return _availableTypes; }
    [[nodiscard]] EmployeeSkill* GetSkill(ProgressType type) const;
    /// The skill's value; 1 for a skill the employee lacks.
    [[nodiscard]] double GetMultiplier(ProgressType type) const;
    /// The skill's level; 0 for a skill the employee lacks.
    [[nodiscard]] std::int32_t GetCurrentLevel(ProgressType type) const;
    /// Skills are not bought while the game runs: a skill the employee has reports a failed purchase.
    bool TryUpgrade(ProgressType type, bool isHard);

    [[nodiscard]] std::vector<SkillWrapper> Serialize() const;
    /// Levels of the types the employee has; other entries are ignored.
    void Deserialize(const std::vector<SkillWrapper>& records);

private:
    std::map<ProgressType, EmployeeSkill*> _currentSkills;
    std::vector<ProgressType> _availableTypes;
};

}  // namespace veloria
