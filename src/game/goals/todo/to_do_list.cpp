/*
 * Keeps the two owned groups of tasks of one list and answers questions about them. The mandatory
 * group alone decides completion, while lookups and copies cover both. Lookups hand out raw
 * pointers to tasks that stay owned here, so they are good only until SetEntries replaces the
 * groups or the list is destroyed.
 */
#include "game/goals/todo/to_do_list.h"

#include <algorithm>

namespace veloria {

void ToDoList::SetEntries(Entries mandatory, Entries additional) {
    _mandatory = std::move(mandatory);
    _additional = std::move(additional);
}

bool ToDoList::IsCompleted() const {
    return std::ranges::all_of(_mandatory, [](const auto& entity) { return entity->IsCompleted(); });
}

ToDoEntity* ToDoList::TryGetEntity(std::string_view id) const {
    if (ToDoEntity* found = GetEntityByAdditionalArgs(id, false)) return found;
    return GetEntityByAdditionalArgs(id, true);
}

ToDoEntity* ToDoList::GetEntityByAdditionalArgs(std::string_view id, bool isAdditional) const {
    // Both branches are lvalues of one const type, so the loop refers to the chosen group without
    // copying it; a copy would not compile, as unique_ptr holds the tasks.
    for (const auto& entity : isAdditional ? _additional : _mandatory)
        if (entity->AdditionalArgs == id) return entity.get();
    return nullptr;
}

ToDoEntity* ToDoList::GetEntityByAction(ToDoEntity::TargetAction action, bool isAdditional) const {
    for (const auto& entity : isAdditional ? _additional : _mandatory)
        if (entity->Action == action) return entity.get();
    return nullptr;
}

std::unique_ptr<ToDoList> ToDoList::CopyWithNewId(std::string id) const {
    auto copy = std::make_unique<ToDoList>();
    copy->ID = std::move(id);
    copy->CharapterSpriteID = CharapterSpriteID;
    copy->LevelRequire = LevelRequire;
    // The copy requires the same list object as its source, so that object must outlive both.
    copy->RequireComplete = RequireComplete;
    copy->StartTutorialStepId = StartTutorialStepId;
    copy->EndTutorialStepId = EndTutorialStepId;
    copy->_hasStartDialogue = _hasStartDialogue;
    copy->_hasEndDialogue = _hasEndDialogue;
    copy->StartDialogue = StartDialogue;
    copy->EndDialogue = EndDialogue;
    const auto copyOf = [](const Entries& entries) {
        Entries copies;
        for (const auto& entity : entries)
            copies.push_back(ToDoEntity::Generate(entity->Action, entity->AdditionalArgs,
                                                  entity->RewardValue(), entity->TargetValue));
        return copies;
    };
    copy->SetEntries(copyOf(_mandatory), copyOf(_additional));
    return copy;
}

ToDoList::Serialized ToDoList::Serialize() const {
    Serialized record{.ID = ID};
    // The record borrows the tasks, so it must not outlive this list or a later SetEntries.
    for (const auto& entity : _mandatory) record.MandatoryEntities.push_back(entity.get());
    for (const auto& entity : _additional) record.AdditionalEntities.push_back(entity.get());
    return record;
}

}  // namespace veloria
