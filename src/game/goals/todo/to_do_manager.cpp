/*
 * Runs the player's progress through the chain of lists: which are open, which one is current,
 * which are done, and the lootboxes earned by a running count of tasks. Taking a list initializes
 * its tasks; finishing it clears them, settles the count and frees the current slot. A change of
 * the count drives the milestones, which fill a queue of lootboxes claimed one at a time. Inject
 * must come before the methods that use its services, and Deserialize, with or without a save,
 * starts the level updates that open lists.
 */
#include "game/goals/todo/to_do_manager.h"

#include "engine/core/log.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/services/analytics/i_analytics.h"
#include "game/goals/todo/to_do_lists_collection.h"
#include "game/goals/todo/to_do_milestones.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/player/player_data.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <fmt/format.h>
#include <algorithm>
#include <cctype>

namespace veloria {

namespace {

using Status = ToDoEntity::EntityStatus;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

/// Every task of the list, mandatory first.
template <class Visit>
void ForEachEntity(const ToDoList& list, Visit&& visit) {
    for (const auto& entity : list.MandatoryEntries()) visit(*entity);
    for (const auto& entity : list.AdditionalEntries()) visit(*entity);
}

RewardConfig Reward(RewardType type, std::int64_t number) {
    return RewardConfig(type, std::nullopt, std::nullopt, number, 0, std::nullopt, false);
}

}  // namespace

ToDoManager::ToDoManager() {
    EventsHolder<OnToDoEntityCompleted>::Subscribe(*this, &ToDoManager::OnEntityCompleted);
    EventsHolder<OnGetReward>::Subscribe(*this, &ToDoManager::OnReward);
    // Keeps the id in step with the current list, and empty while there is none. Inject hands this
    // id to analytics as the observed value.
    _currentList.SubscribeChanges(
        *this, [this](ToDoList* const& list) { _currentListId.Set(list ? list->ID : std::string()); });
    // Milestones hang on the count itself, so a claim or a finished list that raises it needs no
    // milestone call of its own.
    _completedEntitiesNum.SubscribeChanges(*this, [this](const std::int32_t&) { UpdateMilestones(); });
}

ToDoManager::~ToDoManager() { Dispose(); }

void ToDoManager::Inject(IMileStoneLootboxes& lootboxService, ITutorialService& tutorialService,
                         ISalonContainer& salon, ToDoListsCollection& collection,
                         IFormulasService& formulasService, const ToDoMilestonesHolder& milestonesHolder,
                         IAnalytics& analytics) {
    _lootboxService = &lootboxService;
    _salon = &salon;
    _taskContext.Salon = &salon;
    _tutorialService = &tutorialService;
    _collection = &collection;
    _formulasService = &formulasService;
    _milestonesHolder = &milestonesHolder;
    _analytics = &analytics;
    _analytics->SetToDoListObserver(_currentListId, GetLifetime());
}

void ToDoManager::SetTaskContext(ToDoTaskContext context) {
    // The salon given to Inject replaces the one in the caller's context, so Inject has to run
    // first.
    context.Salon = _salon;
    _taskContext = std::move(context);
}

void ToDoManager::Dispose() {
    // Clears the current list's tasks, since tasks are initialized when their list becomes
    // current. The destructor comes through here too, so the collection that owns the list must
    // outlive this manager.
    if (ToDoList* list = _currentList.Value())
        ForEachEntity(*list, [](ToDoEntity& entity) { entity.Clear(); });
    _levelListener.Dispose();
}

// Lists.

bool ToDoManager::IsCompletedOrAvailable(const ToDoList& list) const {
    // The containers hold non-const pointers, so const is cast away for the lookup alone; the list
    // is not changed.
    ToDoList* item = const_cast<ToDoList*>(&list);
    return _completedLists.Contains(item) || _currentAvailable.Contains(item);
}

// Lists are added here and not removed, so a second call at the same level adds nothing. With
// lists that require levels 0, 1 and 3, the first of them completed, level 1 adds the second
// alone.
void ToDoManager::UpdateAvailability() {
    for (ToDoList* list : _collection->GetCurrentLists())
        if (!IsCompletedOrAvailable(*list)) _currentAvailable.Add(list);
}

void ToDoManager::InitializeTasks(ToDoList& list) {
    ForEachEntity(list, [this](ToDoEntity& entity) { entity.Initialize(_taskContext); });
}

// Saves only if the list was really taken. StartNextToDoList calls TakeList directly to keep to a
// single save.
bool ToDoManager::TryTakeList(ToDoList* list) {
    if (!TakeList(list)) return false;
    OnNeedsToSave::Invoke();
    return true;
}

bool ToDoManager::TakeList(ToDoList* list) {
    // Refuses while another list is current, so a caller must finish or drop that one first. The
    // required list has to be in the completed set; having its tasks done is not enough. Level and
    // availability are not checked here.
    if (!list || _currentList.Value()) return false;
    if (list->RequireComplete && !_completedLists.Contains(const_cast<ToDoList*>(list->RequireComplete)))
        return false;
    // Set before the tasks are initialized and the event goes out, so code that runs during either
    // finds the new list as the current one.
    _currentList.Set(list);
    InitializeTasks(*list);
    EventsHolder<OnToDoListTaken>::Invoke(OnToDoListTaken{list});
    return true;
}

void ToDoManager::StartNextToDoList() {
    // One save once the chain has moved on, so that a quit in between never leaves the next list untaken.
    if (ToDoList* current = _currentList.Value()) {
        // This must go first: it empties the current slot, without which TakeList refuses, and
        // records the completion that the next list may require. An unfinished list ends the call
        // without a save.
        if (!FinishList(current)) return;
        // After the last list the argument is null and TakeList returns false. No list is current
        // then, and the finished one is still saved below.
        TakeList(_collection->GetNextToDoList(*current));
    } else {
        TakeList(_collection->GetNextToDoList());
    }
    OnNeedsToSave::Invoke();
}

void ToDoManager::CompleteList(ToDoList* list) {
    if (FinishList(list)) OnNeedsToSave::Invoke();
}

bool ToDoManager::FinishList(ToDoList* list) {
    ToDoList* current = _currentList.Value();
    // Nothing changes unless the current list has its mandatory tasks done; unfinished additional
    // tasks do not hold it back.
    if (!list || !current || !current->IsCompleted()) return false;
    // The gems of the tasks left unclaimed were part of the list's reward, so they count as claimed.
    std::int32_t unclaimed = 0;
    // Additional tasks count too, finished or not. With five tasks of which two are obtained,
    // unclaimed is 3 and a count of 10 becomes 13.
    ForEachEntity(*current, [&](const ToDoEntity& entity) {
        if (entity.Status().Value() != Status::Obtained) ++unclaimed;
    });
    ForEachEntity(*current, [](ToDoEntity& entity) { entity.Clear(); });
    if (unclaimed > 0) SetCompletedEntitiesNum(_completedEntitiesNum.Value() + unclaimed);
    // Moving the list from available to completed keeps UpdateAvailability from offering it again.
    _completedLists.Add(current);
    _currentAvailable.Remove(current);
    _currentList.Set(nullptr);
    EventsHolder<OnToDoListCompleted>::Invoke(OnToDoListCompleted{list});
    return true;
}

// Looks among the available lists alone, so nothing happens before the first list is opened or
// after it is completed. Another current list is dropped here without being marked completed.
void ToDoManager::ActivateFirstToDoListIfNeedsTo() {
    ToDoList* first = nullptr;
    for (ToDoList* list : _currentAvailable)
        if (list->ID == kFirstList) first = list;
    if (!first) return;
    if (ToDoList* current = _currentList.Value()) {
        ForEachEntity(*current, [](ToDoEntity& entity) { entity.Clear(); });
        // TakeList refuses while a list is current, so the slot is emptied first.
        _currentList.Set(nullptr);
    }
    TryTakeList(first);
}

void ToDoManager::ForceActivateToDoList(ToDoList& list) {
    // Completes the current list if its mandatory tasks are done. Otherwise this changes nothing,
    // and the list is dropped below without being completed.
    FinishList(_currentList.Value());
    // A completed list moves back to the available ones, so that it is never in both sets. A list
    // in neither set stays in neither.
    if (!_currentAvailable.Contains(&list) && _completedLists.Remove(&list)) _currentAvailable.Add(&list);
    engine::log::Info("Try activate {}", list.ID);
    if (ToDoList* current = _currentList.Value())
        ForEachEntity(*current, [](ToDoEntity& entity) { entity.Clear(); });
    // Set directly and not through TakeList, so a required list that is still unfinished does not
    // stop the activation.
    _currentList.Set(&list);
    InitializeTasks(list);
    EventsHolder<OnToDoListTaken>::Invoke(OnToDoListTaken{&list});
    OnNeedsToSave::Invoke();
}

// Lookups.

bool ToDoManager::IsToDoListCompleted(std::string_view listId) const {
    // Compares the id exactly, while IsListCompleted ignores case.
    return std::ranges::any_of(_completedLists, [&](const ToDoList* list) { return list->ID == listId; });
}

bool ToDoManager::IsListCompleted(std::string_view listId) const {
    return std::ranges::any_of(_completedLists,
                               [&](const ToDoList* list) { return EqualIgnoringCase(list->ID, listId); });
}

bool ToDoManager::IsCertainEntityIsCompleted(std::string_view id) const {
    const ToDoList* current = _currentList.Value();
    if (!current) return false;
    const auto done = [&](const auto& entity) {
        // A part of the task's id is enough: "chair" fits a finished task with the id "chair_02".
        // An empty id fits any finished task.
        return entity->IsCompleted() && entity->AdditionalArgs.find(id) != std::string::npos;
    };
    return std::ranges::any_of(current->MandatoryEntries(), done) ||
           std::ranges::any_of(current->AdditionalEntries(), done);
}

// Searches the mandatory tasks alone. Empty additionalArgs accept the first task with that action
// whatever its id; otherwise the whole id must match, ignoring case.
ToDoEntity* ToDoManager::GetCurrentListEntity(ToDoEntity::TargetAction action,
                                              std::string_view additionalArgs) const {
    const ToDoList* current = _currentList.Value();
    if (!current) return nullptr;
    for (const auto& entity : current->MandatoryEntries())
        if (entity->Action == action &&
            (additionalArgs.empty() || EqualIgnoringCase(entity->AdditionalArgs, additionalArgs)))
            return entity.get();
    return nullptr;
}

ToDoList* ToDoManager::GetToDoListBeforeOpeningFeature(FeatureType feature) const {
    // Goes from the feature to the tutorial step that enables it, then to the list before the one
    // that starts with that step. The result is null if the feature has no step, no list starts
    // with it, or that list heads the chain.
    const auto step = _tutorialService->GetTutorialEnablingFeature(feature);
    if (!step) return nullptr;
    return _collection->GetPreviousToDoListByTutorialId(*step);
}

// Rewards.

void ToDoManager::OnEntityCompleted(const OnToDoEntityCompleted& record) {
    const ToDoList* current = _currentList.Value();
    // Applying saved state may complete tasks again, and _restoring keeps those from being sent to
    // analytics as new.
    if (!record.Entity || !current || _restoring) return;
    OnAnalyticsEvent::Push("todo_list_quest",
                           {{"source", current->ID},
                            {"sub_source", fmt::format("{}_{}", ToDoEntity::ActionName(record.Entity->Action),
                                                       record.Entity->AdditionalArgs)},
                            {"result", std::string("stage_done")}});
}

void ToDoManager::OnReward(const OnGetReward& record) {
    // The sender is recognised by its type name, so rewards sent under another name leave the
    // count alone.
    if (record.Sender.Name() == ToDoEntity::TypeName)
        SetCompletedEntitiesNum(_completedEntitiesNum.Value() + 1);
}

std::vector<RewardConfig> ToDoManager::GetRewardValue(ICustomRewardObject& target, double multiplier) {
    // Values below 1 are raised to 1, so a multiplier never shrinks a reward. The casts below drop
    // its fraction: 2.7 pays double.
    multiplier = std::max(multiplier, 1.0);
    if (auto* list = dynamic_cast<ToDoList*>(&target)) {
        std::int64_t gems = 0;
        // Claimed tasks have paid their gems already and are left out: tasks worth 5, 5 and 10,
        // the first one claimed, give 15. The multiplier is not applied to this sum, just to the
        // Soft reward.
        ForEachEntity(*list, [&](const ToDoEntity& entity) {
            if (entity.Status().Value() != Status::Obtained) gems += entity.RewardValue();
        });
        std::vector<RewardConfig> rewards{
            Reward(RewardType::Hard, gems),
            Reward(RewardType::Soft, static_cast<std::int64_t>(multiplier) *
                                         _formulasService->GetToDoListReward(RewardType::Soft))};
        if (list->HasNoAdsTicketsInReward())
            rewards.push_back(
                Reward(RewardType::AdTickets, _formulasService->GetToDoListReward(RewardType::AdTickets)));
        return rewards;
    }
    if (auto* entity = dynamic_cast<ToDoEntity*>(&target)) {
        // A claimed task's gem and point were paid once.
        if (entity->IsRewardObtained()) return {};
        // Asking for a task's reward also changes state: its point is counted here, while marking
        // the task as claimed is left to Collect.
        SetCompletedEntitiesNum(_completedEntitiesNum.Value() + 1);
        return {Reward(RewardType::Hard, entity->RewardValue() * static_cast<std::int64_t>(multiplier))};
    }
    return {};
}

void ToDoManager::Collect(ICustomRewardObject& target) {
    // Collecting a list moves the chain on, and StartNextToDoList does the saving.
    if (dynamic_cast<ToDoList*>(&target)) {
        StartNextToDoList();
    } else if (auto* entity = dynamic_cast<ToDoEntity*>(&target)) {
        entity->MarkRewardsClaimed();
        OnNeedsToSave::Invoke();
    }
}

// Milestones.

void ToDoManager::SetCompletedEntitiesNum(std::int32_t count) { _completedEntitiesNum.Set(count); }

void ToDoManager::UpdateMilestones() {
    const std::int32_t count = _completedEntitiesNum.Value();
    // A count of zero or an empty milestone table leaves the queue and the shown points as they
    // are.
    if (count <= 0 || _milestonesHolder->Milestones().empty()) return;
    for (const ToDoMilestone* milestone :
         _milestonesHolder->GetUnobtainedMileStones(count, _finishedMilestoneIDs)) {
        // The id is remembered at once, so that the next change of the count does not queue the
        // same box again. If one change reaches several milestones, a box is queued for each one
        // returned.
        _finishedMilestoneIDs.push_back(milestone->Id);
        _unobtainedLootBoxes.push_back(milestone->LootBoxType);
    }
    QueueChanged();
    _currentMileStonePoints.Set(_milestonesHolder->GetCurrentLootboxEntities(count));
}

LootBoxType ToDoManager::CurrentLootBoxType() const {
    // While boxes wait, the scale shows the one the next claim gives.
    if (!_unobtainedLootBoxes.empty()) return _unobtainedLootBoxes.front();
    if (_milestonesHolder->Milestones().empty()) return LootBoxType::None;
    return _milestonesHolder->GetCurrentMileStone(_completedEntitiesNum.Value()).LootBoxType;
}

std::int32_t ToDoManager::GetLootboxPointsLimit() const {
    if (_milestonesHolder->Milestones().empty()) return 0;
    // While boxes wait, the limit is that of the last reached milestone; with an empty queue it is
    // that of the milestone the current count belongs to.
    const ToDoMilestone& actual = _unobtainedLootBoxes.empty()
                                      ? _milestonesHolder->GetCurrentMileStone(_completedEntitiesNum.Value())
                                      : _milestonesHolder->GetLastReachedMileStone(_finishedMilestoneIDs);
    return actual.EntitiesNumber;
}

void ToDoManager::GiveMileStoneReward() {
    if (_unobtainedLootBoxes.empty()) return;
    // The box leaves the queue before the lootbox service records it, so no snapshot holds it twice.
    const LootBoxType type = _unobtainedLootBoxes.front();
    // The type was copied above, so it outlives the removed element. Each call gives one box, in
    // the order they were queued.
    _unobtainedLootBoxes.pop_front();
    QueueChanged();
    _lootboxService->Add(type, TypeIdentity("QuestWindow"));
    OnNeedsToSave::Invoke();
}

void ToDoManager::AddTutorialLootBox() {
    // Adds a box just at this tutorial step and with an empty queue, so repeated calls do not pile
    // up boxes. No milestone id is recorded, so the milestones still give their own boxes later.
    if (!_tutorialService->IsCurrentNodeEqualsTo({TutorialNodeType::FillMileStone}) ||
        !_unobtainedLootBoxes.empty())
        return;
    _unobtainedLootBoxes.push_back(LootBoxType::Regular);
    QueueChanged();
}

// Save.

SerializedToDoManager ToDoManager::Serialize() const {
    // Lists are stored by id and lootboxes by enumerator name, so reordering either does not
    // disturb a save, while renaming does.
    SerializedToDoManager record;
    if (const ToDoList* current = _currentList.Value()) {
        record.CurrentList.ID = current->ID;
        for (const auto& entity : current->MandatoryEntries())
            record.CurrentList.MandatoryEntities.push_back(entity->Serialize());
        for (const auto& entity : current->AdditionalEntries())
            record.CurrentList.AdditionalEntities.push_back(entity->Serialize());
    }
    for (const ToDoList* list : _completedLists) record.CompletedLists.push_back(list->ID);
    for (const ToDoList* list : _currentAvailable) record.CurrentAvailableLists.push_back(list->ID);
    record.CompletedEntitiesNum = _completedEntitiesNum.Value();
    record.FinishedMileStones = _finishedMilestoneIDs;
    for (LootBoxType type : _unobtainedLootBoxes)
        record.UnobtainedLootBoxes.emplace_back(boost::describe::enum_to_string(type, ""));
    return record;
}

void ToDoManager::Deserialize(const SerializedToDoManager* data) {
    const auto subscribeToLevels = [this] {
        // The former listener goes first, so a repeated load does not leave two. The direct update
        // that follows opens the lists of the present level, which the listener alone would miss
        // until the level next changes.
        _levelListener.Dispose();
        _levelListener = PlayerData::OnLevelUpdate().Subscribe(
            *this, [this](std::int32_t, std::int32_t) { UpdateAvailability(); });
        UpdateAvailability();
    };
    if (!data) {
        SetCompletedEntitiesNum(0);
        subscribeToLevels();
        return;
    }
    _completedLists.Clear();
    _currentAvailable.Clear();
    // The finished ids go in before the count is set, because setting it can run UpdateMilestones,
    // which would otherwise queue boxes again for milestones already recorded.
    _finishedMilestoneIDs.insert(_finishedMilestoneIDs.end(), data->FinishedMileStones.begin(),
                                 data->FinishedMileStones.end());
    for (const std::string& name : data->UnobtainedLootBoxes) {
        LootBoxType type = LootBoxType::None;
        // An unknown name or None is skipped, and the rest of the save still loads.
        if (boost::describe::enum_from_string(name.c_str(), type) && type != LootBoxType::None)
            _unobtainedLootBoxes.push_back(type);
        else
            engine::log::Info("The to-do lootbox \"{}\" is no kind of lootbox and is left out", name);
    }
    QueueChanged();
    SetCompletedEntitiesNum(data->CompletedEntitiesNum);
    // Called directly as well, so the milestones are brought up to date even if the count did not
    // change.
    UpdateMilestones();

    if (ToDoList* current = _collection->FindList(data->CurrentList.ID)) {
        _restoring = true;
        // Set directly, so a list taken in an earlier session is not announced as taken again and
        // its required list is not checked.
        _currentList.Set(current);
        InitializeTasks(*current);
        // Each task is offered every saved record of its group, so the order of the tasks need not
        // match that of the save.
        const auto apply = [](std::span<const std::unique_ptr<ToDoEntity>> entities,
                              const std::vector<SerializedToDoEntity>& saved) {
            for (const auto& entity : entities)
                for (const SerializedToDoEntity& state : saved) entity->Deserialize(state);
        };
        apply(current->MandatoryEntries(), data->CurrentList.MandatoryEntities);
        apply(current->AdditionalEntries(), data->CurrentList.AdditionalEntities);
        _restoring = false;
        if (current->IsCompleted() && !current->EndTutorialStepId.empty())
            _tutorialService->TryToStartTutorial(current->EndTutorialStepId);
        if (!current->StartTutorialStepId.empty())
            _tutorialService->TryToStartTutorial(current->StartTutorialStepId);
    }
    for (const std::string& id : data->CompletedLists) {
        ToDoList* list = _collection->FindList(id);
        if (!list) continue;
        // Completed ids are restored before the available ones, so a list saved in both ends up
        // completed. Ids that contain "Fallback" skip the check for being present already.
        if (!IsCompletedOrAvailable(*list) || list->ID.find("Fallback") != std::string::npos)
            _completedLists.Add(list);
    }
    for (const std::string& id : data->CurrentAvailableLists) {
        ToDoList* list = _collection->FindList(id);
        if (list && !IsCompletedOrAvailable(*list)) _currentAvailable.Add(list);
    }
    // Comes last because it opens each list of the level that is in neither set. Run earlier, it
    // would put completed lists among the available ones, and the check above would then keep them
    // out of the completed set.
    subscribeToLevels();
}

}  // namespace veloria
