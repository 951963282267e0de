/*
 * Runs the player's daily quests: it fills free places, pays rewards, swaps quests for gems and
 * saves and restores the whole set. _quests owns the quests, while the current, waiting and
 * finished collections only point into it. Quests enter through Keep and leave through Retire,
 * which parks them until a later Tick frees them. Inject must come before any other work, because
 * the services it stores are used without a null check, except for the optional big events.
 * Deserialize then restores the state and starts the frame loop that keeps the places filled.
 */
#include "game/goals/daily/daily_quests_service.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/seams/i_big_event_activity.h"
#include "game/goals/daily/daily_quests_handler.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_goals.h"

#include <algorithm>

namespace veloria {

namespace {

// 86,400,000 milliseconds, in the same unit as the clock stamps it is compared with.
constexpr std::int64_t kDayMilliseconds = 24LL * 60 * 60 * 1000;

// Shared by the two paid actions, ChangeQuest and ReleaseFutureQuest, for when the gem purchase is
// refused.
void RaiseFailedGemPurchase() {
    OnFailedPurchase record;
    record.CurrencyType = CurrencyType::Hard;
    EventsHolder<OnFailedPurchase>::Invoke(record);
}

}  // namespace

DailyQuestsService::DailyQuestsService(engine::Scheduler& scheduler, engine::Random& random)
    : _scheduler(scheduler), _random(random) {}

DailyQuestsService::~DailyQuestsService() { Dispose(); }

void DailyQuestsService::Inject(IFeaturesAvailabilityService& features, DailyQuestsHandler& handler,
                                ISalonContainer& salon, IFormulasService& formulasService,
                                IBigEventActivity* bigEvents) {
    _features = &features;
    _handler = &handler;
    _salon = &salon;
    _formulasService = &formulasService;
    _bigEvents = bigEvents;
}

// Cancels the frame loop before disposing the quests. The quests stay owned by _quests, so
// pointers in the other collections remain valid.
void DailyQuestsService::Dispose() {
    _cts.Cancel();
    _counting = false;
    for (const auto& quest : _quests) quest->Dispose();
}

// Takes ownership and returns a reference that survives later growth of _quests: the vector moves
// its smart pointers, not the quests they hold.
DailyQuestBase& DailyQuestsService::Keep(std::unique_ptr<DailyQuestBase> quest) {
    _quests.push_back(std::move(quest));
    return *_quests.back();
}

// The caller removes the quest from the current, waiting or finished collection itself. The object
// is disposed at once but not freed, so references still held during this frame stay usable. A
// quest not owned here is ignored.
void DailyQuestsService::Retire(DailyQuestBase* quest) {
    auto it = std::ranges::find_if(_quests, [quest](const auto& kept) { return kept.get() == quest; });
    if (it == _quests.end()) return;
    (*it)->Dispose();
    _retired.push_back(std::move(*it));
    _quests.erase(it);
}

// Blocks ids whose feature is unavailable and those already current, finished or still waiting. A
// waiting quest whose release time has come is left out on purpose: its id can then be drawn, and
// AddQuest brings the waiting quest back.
std::set<std::string> DailyQuestsService::GetIDsToExclude() const {
    std::set<std::string> excluded;
    for (const auto& [id, feature] : _handler->GetQuestFeatureDependencies()) {
        if (!_features->IsAvailable(feature).Value()) excluded.insert(id);
    }
    const std::int64_t now = GameClock::DeviceNow();
    for (const auto& [quest, releaseAt] : _futureQuests) {
        if (releaseAt > now) excluded.insert(quest->Id);
    }
    for (const DailyQuestBase* quest : _currentQuests) excluded.insert(quest->Id);
    for (const DailyQuestBase* quest : _finishedQuests) excluded.insert(quest->Id);
    return excluded;
}

// One roll is compared with the chances laid end to end. With 0.2 for a lootbox and 0.1 for
// tickets, a roll of 0.15 gives a lootbox, 0.25 gives tickets and 0.5 gives coins. Without an
// active event the ticket share is zero and its range falls to coins.
RewardType DailyQuestsService::GetRandomRewardType() {
    const float lootbox = _formulasService->GetQuestRewardTypeChance(RewardType::Lootbox);
    const float tickets = _bigEvents && _bigEvents->HasActiveEvent()
                              ? _formulasService->GetQuestRewardTypeChance(RewardType::EventTickets)
                              : 0.0f;
    const double roll = _random.Range(0.0, 1.0);
    if (roll < lootbox) return RewardType::Lootbox;
    if (roll < lootbox + tickets) return RewardType::EventTickets;
    return RewardType::Soft;
}

void DailyQuestsService::AddQuest() {
    const auto excluded = GetIDsToExclude();
    const RewardType rewardType = GetRandomRewardType();
    // The draw is immediate, so the stamp carries no swap delay. The reward type applies to the
    // fresh copy only; a waiting quest that returns keeps its own.
    if (auto drawn = _handler->GetRandomQuest({*_salon, _random}, excluded, true, 0, rewardType)) {
        DailyQuestBase* waiting = nullptr;
        for (const auto& [quest, releaseAt] : _futureQuests) {
            if (quest->Id == drawn->Id) {
                waiting = quest;
                break;
            }
        }
        // A quest that waited for its next tier comes back as it was; the fresh copy is dropped.
        DailyQuestBase& quest = waiting ? *waiting : Keep(std::move(drawn));
        if (waiting) _futureQuests.Remove(waiting);
        // Subscribing comes before the quest joins the current collection, so whoever sees it
        // there finds it already listening.
        quest.Subscribe();
        _currentQuests.Add(&quest);
    }
    // Runs even when nothing was drawn, since release times and features may have changed what is
    // possible.
    UpdateFlags();
}

// Does not check the limit; both callers here make sure a place is free first.
void DailyQuestsService::AddCertainQuest(DailyQuestBase& quest) {
    quest.Subscribe();
    _currentQuests.Add(&quest);
    UpdateFlags();
}

void DailyQuestsService::UpdateFlags() {
    _isAbleToGetNew.Set(_futureQuests.Count() > 0);
    _isAbleToChangeQuest.Set(IsAbleToChangeQuestInternal());
}

// Makes a trial draw and throws the copy away. With candidates present this also uses the shared
// dice, so each flag update moves the random sequence on.
bool DailyQuestsService::IsAbleToChangeQuestInternal() const {
    return _handler->GetRandomQuest({*_salon, _random}, GetIDsToExclude(), false, 0, RewardType::Soft) !=
           nullptr;
}

std::vector<RewardConfig> DailyQuestsService::GetRewardValue(const DailyQuestBase& quest) const {
    // The event is checked again at payment: a ticket quest collected after its event has ended
    // falls through to the coin reward.
    if (quest.RewardType() == RewardType::EventTickets && _bigEvents && _bigEvents->HasActiveEvent()) {
        return {RewardConfig(RewardType::EventTickets, "", "",
                             _formulasService->GetQuestRewardEventTicketsNum(), 0, "", false)};
    }
    if (quest.RewardType() == RewardType::Lootbox)
        return {RewardConfig(RewardType::Lootbox, "Regular", "", 0, 0, "", false)};
    // Tier indexes start at 0 while the formula is asked from 1, so the first tier requests reward
    // 1.
    return {RewardConfig(RewardType::Soft, "", "", _formulasService->GetQuestReward(quest.TierIndex() + 1), 0,
                         "", false)};
}

// A quest outside the current collection is ignored, so a repeated call for the same quest pays
// nothing. The place it leaves is filled by a later Tick, whose AddQuest also refreshes the flags.
void DailyQuestsService::Collect(DailyQuestBase& quest) {
    if (!_currentQuests.Contains(&quest)) return;
    OnGetReward grant;
    // Priced before the move to the next tier, because the amount depends on the tier just played.
    grant.Rewards = GetRewardValue(quest);
    grant.Sender = TypeIdentity::Of<DailyQuestBase>();
    grant.SubSource = quest.Id;
    _currentQuests.Remove(&quest);
    quest.Clear();
    // The quest's move is recorded before its reward is granted: a grant that saves (a lootbox does) writes
    // the quest where it now is, so a quit at any moment neither pays it again nor loses its tier.
    if (quest.TryToMoveNextTier(GameClock::DeviceNow()))
        _futureQuests.Set(&quest, quest.AvailableAt);
    else
        _finishedQuests.Add(&quest);
    EventsHolder<OnGetReward>::Invoke(grant);
    OnNeedsToSave::Invoke();
}

// Finds a replacement before charging, so the player pays nothing when there is none. If the
// purchase is refused, the replacement is simply dropped; it was never kept or subscribed.
void DailyQuestsService::ChangeQuest(DailyQuestBase& quest, std::function<void()> onNothingToGain) {
    if (!_currentQuests.Contains(&quest)) return;
    std::vector<DailyQuestBase*> candidates(_currentQuests.begin(), _currentQuests.end());
    // Waiting quests count as taken here, including those already released, which GetIDsToExclude
    // lets through. Otherwise the replacement could be a second quest with the same id.
    for (const auto& [future, releaseAt] : _futureQuests) candidates.push_back(future);
    const std::vector<DailyQuestBase*> finished(_finishedQuests.begin(), _finishedQuests.end());
    auto fresh =
        _handler->ChangeQuest({*_salon, _random}, finished, candidates, GetIDsToExclude(), RewardType::Soft);
    if (!fresh) {
        if (onNothingToGain) onNothingToGain();
        return;
    }
    if (!PlayerData::TryPurchaseByHard(kQuestPrice, "quest_window", {}, false, false)) {
        RaiseFailedGemPurchase();
        return;
    }
    DailyQuestBase& replacement = Keep(std::move(fresh));
    // Overwrites the stamp from the draw, which included the swap delay, so the paid replacement
    // is available now.
    replacement.SetAvailableTime(GameClock::DeviceNow());
    const auto& items = _currentQuests.Items();
    // The index is taken before the removal so that the replacement appears in the same place as
    // the old quest.
    const auto position = static_cast<std::size_t>(std::ranges::find(items, &quest) - items.begin());
    _currentQuests.RemoveAt(position);
    Retire(&quest);
    replacement.Subscribe();
    _currentQuests.Insert(position, &replacement);
    OnNeedsToSave::Invoke();
}

// Zero when nothing waits. The result is negative once the earliest release time has passed, for
// instance -5000 milliseconds five seconds after it.
std::chrono::milliseconds DailyQuestsService::GetLowestTimer() const {
    if (_futureQuests.Count() == 0) return std::chrono::milliseconds(0);
    std::int64_t earliest = _futureQuests.Entries().front().second;
    for (const auto& [quest, releaseAt] : _futureQuests) earliest = std::min(earliest, releaseAt);
    return std::chrono::milliseconds(earliest - GameClock::DeviceNow());
}

void DailyQuestsService::ReleaseFutureQuest() {
    // The flag is only as fresh as its last update, so the collection is checked as well.
    if (!_isAbleToGetNew.Value() || _futureQuests.Count() == 0) return;
    // With three quests active nothing could take the waiting quest's place: nothing is charged.
    if (_currentQuests.Count() >= kQuestLimit) return;
    DailyQuestBase* earliest = nullptr;
    std::int64_t earliestAt = 0;
    for (const auto& [quest, releaseAt] : _futureQuests) {
        // On equal times the entry met first is kept.
        if (!earliest || releaseAt < earliestAt) {
            earliest = quest;
            earliestAt = releaseAt;
        }
    }
    if (!PlayerData::TryPurchaseByHard(kQuestPrice, "daily_quests", {}, false, false)) {
        RaiseFailedGemPurchase();
        return;
    }
    // The waiting quest is given up, not brought forward. It has to leave the collection before
    // AddQuest runs, which would otherwise still exclude its id; afterwards the same template may
    // be drawn again as a fresh copy.
    _futureQuests.Remove(earliest);
    Retire(earliest);
    AddQuest();
    OnNeedsToSave::Invoke();
}

void DailyQuestsService::ClearAll() {
    // The pointers are copied first so the collections can be emptied before any quest is
    // disposed; none of them then shows a disposed quest.
    std::vector<DailyQuestBase*> dropped(_currentQuests.begin(), _currentQuests.end());
    dropped.insert(dropped.end(), _finishedQuests.begin(), _finishedQuests.end());
    for (const auto& [quest, releaseAt] : _futureQuests) dropped.push_back(quest);
    _currentQuests.Clear();
    _finishedQuests.Clear();
    _futureQuests.Clear();
    for (DailyQuestBase* quest : dropped) Retire(quest);
}

void DailyQuestsService::RerollAllQuests() {
    ClearAll();
    for (std::size_t i = 0; i < kQuestLimit; ++i) AddQuest();
    BeginCount();
}

// True when a finished or current quest was stamped at least a day before the clock's creation
// time: 25 hours gives true, 23 gives false. Waiting quests are not looked at, and with both
// collections empty the difference is zero.
bool DailyQuestsService::IsAbleToReroll() const {
    const std::int64_t createdAt = GameClock::CreatedAtTime();
    std::int64_t oldest = createdAt;
    for (const DailyQuestBase* quest : _finishedQuests) oldest = std::min(oldest, quest->AvailableAt);
    for (const DailyQuestBase* quest : _currentQuests) oldest = std::min(oldest, quest->AvailableAt);
    return createdAt - oldest >= kDayMilliseconds;
}

// The reset comes before the token is taken, so the new loop runs on a token that Dispose can
// cancel.
void DailyQuestsService::BeginCount() {
    _cts.Reset();
    _counting = true;
    _scheduler.Start(*this, Tick(_cts.Token()));
}

engine::Task<> DailyQuestsService::Tick(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await engine::NextFrame(token);
        // Quests dropped on an earlier frame are freed once every observer has let them go.
        _retired.clear();
        // Adds at most one quest per frame. While a place is free it tries again on every frame,
        // which is how a waiting quest returns once its time has come.
        if (_currentQuests.Count() < kQuestLimit) AddQuest();
    }
}

SerializedDailyQuests DailyQuestsService::Serialize() const {
    SerializedDailyQuests data;
    const auto write = [](const DailyQuestBase& quest) {
        SerializedQuest record = quest.Serialize();
        record.AvailableAt = quest.AvailableAt;
        // A completed quest is written at its raw tier target, which is what a restore reads as complete.
        if (quest.IsCompleted().Value()) record.CurrentValue = quest.TierTarget();
        return record;
    };
    for (const DailyQuestBase* quest : _currentQuests) data.CurrentQuests.push_back(write(*quest));
    // Waiting quests share the list of current ones in the save. Their later AvailableAt is what
    // tells them apart when they are read back, and their progress is written as zero.
    for (const auto& [quest, releaseAt] : _futureQuests) {
        SerializedQuest record = write(*quest);
        record.CurrentValue = 0;
        data.CurrentQuests.push_back(record);
    }
    for (const DailyQuestBase* quest : _finishedQuests) {
        SerializedQuest record;
        record.QuestId = quest->Id;
        record.TierIndex = quest->TierIndex();
        record.AvailableAt = quest->AvailableAt;
        record.AdditionalInfo = quest->AdditionalData;
        data.FinishedQuests.push_back(record);
    }
    return data;
}

// Null for an id the catalogue does not have; the caller skips such an entry. The saved record is
// applied last, on top of the tier and reward type set by the copy.
std::unique_ptr<DailyQuestBase> DailyQuestsService::Restore(const SerializedQuest& entry) {
    auto quest =
        _handler->GetQuest({*_salon, _random}, entry.QuestId, entry.TierIndex, GetRandomRewardType());
    if (quest) quest->Deserialize(entry);
    return quest;
}

// Without data nothing changes and the frame loop is not started here. Otherwise the present set
// is dropped and each entry is sorted by its stamp and the places left.
void DailyQuestsService::Deserialize(const SerializedDailyQuests* data) {
    if (!data) return;
    ClearAll();
    const std::int64_t now = GameClock::DeviceNow();
    for (const SerializedQuest& entry : data->CurrentQuests) {
        auto restored = Restore(entry);
        if (!restored) continue;
        DailyQuestBase& quest = Keep(std::move(restored));
        // Measured again for every entry, so the order in the save decides who gets a place. With
        // three active, a due entry at tier 1 goes to the waiting quests, while one at tier 0 is
        // retired.
        const bool full = _currentQuests.Count() >= kQuestLimit;
        // A quest released while three were active keeps its tier among the waiting quests.
        if (entry.AvailableAt > now || (full && entry.TierIndex > 0)) {
            _futureQuests.Set(&quest, entry.AvailableAt);
        } else if (!full) {
            AddCertainQuest(quest);
        } else {
            Retire(&quest);
        }
    }
    for (const SerializedQuest& entry : data->FinishedQuests) {
        // Finished quests are restored but not subscribed, so they do not count events.
        auto restored = _handler->GetQuestByName({*_salon, _random}, entry.QuestId, GetRandomRewardType());
        if (!restored) continue;
        restored->Deserialize(entry);
        _finishedQuests.Add(&Keep(std::move(restored)));
    }
    // Has to follow the restore, because it reads the restored stamps. RerollAllQuests starts the
    // loop itself, hence the return before the BeginCount below.
    if (IsAbleToReroll()) {
        RerollAllQuests();
        return;
    }
    if (_currentQuests.Empty() && _futureQuests.Count() == 0) {
        for (std::size_t i = 0; i < kQuestLimit; ++i) AddQuest();
    }
    // Set directly because a save holding only waiting quests reaches this point without any call
    // to UpdateFlags.
    _isAbleToGetNew.Set(_futureQuests.Count() > 0);
    BeginCount();
}

// Looks for the id among the waiting quests, then the finished ones, and makes a new copy at tier
// 0 only if neither has it. A quest found this way keeps its state. An id unknown to the catalogue
// does nothing.
void DailyQuestsService::ForceAddQuest(const std::string& id) {
    if (_currentQuests.Count() >= kQuestLimit) {
        engine::log::Info(
            "_______ChPanel: Cannot add quest. The quest panel is full. Limit is {} but we have {} quests",
            kQuestLimit, _currentQuests.Count());
        return;
    }
    DailyQuestBase* found = nullptr;
    for (const auto& [quest, releaseAt] : _futureQuests) {
        if (quest->Id == id) {
            found = quest;
            break;
        }
    }
    if (found) {
        _futureQuests.Remove(found);
    } else {
        for (DailyQuestBase* quest : _finishedQuests) {
            if (quest->Id == id) {
                found = quest;
                break;
            }
        }
        // Removed after the loop, so the collection does not change while it is being walked.
        if (found) _finishedQuests.Remove(found);
    }
    if (!found) {
        auto fresh = _handler->GetQuest({*_salon, _random}, id, 0, RewardType::Soft);
        if (!fresh) return;
        found = &Keep(std::move(fresh));
    }
    engine::log::Info("_______ChPanel: Quest {} has been added successfully", id);
    AddCertainQuest(*found);
}

}  // namespace veloria
