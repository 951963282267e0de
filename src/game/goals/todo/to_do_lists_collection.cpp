/*
 * Turns the design JSON into the ordered chain of lists and answers position, level and id queries
 * on it. Load parses into plain records, builds the lists and links the required ones before it
 * replaces the chain; ToJson and FromJson carry a narrower form with just ids and tasks. Position
 * in the vector is the chain order, so next and previous are neighbouring indexes. The collection
 * owns the lists, and the pointers it hands out stay valid until another Load succeeds or the
 * collection is destroyed.
 */
#include "game/goals/todo/to_do_lists_collection.h"

#include "engine/core/log.h"
#include "engine/data/json_describe.h"
#include "game/startup/player/player_data.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <cctype>
#include <set>

namespace veloria {

namespace {

// The stored forms: the design file and the balance snapshots.

struct TaskRecord {
    ToDoEntity::TargetAction Action = ToDoEntity::TargetAction::AddEquipment;
    double TargetValue = 0;
    std::string AdditionalArgs;
    std::string TutorialStepId;
};
// The described names are the JSON keys, so renaming a field changes the stored form of both the
// design file and the balance.
BOOST_DESCRIBE_STRUCT(TaskRecord, (), (Action, TargetValue, AdditionalArgs, TutorialStepId))

struct ListRecord {
    std::string ID;
    bool IsObservable = true;
    std::string CharapterSpriteID;
    std::int32_t LevelRequire = 0;
    // Holds an id here; Load turns it into a pointer once all lists exist.
    std::string RequireComplete;
    bool _hasStartDialogue = false;
    std::string StartDialogue;
    bool _hasEndDialogue = false;
    std::string EndDialogue;
    std::string StartTutorialStepId;
    std::string EndTutorialStepId;
    bool _hasNoAdsTicketsInReward = false;
    std::vector<TaskRecord> _mandatoryEntries;
    std::vector<TaskRecord> _additionalEntries;
};
BOOST_DESCRIBE_STRUCT(ListRecord, (),
                      (ID, IsObservable, CharapterSpriteID, LevelRequire, RequireComplete, _hasStartDialogue,
                       StartDialogue, _hasEndDialogue, EndDialogue, StartTutorialStepId, EndTutorialStepId,
                       _hasNoAdsTicketsInReward, _mandatoryEntries, _additionalEntries))

struct CollectionRecord {
    std::vector<ListRecord> _availableLists;
};
BOOST_DESCRIBE_STRUCT(CollectionRecord, (), (_availableLists))

struct BalanceListRecord {
    std::string ID;
    std::vector<TaskRecord> MandatoryEntities;
    std::vector<TaskRecord> AdditionalEntities;
};
BOOST_DESCRIBE_STRUCT(BalanceListRecord, (), (ID, MandatoryEntities, AdditionalEntities))

struct BalanceRecord {
    std::vector<BalanceListRecord> ToDoLists;
};
BOOST_DESCRIBE_STRUCT(BalanceRecord, (), (ToDoLists))

ToDoList::Entries MakeEntries(const std::vector<TaskRecord>& records) {
    ToDoList::Entries entries;
    for (const TaskRecord& task : records)
        entries.push_back(std::make_unique<ToDoEntity>(task.Action, task.AdditionalArgs, task.TargetValue,
                                                       task.TutorialStepId));
    return entries;
}

// The inverse of MakeEntries for the four stored fields; a task's run-time status is left out.
std::vector<TaskRecord> RecordsOf(std::span<const std::unique_ptr<ToDoEntity>> entries) {
    std::vector<TaskRecord> records;
    for (const auto& entity : entries)
        records.push_back(
            {entity->Action, entity->TargetValue, entity->AdditionalArgs, entity->TutorialStepId});
    return records;
}

// Compares byte by byte, and texts of different length never match. The casts matter because
// tolower is undefined for a negative char.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// Works on local lists and moves them in at the end, so a mistake in the data leaves the present
// chain untouched. The error pointer may be null.
bool ToDoListsCollection::Load(std::string_view json, std::string* error) {
    std::string problem;
    const auto record = engine::FromJsonText<CollectionRecord>(json, &problem);
    const auto fail = [&](std::string what) {
        if (error) *error = std::move(what);
        return false;
    };
    if (!record) return fail(problem);
    std::vector<std::unique_ptr<ToDoList>> lists;
    std::set<std::string, std::less<>> ids;
    for (const ListRecord& entry : record->_availableLists) {
        if (entry.ID.empty()) return fail("a to-do list has no ID");
        // The second member is false when the id is already in the set, so a repeated id stops the
        // load. Ids that differ in case count as different.
        if (!ids.insert(entry.ID).second) return fail("the to-do list \"" + entry.ID + "\" is listed twice");
        auto list = std::make_unique<ToDoList>();
        list->ID = entry.ID;
        list->IsObservable = entry.IsObservable;
        list->CharapterSpriteID = entry.CharapterSpriteID;
        list->LevelRequire = entry.LevelRequire;
        list->StartTutorialStepId = entry.StartTutorialStepId;
        list->EndTutorialStepId = entry.EndTutorialStepId;
        list->StartDialogue = entry.StartDialogue;
        list->EndDialogue = entry.EndDialogue;
        list->SetFlags(entry._hasStartDialogue, entry._hasEndDialogue, entry._hasNoAdsTicketsInReward);
        list->SetEntries(MakeEntries(entry._mandatoryEntries), MakeEntries(entry._additionalEntries));
        lists.push_back(std::move(list));
    }
    // The required lists name lists of the same file.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // Index i fits both sequences because the first pass pushes exactly one list per record.
        // Linking needs its own pass so that a list may require one placed later in the file.
        const std::string& required = record->_availableLists[i].RequireComplete;
        if (required.empty()) continue;
        const auto found = std::ranges::find(lists, required, [](const auto& list) { return list->ID; });
        if (found == lists.end())
            return fail("the to-do list \"" + lists[i]->ID + "\" requires \"" + required +
                        "\", which is no list");
        // This points at the heap object and not at the vector's slot, so moving the vector below
        // keeps it valid.
        lists[i]->RequireComplete = found->get();
    }
    _availableLists = std::move(lists);
    return true;
}

ToDoList& ToDoListsCollection::Add(std::unique_ptr<ToDoList> list) {
    // Ids are not compared with those already present; with a duplicate, FindList returns the
    // earlier list.
    _availableLists.push_back(std::move(list));
    return *_availableLists.back();
}

ToDoList* ToDoListsCollection::FindList(std::string_view listId) const {
    if (listId.empty()) return nullptr;
    for (const auto& list : _availableLists)
        if (list && list->ID == listId) return list.get();
    return nullptr;
}

std::vector<ToDoList*> ToDoListsCollection::GetCurrentLists() const {
    return GetCurrentLists(PlayerData::CurrentLevel());
}

std::vector<ToDoList*> ToDoListsCollection::GetCurrentLists(std::int32_t level) const {
    // The bound is inclusive: at level 3, lists that require 0 to 3 are returned and one that
    // requires 4 is not.
    std::vector<ToDoList*> open;
    for (const auto& list : _availableLists)
        if (list && list->LevelRequire <= level) open.push_back(list.get());
    return open;
}

// Matches by address and not by id, so a copy that was never added to the chain has no successor.
ToDoList* ToDoListsCollection::GetNextToDoList(const ToDoList& list) const {
    for (std::size_t i = 0; i < _availableLists.size(); ++i)
        if (_availableLists[i].get() == &list)
            return i + 1 < _availableLists.size() ? _availableLists[i + 1].get() : nullptr;
    return nullptr;
}

ToDoList* ToDoListsCollection::GetNextToDoList() const {
    return _availableLists.empty() ? nullptr : _availableLists.front().get();
}

ToDoList* ToDoListsCollection::GetPreviousToDoListByTutorialId(std::string_view stepId) const {
    for (std::size_t i = 0; i < _availableLists.size(); ++i) {
        // The first match decides, even when it heads the chain and has nothing before it. With
        // the start steps "Intro", "Shop" and "Staff" on lists A, B and C, the step "staff"
        // returns B.
        if (_availableLists[i] && EqualIgnoringCase(_availableLists[i]->StartTutorialStepId, stepId))
            return i == 0 ? nullptr : _availableLists[i - 1].get();
    }
    return nullptr;
}

std::string ToDoListsCollection::ToJson() const {
    BalanceRecord record;
    for (const auto& list : _availableLists) {
        if (!list) continue;
        record.ToDoLists.push_back(
            {list->ID, RecordsOf(list->MandatoryEntries()), RecordsOf(list->AdditionalEntries())});
    }
    return engine::ToJsonText(record);
}

void ToDoListsCollection::FromJson(std::string_view json) {
    std::string error;
    // The second argument picks the overload that returns bool, so this does not call itself.
    if (!FromJson(json, &error)) engine::log::Error("The to-do lists' balance does not fit them: {}", error);
}

bool ToDoListsCollection::FromJson(std::string_view json, std::string* error) {
    // Parsing ends before a list is touched, so malformed text changes nothing. An unknown id is
    // skipped without an error, and when an id is repeated its last entry wins.
    const auto record = engine::FromJsonText<BalanceRecord>(json, error);
    if (!record) return false;
    for (const BalanceListRecord& entry : record->ToDoLists)
        if (ToDoList* list = FindList(entry.ID))
            list->SetEntries(MakeEntries(entry.MandatoryEntities), MakeEntries(entry.AdditionalEntities));
    return true;
}

}  // namespace veloria
