/*
 * Runs a quest's counter through its tiers. Subscribing attaches a checker to the counter, which
 * compares each value with MaxValue, sets the completion flag and sends the event. Moving to the
 * next tier resets that state, and Clear ends the listeners. The checker and the listeners of
 * derived kinds share one lifetime, so they stop together.
 */
#include "game/goals/daily/daily_quest_base.h"

#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/startup/save/serialized_goals.h"

#include <algorithm>
#include <cmath>

namespace veloria {

DailyQuestBase::DailyQuestBase() : _listeners(std::make_unique<engine::Lifetime>()) {}

DailyQuestBase::~DailyQuestBase() = default;

// SetRun stores its index unchecked; an index outside the list gives a target of 0 here, which any
// counter from 0 up meets.
std::int64_t DailyQuestBase::TierTarget() const {
    if (_currentTier < 0 || _currentTier >= static_cast<std::int32_t>(Tiers.size())) return 0;
    return Tiers[static_cast<std::size_t>(_currentTier)];
}

void DailyQuestBase::Subscribe() { CompleteChecker(); }

void DailyQuestBase::Clear() {
    _listeners->End();
    // An ended lifetime is replaced so that the quest can be subscribed again.
    _listeners = std::make_unique<engine::Lifetime>();
}

void DailyQuestBase::CompleteChecker() {
    _currentValue.Subscribe(*_listeners, [this](const std::int64_t& value) {
        if (value < MaxValue()) return;
        // Read before the flag is set, to tell a first completion from a repeat. With a target of
        // 5, reaching 5 announces; a later 7 does so only for kinds that announce every gain.
        const bool wasCompleted = _isCompleted.Value();
        _isCompleted.Set(true);
        // A completion is announced once; a quest whose counter runs past its target announces every gain.
        if (!wasCompleted || (AnnouncesEveryGain() && value != _announcedValue)) {
            _announcedValue = value;
            EventsHolder<OnCompleteQuest>::Invoke(OnCompleteQuest{this});
        }
    });
}

void DailyQuestBase::AddClamped(std::int64_t step) {
    // With a target of 5, a counter at 4 given a step of 3 stops at 5.
    _currentValue.Set(std::min(_currentValue.Value() + step, TierTarget()));
}

bool DailyQuestBase::TryToMoveNextTier(std::int64_t nowMs) {
    const auto tiers = static_cast<std::int32_t>(Tiers.size());
    const bool hasNext = _currentTier + 1 < tiers;
    _currentValue.Set(0);
    _isCompleted.Set(false);
    _announcedValue = -1;
    // Three tiers run 0, 1, 2 and back to 0; the wrap returns false.
    _currentTier = hasNext ? _currentTier + 1 : 0;
    AvailableAt = nowMs + static_cast<std::int64_t>(std::llround(kCooldownMinutes * 60'000.0));
    return hasNext;
}

void DailyQuestBase::Deserialize(const SerializedQuest& record) {
    // The tier is restored first because the completion test below reads its target. An index the
    // catalogue no longer covers falls back to the first tier.
    _currentTier = record.TierIndex >= 0 && record.TierIndex < static_cast<std::int32_t>(Tiers.size())
                       ? record.TierIndex
                       : 0;
    _currentValue.Set(record.CurrentValue);
    _isCompleted.Set(RestoredAsCompleted(record.CurrentValue));
    // The completion was announced when it happened; a restore does not announce it again.
    _announcedValue = _isCompleted.Value() ? record.CurrentValue : -1;
    AdditionalData = record.AdditionalInfo;
    AvailableAt = record.AvailableAt;
    _rewardType = record.RewardType;
}

bool DailyQuestBase::RestoredAsCompleted(std::int64_t value) const { return value >= TierTarget(); }

SerializedQuest DailyQuestBase::Serialize() const {
    SerializedQuest record;
    record.QuestId = Id;
    record.TierIndex = _currentTier;
    record.CurrentValue = _currentValue.Value();
    record.AdditionalInfo = AdditionalData;
    record.RewardType = _rewardType;
    return record;
}

void DailyQuestBase::SetRun(std::int32_t tierIndex, veloria::RewardType rewardType) {
    _currentTier = tierIndex;
    _rewardType = rewardType;
}

}  // namespace veloria
