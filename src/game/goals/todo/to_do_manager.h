#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/subscription.h"
#include "game/goals/i_to_do_manager.h"
#include "game/goals/todo/i_mile_stone_owner.h"
#include "game/goals/todo/to_do_list.h"
#include "game/hud/popups/rewards/i_custom_collectable_service.h"
#include "game/startup/save/serialized_goals.h"

#include <deque>
#include <string>
#include <vector>

namespace veloria {

class IAnalytics;
class IFormulasService;
class ISalonContainer;
class ITutorialService;
class ToDoListsCollection;
class ToDoMilestonesHolder;
struct OnGetReward;
struct OnToDoEntityCompleted;

/// The player's way through the to-do lists: which are open, which one is current, which are done, and the
/// count of claimed tasks that fills the milestone scale. It takes the next list of the chain when a list's
/// reward is claimed, prices and grants task and list rewards, saves and restores its part of the save, and
/// reports task completions to analytics.
class ToDoManager final : public IToDoManager,
                          public ICustomCollectableService,
                          public IMileStoneOwner,
                          public engine::Owner {
public:
    static constexpr std::string_view TypeName = "ToDoManager";

    ToDoManager();
    ~ToDoManager() override;
    void Inject(IMileStoneLootboxes& lootboxService, ITutorialService& tutorialService,
                ISalonContainer& salon, ToDoListsCollection& collection, IFormulasService& formulasService,
                const ToDoMilestonesHolder& milestonesHolder, IAnalytics& analytics);
    /// What the tasks read of the game beyond the salon while they follow their facts.
    void SetTaskContext(ToDoTaskContext context);

    // IToDoManager
    [[nodiscard]] const engine::ReadOnlyProperty<ToDoList*>& CurrentList() const override {
        return _currentList;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<std::string>& CurrentListId() const override {
        return _currentListId;
    }
    [[nodiscard]] const engine::ReactiveCollection<ToDoList*>& CurrentLists() const override {
        return _currentAvailable;
    }
    [[nodiscard]] const engine::ReactiveCollection<ToDoList*>& CompletedLists() const override {
        return _completedLists;
    }
    bool TryTakeList(ToDoList* list) override;
    void StartNextToDoList() override;
    void CompleteList(ToDoList* list) override;
    void ActivateFirstToDoListIfNeedsTo() override;
    void ForceActivateToDoList(ToDoList& list) override;
    [[nodiscard]] bool IsToDoListCompleted(std::string_view listId) const override;
    [[nodiscard]] bool IsListCompleted(std::string_view listId) const override;
    [[nodiscard]] bool IsCertainEntityIsCompleted(std::string_view id) const override;
    [[nodiscard]] ToDoEntity* GetCurrentListEntity(ToDoEntity::TargetAction action,
                                                   std::string_view additionalArgs) const override;
    [[nodiscard]] ToDoList* GetToDoListBeforeOpeningFeature(FeatureType feature) const override;
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& CompletedEntitiesNum() const override {
        return _completedEntitiesNum;
    }

    // ICustomCollectableService
    [[nodiscard]] int GetADMultiplyWatchCost() const override { return 1; }
    [[nodiscard]] int GetHardMultiplyCost() const override { return 10; }
    void Collect(ICustomRewardObject& target) override;
    [[nodiscard]] std::vector<RewardConfig> GetRewardValue(ICustomRewardObject& target,
                                                           double multiplier) override;

    // IMileStoneOwner
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& MileStonePoints() const override {
        return _currentMileStonePoints;
    }
    [[nodiscard]] LootBoxType CurrentLootBoxType() const override;
    [[nodiscard]] bool HasUnobtainedLootboxes() const override { return !_unobtainedLootBoxes.empty(); }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& UnobtainedLootboxesCount() const override {
        return _unobtainedCount;
    }
    [[nodiscard]] std::int32_t GetLootboxPointsLimit() const override;
    void GiveMileStoneReward() override;
    /// Queues one regular lootbox while the tutorial fills the scale and none waits.
    void AddTutorialLootBox();

    [[nodiscard]] SerializedToDoManager Serialize() const;
    /// None for a new player.
    void Deserialize(const SerializedToDoManager* data);
    /// Ends the current list's subscriptions and the manager's listeners.
    void Dispose();

private:
    void OnEntityCompleted(const OnToDoEntityCompleted& record);
    void OnReward(const OnGetReward& record);
    void UpdateAvailability();
    /// Takes the list without saving; false when it may not be taken.
    bool TakeList(ToDoList* list);
    /// Completes the current list without saving; false when it is not complete.
    bool FinishList(ToDoList* list);
    void QueueChanged() { _unobtainedCount.Set(static_cast<std::int32_t>(_unobtainedLootBoxes.size())); }
    void InitializeTasks(ToDoList& list);
    void SetCurrentList(ToDoList* list);
    void SetCompletedEntitiesNum(std::int32_t count);
    void UpdateMilestones();
    [[nodiscard]] bool IsCompletedOrAvailable(const ToDoList& list) const;

    IMileStoneLootboxes* _lootboxService = nullptr;
    ISalonContainer* _salon = nullptr;
    ITutorialService* _tutorialService = nullptr;
    ToDoListsCollection* _collection = nullptr;
    IFormulasService* _formulasService = nullptr;
    const ToDoMilestonesHolder* _milestonesHolder = nullptr;
    IAnalytics* _analytics = nullptr;
    ToDoTaskContext _taskContext;

    engine::ReactiveCollection<ToDoList*> _currentAvailable;
    engine::ReactiveCollection<ToDoList*> _completedLists;
    engine::Property<ToDoList*> _currentList{nullptr};
    engine::Property<std::string> _currentListId;
    engine::Property<std::int32_t> _completedEntitiesNum{0};
    engine::Property<std::int32_t> _currentMileStonePoints{0};
    std::deque<LootBoxType> _unobtainedLootBoxes;
    engine::Property<std::int32_t> _unobtainedCount{0};
    std::vector<std::string> _finishedMilestoneIDs;
    engine::Subscription _levelListener;
    // Completions that a restore replays reach every listener but analytics.
    bool _restoring = false;
};

}  // namespace veloria
