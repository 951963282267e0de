/*
 * Runs one offer's state machine: triggers lead from Waiting to Active, and `SwitchToNextState`
 * leads on to Cooldown, back to Waiting or to Completed. Two clocks work together: `CheckTimings`
 * derives the seconds left from the saved state start, and `OnSecond` counts them down in between.
 * Rewards are drawn at activation or when first asked for, then kept until the next activation.
 * Services must be injected before the offer is timed, restored or bought. A restored offer also
 * needs `CheckTimings`, because the save holds the state's start and not the seconds left.
 */
#include "game/monetisation/offers/offer_model.h"

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/player/i_bills_data.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

namespace veloria {

namespace {

constexpr std::int64_t kMillisecondsPerMinute = 60'000;
/// Unix milliseconds of the smallest date: what a state start of 0 stands for.
constexpr std::int64_t kSmallestDateMs = -62'135'596'800'000;

/// Rewards that a trigger personalised at activation: a restored offer keeps what was chosen then.
bool IsPersonalised(RewardType type) {
    return type == RewardType::Equipment || type == RewardType::UpdateService ||
           type == RewardType::FillArea || type == RewardType::Skin;
}

std::string_view NameOf(OfferState state) { return boost::describe::enum_to_string(state, "None"); }

}  // namespace

// The closure remembers the last state, so the event can carry the one just left beside the model,
// which already shows the new one. `_cyclesLeft` counts activations still allowed; a negative
// number means no limit.
OfferModel::OfferModel(IOfferConfig& config) : _config(config), _cyclesLeft(config.ActivationCyclesNum()) {
    _state.SubscribeChanges(*this, [this, previous = OfferState::None](const OfferState& current) mutable {
        const OfferState before = std::exchange(previous, current);
        EventsHolder<OnOfferStateChanged>::Invoke({this, before});
    });
}

OfferModel::~OfferModel() { DisposeTriggers(); }

void OfferModel::Inject(engine::Container& container, IFormulasService& formulas,
                        IFormulasContainer& formulasContainer, IBillsData& billsData) {
    _diContainer = &container;
    _formulas = &formulas;
    _formulasContainer = &formulasContainer;
    _billsData = &billsData;
}

const std::vector<RewardConfig>& OfferModel::Rewards() {
    RefreshRewards();
    return _rewards;
}

bool OfferModel::HasPremium() const { return _billsData->HasPremium(); }

void OfferModel::SetState(OfferState state) {
    _stateStartTime = GameClock::DateTimeNow();
    // The time left is known before anyone hears of the new state, so listeners see the state as it is.
    std::int32_t seconds = 0;
    if (state == OfferState::Active) seconds = _config.Duration() * 60;
    if (state == OfferState::Cooldown && _config.CooldownType() == OfferCooldownType::Delayed)
        seconds = _config.CooldownDuration() * 60;
    _leftDuration.Set(std::max(seconds, 0));
    _state.Set(state);
}

// A start of 0 puts the end far below zero: with 60 minutes it is -62'135'593'200'000.
// `CheckTimings` leaves such a state alone instead of ending it.
std::int64_t OfferModel::GetStateEndTime(std::int32_t minutes) const {
    const std::int64_t start = _stateStartTime == 0 ? kSmallestDateMs : _stateStartTime;
    return start + std::int64_t{minutes} * kMillisecondsPerMinute;
}

// Brings the offer in line with the clock and starts one that has no state yet. Partial seconds
// are dropped: 90'500 ms left gives 90, while anything under 1000 ms, or an end already past,
// moves the offer on at once.
void OfferModel::CheckTimings() {
    if (_disposed) return;
    std::int32_t minutes = 0;
    switch (_state.Value()) {
        case OfferState::None:
            WaitOffer();
            return;
        case OfferState::Active:
            minutes = _config.Duration();
            break;
        case OfferState::Cooldown:
            if (_config.CooldownType() != OfferCooldownType::Delayed) return;
            minutes = _config.CooldownDuration();
            break;
        case OfferState::Waiting:
        case OfferState::Completed:
            return;
    }
    const std::int64_t end = GetStateEndTime(minutes);
    if (end < 0) return;
    const std::int64_t left = end - GameClock::DateTimeNow();
    if (left >= 1000) {
        _leftDuration.Set(static_cast<std::int32_t>(left / 1000));
    } else {
        SwitchToNextState();
    }
}

void OfferModel::OnSecond() {
    if (_disposed) return;
    // The switch first ends an active period by the usual rules; `Dispose` then closes the offer
    // whatever state that left, so a waiting one stops too.
    if (_config.RequireNoVIP() && HasPremium()) {
        SwitchToNextState();
        Dispose();
        return;
    }
    if (_armAtNextSecond) {
        _armAtNextSecond = false;
        if (_state.Value() == OfferState::Waiting) SubscribeTriggers(false);
        return;
    }
    if (_state.Value() == OfferState::Waiting) {
        // The state is tested before each trigger, so once one of them activates the offer the
        // rest get no second.
        for (std::size_t i = 0; i < _triggers.size() && _state.Value() == OfferState::Waiting; ++i)
            _triggers[i]->OnSecond();
    }
    if (_leftDuration.Value() <= 0) return;
    if (_config.HasShowingCooldown() && _state.Value() == OfferState::Active && _showingCooldownSeconds > 0)
        StepShowingCooldown();
    _leftDuration.Set(_leftDuration.Value() - 1);
    if (_leftDuration.Value() <= 0) SwitchToNextState();
}

void OfferModel::StepShowingCooldown() {
    --_showingCooldownSeconds;
    // The event names Active as the state before while the offer is still Active; this tells
    // listeners that the showing cooldown ran out rather than that the state changed.
    if (_showingCooldownSeconds <= 0 &&
        HasFlag(_config.ShowingType(), OfferShowingType::OnFinishShowingCoolDown))
        EventsHolder<OnOfferStateChanged>::Invoke({this, OfferState::Active});
}

// Ends the current timed state; in Waiting, None and Completed it just clears the seconds. A
// Delayed offer spends one cycle per active period: with 2 cycles the first end leaves 1 and cools
// down, the second leaves 0 and completes. From -1 nothing is spent.
void OfferModel::SwitchToNextState() {
    _leftDuration.Set(0);
    const OfferState state = _state.Value();
    if (state == OfferState::Cooldown) {
        WaitOffer();
        return;
    }
    if (state != OfferState::Active) return;
    if (_config.CooldownType() == OfferCooldownType::Delayed) {
        if (_cyclesLeft == 0) return Complete();
        // Taken before `SetState` overwrites the start. With 60 active and 30 cooldown minutes the
        // cooldown ends 90 minutes after activation; a game reopened at least a second later than
        // that goes straight to waiting. Otherwise the cooldown starts now, at full length.
        const std::int64_t cooldownEnd =
            _stateStartTime +
            std::int64_t{_config.Duration() + _config.CooldownDuration()} * kMillisecondsPerMinute;
        if (_cyclesLeft > 0) {
            --_cyclesLeft;
            if (_cyclesLeft == 0) return Complete();
        }
        if (cooldownEnd - GameClock::DateTimeNow() <= -1000) {
            WaitOffer();
            return;
        }
        SetState(OfferState::Cooldown);
        CheckTimings();
        return;
    }
    if ((_config.RequireNoVIP() && HasPremium()) || _config.CooldownType() == OfferCooldownType::Single)
        return Complete();
    WaitOffer();
}

void OfferModel::Complete() {
    // The state changes before disposal, because a disposed offer no longer reacts to time.
    SetState(OfferState::Completed);
    Dispose();
}

// The state must be Waiting before the triggers are armed, since `CheckActivation` ignores them in
// any other state.
void OfferModel::WaitOffer() {
    engine::log::Info("WaitOffer : {}", Id());
    SetState(OfferState::Waiting);
    // A duration of 0 leads here: `ActivateOffer` calls `CheckTimings`, finds no time left and
    // switches on while the depth is still 1.
    if (_activationDepth > 0) {
        // The active period ended inside its own start: arming now could activate it again, and again.
        DisposeTriggers();
        _triggers = _config.TriggersCopies();
        _armAtNextSecond = true;
        return;
    }
    SubscribeTriggers(true);
}

// Subscriptions go first, as their callbacks refer to the triggers. The objects stay in
// `_triggers`, where `GetInfo` and `Serialize` still read them. They can be disposed more than
// once and, through `SubscribeTriggers(false)`, subscribed afterwards, so a trigger's `Dispose`
// must allow both and keep its progress.
void OfferModel::DisposeTriggers() {
    for (auto& subscription : _triggersDisposable) subscription.Dispose();
    _triggersDisposable.clear();
    for (auto& trigger : _triggers) {
        if (trigger) trigger->Dispose();
    }
}

// Pass false to keep the present trigger objects with their restored progress, true to begin a new
// waiting period with fresh copies.
void OfferModel::SubscribeTriggers(bool createActualTriggers) {
    DisposeTriggers();
    if (createActualTriggers) _triggers = _config.TriggersCopies();
    // Every trigger has its services before any of them may activate the offer.
    for (auto& trigger : _triggers) trigger->InjectFrom(*_diContainer);
    _arming = true;
    for (auto& trigger : _triggers) {
        // Arming one trigger may already activate the offer; the remaining ones must then stay
        // unarmed.
        if (_state.Value() != OfferState::Waiting) break;
        OfferTrigger& armed = *trigger;
        armed.Subscribe();
        _triggersDisposable.push_back(
            armed.IsActive().Subscribe(*this, [this, &armed](const bool&) { CheckActivation(armed); }));
    }
    _arming = false;
}

// Triggers of one group must all be active, while one complete group is enough. With A and B in
// group 1 and C in group 2, C activates the offer alone but A has to wait for B. The emitter is in
// its own group, so a change to inactive never activates.
void OfferModel::CheckActivation(const OfferTrigger& emitted) {
    if (_state.Value() != OfferState::Waiting) return;
    const bool groupActive = std::ranges::all_of(_triggers, [&](const auto& trigger) {
        return trigger->Group() != emitted.Group() || trigger->IsActive().Value();
    });
    if (groupActive) ActivateOffer();
}

void OfferModel::ActivateOffer() {
    ++_activationDepth;
    _rewards.clear();
    for (const RewardConfig& raw : _config.Rewards()) {
        RewardConfig reward = raw;
        for (const auto& trigger : _triggers) {
            RewardConfig supplied;
            // The first trigger that handles a reward decides it; if none does, the configured
            // reward stands. This runs before the triggers are disposed.
            if (trigger->TryHandleReward(raw, supplied)) {
                reward = supplied;
                break;
            }
        }
        _rewards.push_back(reward.GetCopy());
    }
    DisposeTriggers();
    SetState(OfferState::Active);
    CheckTimings();
    --_activationDepth;
}

// Formulas update the config on every call, but a list already drawn is kept, so its amounts stay
// as they were. The four currency-like types below keep just their type and amount; other rewards
// are copied whole.
void OfferModel::RefreshRewards() {
    if (_config.HasFormulas()) _config.ApplyFormulasToOffer(*_formulas, *_formulasContainer);
    if (!_rewards.empty()) return;
    for (const RewardConfig& reward : _config.Rewards()) {
        const RewardType type = reward.GetRewardType();
        if (type == RewardType::Hard || type == RewardType::Soft || type == RewardType::AdTickets ||
            type == RewardType::Levels) {
            _rewards.emplace_back(type, std::nullopt, std::nullopt, reward.NumData(), 0.0, std::nullopt,
                                  false);
        } else {
            _rewards.push_back(reward);
        }
    }
}

// Whether the offer was active is read before any listener runs. The grant comes before the
// switch, because a new waiting period may activate at once and replace `_rewards`.
void OfferModel::OnPurchase() {
    const bool wasActive = IsActive();
    ++_purchasedCount;
    EventsHolder<OnOfferPurchased>::Invoke({this});
    RefreshRewards();
    if (!_rewards.empty()) {
        OnGetReward grant;
        grant.Rewards = _rewards;
        grant.Sender = TypeIdentity("GenericOffer");
        EventsHolder<OnGetReward>::Invoke(grant);
    }
    // A purchase that completes after the active period ended (the store took its time, or the game
    // restarted) is paid for: it grants and counts, but the offer's timing stays where it is.
    if (wasActive) SwitchToNextState();
}

std::string OfferModel::GetStoreProductName() const {
    return OfferStoreProductId(_config.PriceTier(), _billsData->IsPayer().Value());
}

std::string OfferModel::GetInfo() const {
    std::string info = Id() + "\nState " + std::string(NameOf(_state.Value())) + "\nStateStartTime " +
                       std::to_string(_stateStartTime);
    for (const auto& trigger : _triggers) info += "\n" + trigger->GetInfo();
    return info;
}

void OfferModel::TryForceTimings() {
    if (_leftDuration.Value() > 0) SwitchToNextState();
}

void OfferModel::TryForceActivation() {
    if (_state.Value() == OfferState::Active) return;
    _leftDuration.Set(0);
    ActivateOffer();
}

// The switch follows on the fifth `OnSecond`, unless `CheckTimings` first restores the real time
// left.
void OfferModel::TryFinishTimer() { _leftDuration.Set(5); }

// Returns to waiting with fresh triggers and without spending a cycle, as it bypasses
// `SwitchToNextState`.
void OfferModel::TryCancel() {
    if (_state.Value() == OfferState::Waiting) return;
    _leftDuration.Set(0);
    WaitOffer();
}

void OfferModel::StartShowingCooldown() { _showingCooldownSeconds = _config.ShowingCooldown() * 60; }

void OfferModel::Dispose() {
    _disposed = true;
    DisposeTriggers();
}

OfferModel::Serialized OfferModel::Serialize() const {
    Serialized record;
    record.Id = Id();
    record.State = _state.Value();
    record.Rewards = _rewards;
    for (const auto& trigger : _triggers) record.Triggers.push_back(trigger->Serialize());
    record.PurchasedCount = _purchasedCount;
    record.StateStartTime = _stateStartTime;
    record.CyclesLeft = _cyclesLeft;
    return record;
}

void OfferModel::Deserialize(const Serialized& record) {
    // A saved count below zero takes the config's number, so an offer saved without a limit picks
    // up one configured since.
    _cyclesLeft = record.CyclesLeft < 0 ? _config.ActivationCyclesNum() : record.CyclesLeft;
    if (_config.RequireNoVIP() && HasPremium()) {
        _leftDuration.Set(0);
        SetState(OfferState::Completed);
        return;
    }
    _purchasedCount = record.PurchasedCount;
    // A single reward of type None makes the whole saved list unusable; the rewards are then drawn
    // again when asked for.
    const bool savedUsable =
        !record.Rewards.empty() && std::ranges::none_of(record.Rewards, [](const RewardConfig& reward) {
            return reward.GetRewardType() == RewardType::None;
        });
    if (_config.HasFormulas()) {
        _rewards.clear();
        // The formulas give the amounts; what a trigger chose for the player comes back from the save. An
        // offer saved before it drew its rewards draws them when first asked, as a new one does, so the save
        // reads the same across a restart.
        if (savedUsable) {
            RefreshRewards();
            // Each saved reward is used once, so two saved Skin rewards go to the two configured
            // ones in order instead of the first filling both.
            std::vector<bool> taken(record.Rewards.size(), false);
            for (RewardConfig& reward : _rewards) {
                if (!IsPersonalised(reward.GetRewardType())) continue;
                for (std::size_t i = 0; i < record.Rewards.size(); ++i) {
                    if (taken[i] || record.Rewards[i].GetRewardType() != reward.GetRewardType()) continue;
                    taken[i] = true;
                    reward = RewardConfig(reward.GetRewardType(), record.Rewards[i].Data(),
                                          record.Rewards[i].AdditionalData(), reward.NumData(),
                                          reward.DoubleData(), reward.ExclusionKey(), reward.HideInView());
                    break;
                }
            }
        }
    } else if (savedUsable) {
        _rewards = record.Rewards;
    } else {
        _rewards.clear();
    }
    _stateStartTime = record.StateStartTime;
    // Set directly, because `SetState` would restart the period at the present time. The saved
    // start is in place before listeners hear of the state.
    _state.Set(record.State);
    _triggers = _config.TriggersCopies();
    // The n-th saved record of an id belongs to the n-th trigger of that id.
    std::vector<bool> restored(_triggers.size(), false);
    for (const OfferTrigger::Serialized& saved : record.Triggers) {
        for (std::size_t i = 0; i < _triggers.size(); ++i) {
            if (restored[i] || _triggers[i]->Id() != saved.Id) continue;
            // Marked even when the record does not fit, so the next record of this id goes to the
            // next trigger.
            restored[i] = true;
            if (!_triggers[i]->Deserialize(saved))
                engine::log::Error("The saved trigger {} of offer {} does not fit; it starts afresh",
                                   saved.Id, Id());
            break;
        }
    }
    if (_state.Value() == OfferState::Waiting) SubscribeTriggers(false);
}

}  // namespace veloria
