#pragma once

#include "game/goals/todo/to_do_entity.h"
#include "game/hud/popups/rewards/i_custom_collectable_service.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace veloria {

/// One list of the chain of goals: mandatory tasks that must all be done, additional ones that never block
/// it, the level at which it opens and the list to finish first. Lists are design data loaded once and
/// shared; their tasks carry the run-time progress.
class ToDoList final : public ICustomRewardObject {
public:
    static constexpr std::string_view TypeName = "ToDoList";

    using Entries = std::vector<std::unique_ptr<ToDoEntity>>;

    /// The lists' balance record: the id and the two task lists.
    struct Serialized {
        std::string ID;
        std::vector<const ToDoEntity*> MandatoryEntities;
        std::vector<const ToDoEntity*> AdditionalEntities;
    };

    std::string ID;
    /// The tutorial's guidance follows this list's tasks only when set.
    bool IsObservable = true;
    /// The character shown with the list: its portrait key and, upper-cased, the text key of its name.
    std::string CharapterSpriteID;
    /// Opens once the player's level (counted from 0) reaches it.
    std::int32_t LevelRequire = 0;
    /// The list that must be completed first, if any.
    const ToDoList* RequireComplete = nullptr;
    std::string StartTutorialStepId;
    std::string EndTutorialStepId;
    /// The names of the dialogues played when the list is taken and when it is completed, read only when the
    /// matching flag is set.
    std::string StartDialogue;
    std::string EndDialogue;

    [[nodiscard]] bool HasStartDialogue() const { return _hasStartDialogue; }
    [[nodiscard]] bool HasEndDialogue() const { return _hasEndDialogue; }
    /// The list's reward includes ad tickets.
    [[nodiscard]] bool HasNoAdsTicketsInReward() const { return _hasNoAdsTicketsInReward; }
    void SetFlags(bool startDialogue, bool endDialogue, bool adTicketsInReward) {
        _hasStartDialogue = startDialogue;
        _hasEndDialogue = endDialogue;
        _hasNoAdsTicketsInReward = adTicketsInReward;
    }

    [[nodiscard]] std::span<const std::unique_ptr<ToDoEntity>> MandatoryEntries() const { return _mandatory; }
    [[nodiscard]] std::span<const std::unique_ptr<ToDoEntity>> AdditionalEntries() const {
        return _additional;
    }
    void SetEntries(Entries mandatory, Entries additional);

    /// No mandatory task is incomplete (a list without mandatory tasks is complete).
    [[nodiscard]] bool IsCompleted() const;
    /// The first mandatory, else additional, task whose target id is exactly `id`.
    [[nodiscard]] ToDoEntity* TryGetEntity(std::string_view id) const;
    [[nodiscard]] ToDoEntity* GetEntityByAdditionalArgs(std::string_view id, bool isAdditional) const;
    [[nodiscard]] ToDoEntity* GetEntityByAction(ToDoEntity::TargetAction action, bool isAdditional) const;
    /// A new list with this id and fresh copies of the tasks (kinds, ids and targets only).
    [[nodiscard]] std::unique_ptr<ToDoList> CopyWithNewId(std::string id) const;

    [[nodiscard]] Serialized Serialize() const;

    [[nodiscard]] bool IsToDoList() const override { return true; }
    [[nodiscard]] std::string RewardSubSource() const override { return ID; }

private:
    bool _hasStartDialogue = false;
    bool _hasEndDialogue = false;
    bool _hasNoAdsTicketsInReward = false;
    Entries _mandatory;
    Entries _additional;
};

}  // namespace veloria
