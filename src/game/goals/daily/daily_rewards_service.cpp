/*
 * Runs a daily reward cycle with a checkpoint scale beside it. Restoring the save decides which
 * day is on offer and prepares the window; the window's callback then records the claim, raises
 * the counter, grants the reward and asks for a save. The checkpoint service works by reference on
 * the counter and the claimed list that the rewards service owns, redraws when the counter changes
 * and adds a lootbox for a claimed checkpoint. Injection has to come before restoring.
 */
#include "game/goals/daily/daily_rewards_service.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/stamps.h"
#include "game/framework/rewards/reward_config.h"
#include "game/goals/daily/daily_rewards_holder.h"
#include "game/goals/daily/i_daily_reward_window.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/modifiers/result_events.h"
#include "game/startup/save/serialized_goals.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace veloria {

namespace {

/// `value` times `multiplier`, held at the largest amount instead of wrapping.
std::int64_t SaturatingProduct(std::int64_t value, std::int64_t multiplier) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    if (value <= 0 || multiplier <= 0) return 0;
    // Dividing first avoids the signed overflow that the product itself could cause. With a
    // multiplier of 2, a value above half the maximum is held at the maximum.
    return value > kMax / multiplier ? kMax : value * multiplier;
}

std::int64_t WholeAmount(double value) {
    // Written as a negation so that NaN ends up as 0 too.
    if (!(value > 0)) return 0;
    // The bound lies just below 2^63, because casting a double outside the integer's range is
    // undefined. Smaller values lose their fraction: 2.9 becomes 2.
    if (value >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(value);
}

}  // namespace

DailyCheckpointService::DailyCheckpointService(engine::Property<std::int32_t>& counter,
                                               std::vector<std::int32_t>& obtained,
                                               IDailyCheckpointScale& scale,
                                               const DailyCheckpointHolder& checkpoints,
                                               ILootboxService& lootboxes)
    : _counter(counter),
      _obtained(obtained),
      _scale(scale),
      _checkpoints(checkpoints),
      _lootboxes(lootboxes) {
    // The reset runs before the subscription, so setting the counter to zero cannot trigger this
    // object's Redraw on a scale that is not initialized yet. The final Redraw then shows the
    // settled state.
    ResetCompletedScale();
    _counter.SubscribeChanges(*this, [this](const std::int32_t&) { Redraw(); });
    _scale.Initialize([this](const DailyCheckpoint& checkpoint) { OnCollectCheckpoint(checkpoint); });
    Redraw();
}

void DailyCheckpointService::ResetCompletedScale() {
    // Both conditions are needed: on a scale of 30, a player with 30 claims and one lootbox still
    // untaken keeps the scale until that lootbox is claimed.
    if (_counter.Value() < _checkpoints.CheckpointScaleLength() ||
        !_checkpoints.CheckAllCheckpointsObtained(_obtained))
        return;
    // The list is emptied before the counter changes, since the change redraws the scale and would
    // otherwise show old claims at zero.
    _obtained.clear();
    _counter.Set(0);
}

void DailyCheckpointService::Serialize() { ResetCompletedScale(); }

void DailyCheckpointService::Redraw() { _scale.UpdateView(_counter.Value(), _obtained); }

void DailyCheckpointService::OnCollectCheckpoint(const DailyCheckpoint& checkpoint) {
    // A checkpoint not yet reached or already claimed is ignored, so a repeated press grants
    // nothing.
    if (checkpoint.RewardThreshold > _counter.Value() ||
        std::ranges::find(_obtained, checkpoint.RewardThreshold) != _obtained.end())
        return;
    // The claim is recorded before the lootbox goes in, so the save its arrival makes holds both.
    _obtained.push_back(checkpoint.RewardThreshold);
    // The claimed list is a plain vector that notifies nobody, and the counter has not changed, so
    // the scale must be redrawn by hand.
    Redraw();
    _lootboxes.Add(checkpoint.LootBoxType, TypeIdentity::Of<DailyCheckpointService>());
    OnNeedsToSave::Invoke();
}

DailyRewardsService::DailyRewardsService() = default;

DailyRewardsService::~DailyRewardsService() = default;

void DailyRewardsService::Inject(IDailyRewardWindow& rewardWindow, DailyRewardsHolder& rewardHolder,
                                 ILootboxService& lootBoxService, IFormulasService& formulasService,
                                 const DailyCheckpointHolder& checkpointsHolder) {
    _rewardWindow = &rewardWindow;
    _rewardHolder = &rewardHolder;
    _lootBoxService = &lootBoxService;
    _formulasService = &formulasService;
    _checkpointsHolder = &checkpointsHolder;
}

std::int64_t DailyRewardsService::Now() { return GameClock::DateTimeNow(); }

std::int64_t DailyRewardsService::StartOfToday() {
    const engine::Clock gameClock([] { return GameClock::DateTimeNow(); },
                                  GameClock::DeviceClock().UtcOffsetMilliseconds());
    return StartOfTodayAsUnixLocal(gameClock);
}

// The timestamp is a midnight, not the moment of the claim, so a reward claimed at 23:50 lets the
// next one open ten minutes later. An unclaimed day never counts as cooled down.
bool DailyRewardsService::IsCooldownExpired() const {
    return _isDailyRewardClaimed && Now() >= _timestamp + kCooldownMilliseconds;
}

// Measured from the midnight of the last claim: after a claim on Monday, Tuesday is the day to
// continue, and from Wednesday's midnight the cycle is lost. Unlike the cooldown, this ignores the
// claimed flag.
bool DailyRewardsService::IsRewardExpired() const { return Now() >= _timestamp + 2 * kCooldownMilliseconds; }

bool DailyRewardsService::IsFirstStart() const {
    return _currentDailyRewardIndex == 0 && !_isDailyRewardClaimed && _timestamp == 0;
}

const DailyRewardData* DailyRewardsService::CurrentReward() const {
    return _rewardHolder->GetDailyReward(_currentDailyRewardIndex);
}

bool DailyRewardsService::HasUnobtainedCheckpointRewards() const {
    return _checkpointsHolder->HasAvailableCheckpointRewardToObtain(_obtainedCheckpoints,
                                                                    _collectedRewards.Value());
}

void DailyRewardsService::StartFirstDailyRewardCooldown() {
    // Day 0 is marked as claimed although it has no row, so the next day's restore passes the
    // cooldown check and moves on to day 1.
    _isDailyRewardClaimed = true;
    _timestamp = StartOfToday();
}

void DailyRewardsService::Deserialize(const DailyRewardsData& data) {
    _rewardHolder->ApplyFormulasToDailyRewards(*_formulasService);
    _timestamp = data.timestamp;
    _currentDailyRewardIndex = data.CurrentDailyRewardIndex;
    _isDailyRewardClaimed = data.IsDailyRewardClaimed;
    _collectedRewards.Set(std::max(0, data.CollectedRewards));
    _obtainedCheckpoints = data.ObtainedCheckpoints;
    // Built only after the counter and the claimed list are restored, because its constructor at
    // once checks them for a completed scale and draws them.
    _dailyCheckpointService = std::make_unique<DailyCheckpointService>(
        _collectedRewards, _obtainedCheckpoints, _rewardWindow->CheckpointScale(), *_checkpointsHolder,
        *_lootBoxService);

    if (IsFirstStart()) {
        // The first reward waits for the next calendar day.
        StartFirstDailyRewardCooldown();
        return;
    }
    const std::int32_t rows = _rewardHolder->RewardsCount();
    // The second case covers a saved day beyond the end of the table, such as day 8 with 7 rows.
    // Going back to a claimed day 0 lets the code below fall through to day 1.
    if (IsRewardExpired() || (IsCooldownExpired() && _currentDailyRewardIndex > rows)) {
        _currentDailyRewardIndex = 0;
        _isDailyRewardClaimed = true;
    }
    if (CurrentReward() && !_isDailyRewardClaimed) {
        // The player left without claiming today's reward.
        InitializeRewardWindow();
        return;
    }
    // Today's reward is already claimed, so the window is not prepared.
    if (!IsCooldownExpired()) return;
    _isDailyRewardClaimed = false;
    // With 7 rows, day 3 leads to day 4 and day 7 leads back to day 1. An empty table also gives
    // day 1, but the lookup below then finds no row.
    _currentDailyRewardIndex = _currentDailyRewardIndex >= rows ? 1 : _currentDailyRewardIndex + 1;
    if (const DailyRewardData* reward = CurrentReward(); reward && reward->RewardsInARow <= rows)
        InitializeRewardWindow();
}

void DailyRewardsService::InitializeRewardWindow() {
    // The callback captures this service, so the window must not call it after the service is
    // destroyed.
    _rewardWindow->Initialize(_currentDailyRewardIndex,
                              [this](std::int32_t multiplier) { OnClaimReward(multiplier); });
}

void DailyRewardsService::OnClaimReward(std::int32_t multiplier) {
    if (_isDailyRewardClaimed) return;
    const DailyRewardData* reward = CurrentReward();
    if (!reward) return;
    // The claim is recorded first: a grant that saves (a lootbox does) writes the day as claimed.
    _isDailyRewardClaimed = true;
    _timestamp = StartOfToday();
    // Changing the counter also redraws the checkpoint scale through its subscription. The day
    // index stays as it is; the next restore advances it.
    _collectedRewards.Set(_collectedRewards.Value() + 1);
    Grant(*reward, multiplier);
    OnNeedsToSave::Invoke();
}

void DailyRewardsService::Grant(const DailyRewardData& reward, std::int32_t multiplier) {
    using Type = DailyRewardData::DailyRewardType;
    switch (reward.Type) {
        case Type::Coins:
        case Type::Gems:
        case Type::AdTickets: {
            // The claim's multiplier applies to these currencies alone: 100 coins claimed with 2
            // become 200, while lootboxes and offers are granted once whatever it is.
            const std::int64_t amount = SaturatingProduct(WholeAmount(reward.Value), multiplier);
            // The grant carries all three currencies, with zero for the two that the row does not
            // name.
            const auto part = [&](RewardType type, Type row) {
                return RewardConfig(type, "", "", reward.Type == row ? amount : 0, 0, "", false);
            };
            OnGetReward grant;
            grant.Rewards = {part(RewardType::Soft, Type::Coins), part(RewardType::Hard, Type::Gems),
                             part(RewardType::AdTickets, Type::AdTickets)};
            grant.IgnoreMultipliers = true;
            grant.Sender = TypeIdentity::Of<DailyRewardsService>();
            grant.SubSource = fmt::format("daily_reward_{}", _currentDailyRewardIndex);
            EventsHolder<OnGetReward>::Invoke(grant);
            return;
        }
        case Type::LootBox: {
            static constexpr std::array kThree{LootBoxType::Regular, LootBoxType::Rare, LootBoxType::Epic};
            static constexpr std::array kOne{LootBoxType::Rare};
            const auto source = TypeIdentity::Of<DailyRewardsService>();
            // The value selects a set here: exactly 3 gives one box of each kind in the first
            // list, and any other value gives a single rare one.
            if (reward.Value == 3)
                _lootBoxService->Add(source, kThree);
            else
                _lootBoxService->Add(source, kOne);
            return;
        }
        case Type::VIPOffer:
        case Type::CoinsMultiplyOffer:
        case Type::BaffsOffer: {
            ResultEvents results;
            EventData effect;
            effect.EventResultType = reward.Type == Type::VIPOffer ? EventType::SpecialVIPOffer
                                     : reward.Type == Type::CoinsMultiplyOffer
                                         ? EventType::SpecialMultiplyCoinsOffer
                                         : EventType::SpecialPack;
            results.Events.push_back(effect);
            // The event points at a local object, so a subscriber must not keep that pointer
            // beyond this call.
            EventsHolder<OnRandomEventHappened>::Invoke(OnRandomEventHappened{&results, {}});
            return;
        }
    }
}

DailyRewardsData DailyRewardsService::Serialize() {
    // A completed scale is reset before the fields are copied below, so the saved data already
    // holds the fresh scale. Without a restore the current fields are still returned, and the
    // warning appears once per service.
    if (_dailyCheckpointService) {
        _dailyCheckpointService->Serialize();
    } else if (!std::exchange(_warnedUnrestored, true)) {
        engine::log::Warning("The daily rewards are saved before they were restored");
    }
    DailyRewardsData data;
    data.timestamp = _timestamp;
    data.CurrentDailyRewardIndex = _currentDailyRewardIndex;
    data.IsDailyRewardClaimed = _isDailyRewardClaimed;
    data.CollectedRewards = _collectedRewards.Value();
    data.ObtainedCheckpoints = _obtainedCheckpoints;
    return data;
}

}  // namespace veloria
