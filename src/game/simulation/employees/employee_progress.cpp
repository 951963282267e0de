/*
 * Looks up an employee's skills by type and turns them into multipliers, levels and save records.
 * The constructor indexes the table's skills in a map and keeps their order in a second list.
 * Lookups go through GetSkill, and Serialize walks the list.
 */
#include "game/simulation/employees/employee_progress.h"

#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"

#include <algorithm>

namespace veloria {

EmployeeProgress::EmployeeProgress(EmployeeProgressHandler* definition) {
    if (!definition) return;
    for (EmployeeSkill& skill : definition->MutableSkills()) {
        // emplace refuses a type already present, so the list holds each map key once, which the
        // unchecked at() in Serialize relies on. The stored pointers stay valid only while the
        // table keeps its skills in place.
        if (_currentSkills.emplace(skill.Type, &skill).second) _availableTypes.push_back(skill.Type);
    }
}

EmployeeSkill* EmployeeProgress::GetSkill(ProgressType type) const {
    const auto it = _currentSkills.find(type);
    return it == _currentSkills.end() ? nullptr : it->second;
}

double EmployeeProgress::GetMultiplier(ProgressType type) const {
    const EmployeeSkill* skill = GetSkill(type);
    return skill ? skill->CurrentMultiplier() : 1.0;
}

std::int32_t EmployeeProgress::GetCurrentLevel(ProgressType type) const {
    const EmployeeSkill* skill = GetSkill(type);
    return skill ? skill->CurrentLevel : 0;
}

bool EmployeeProgress::TryUpgrade(ProgressType type, bool isHard) {
    const EmployeeSkill* skill = GetSkill(type);
    // A skill the employee lacks fails silently, without the event.
    if (!skill) return false;
    if (skill->TryUpgrade(isHard)) return true;
    EventsHolder<OnFailedPurchase>::Invoke({});
    return false;
}

std::vector<SkillWrapper> EmployeeProgress::Serialize() const {
    std::vector<SkillWrapper> records;
    for (ProgressType type : _availableTypes) records.push_back(_currentSkills.at(type)->Serialize());
    return records;
}

void EmployeeProgress::Deserialize(const std::vector<SkillWrapper>& records) {
    for (const SkillWrapper& record : records) {
        // A skill with no record keeps its current level.
        if (EmployeeSkill* skill = GetSkill(static_cast<ProgressType>(record.Type)))
            skill->Deserialize(&record);
    }
}

}  // namespace veloria
