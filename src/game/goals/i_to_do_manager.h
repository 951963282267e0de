#pragma once

#include "engine/reactive/collection.h"
#include "engine/reactive/property.h"
#include "game/goals/todo/to_do_entity.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace veloria {

class ToDoList;
enum class FeatureType : std::int32_t;

/// The player's to-do lists, as the rest of the game asks about them.
class IToDoManager {
public:
    /// The list whose cleaning-mode gate opens when it is done.
    static constexpr std::string_view kCleaningList = "TODOLIST_8";
    /// The list whose completion turns skin badges on.
    static constexpr std::string_view kSkinBadgesList = "TODOLIST_7";
    /// The first list of the chain, taken when the first-run intro ends.
    static constexpr std::string_view kFirstList = "TODOLIST_0";

    virtual ~IToDoManager() = default;

    /// The list being worked on, or none.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<ToDoList*>& CurrentList() const = 0;
    /// The id of the current list, empty without one.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::string>& CurrentListId() const = 0;
    /// Lists open to the player, in the order they opened.
    [[nodiscard]] virtual const engine::ReactiveCollection<ToDoList*>& CurrentLists() const = 0;
    /// Completed lists, in completion order.
    [[nodiscard]] virtual const engine::ReactiveCollection<ToDoList*>& CompletedLists() const = 0;

    /// Makes the list current unless one is, or its required list is not completed.
    virtual bool TryTakeList(ToDoList* list) = 0;
    /// Completes the current list and takes the next one of the chain.
    virtual void StartNextToDoList() = 0;
    /// Moves the current list to the completed ones when all its mandatory tasks are done.
    virtual void CompleteList(ToDoList* list) = 0;
    /// Takes the first list of the chain when it is open; otherwise changes nothing.
    virtual void ActivateFirstToDoListIfNeedsTo() = 0;
    /// Developer tools: makes the list current whatever came before.
    virtual void ForceActivateToDoList(ToDoList& list) = 0;

    /// A completed list has exactly this id.
    [[nodiscard]] virtual bool IsToDoListCompleted(std::string_view listId) const = 0;
    /// Whether the list with this id (compared ignoring case) has been completed.
    [[nodiscard]] virtual bool IsListCompleted(std::string_view listId) const = 0;
    /// A completed task of the current list has a target id containing `id`.
    [[nodiscard]] virtual bool IsCertainEntityIsCompleted(std::string_view id) const = 0;
    /// The first mandatory task of the current list of this kind whose target id equals `additionalArgs`
    /// ignoring case (any target id when it is empty); none without a current list.
    [[nodiscard]] virtual ToDoEntity* GetCurrentListEntity(ToDoEntity::TargetAction action,
                                                           std::string_view additionalArgs) const = 0;
    /// The list before the tutorial step that opens the feature, or none.
    [[nodiscard]] virtual ToDoList* GetToDoListBeforeOpeningFeature(FeatureType feature) const = 0;
    /// Tasks claimed one by one plus the unclaimed tasks of completed lists: the milestone scale's fill.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& CompletedEntitiesNum() const = 0;
};

}  // namespace veloria
