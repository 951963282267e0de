/*
 * Runs a timed chain of reward slots through Waiting, Delayed and Active, then back to Delayed for
 * as long as the game lives. A finished offer or to-do list starts the first delay; after that,
 * Tick compares the clock with the state's end time and moves the state on. During a run the slots
 * are claimed in index order: a free one is granted at once, a paid one when its store purchase
 * reports back. Each grant unlocks the next slot and may append another. Deserialize restores a
 * saved state and must run for the triggers to be armed.
 */
#include "game/monetisation/chained/chained_rewards_service.h"

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/seams/i_offers.h"
#include "game/framework/seams/store_purchases.h"
#include "game/goals/i_to_do_manager.h"
#include "game/monetisation/chained/chained_reward_slot.h"
#include "game/monetisation/chained/chained_rewards_configs_holder.h"
#include "game/monetisation/purchases/i_product_service.h"
#include "game/salon/equipment_window/equipment_info_window.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/features/i_features_availability_service.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace veloria {

namespace {

constexpr std::int64_t kMillisecondsPerMinute = 60'000;
constexpr std::int64_t kMillisecondsPerHour = 3'600'000;

// An offer in Cooldown counts as over just like a Completed one, so either can start the sale.
bool IsOver(OfferState state) { return state == OfferState::Cooldown || state == OfferState::Completed; }

}  // namespace

ChainedRewardsService::ChainedRewardsService(engine::Random& random) : _random(random) {}

ChainedRewardsService::~ChainedRewardsService() { Dispose(); }

void ChainedRewardsService::Inject(IOffersService& offers, const IChainedRewardsConfigsHolder& configs,
                                   ISalonContainer& salon, IFeaturesAvailabilityService& features,
                                   IToDoManager& toDo, IStorePurchases& purchases, IProductService& products,
                                   engine::Lazy<IChainedRewardsPopup> popup) {
    Construct({[&offers](std::string_view id) -> const engine::ReadOnlyProperty<OfferState>* {
                   // An unknown id yields null, which HandleTriggersState takes as having no
                   // trigger offer. The pointer leads into the offer's own state, so the service
                   // can subscribe to it.
                   IOfferModel* offer = offers.GetOffer(id);
                   return offer ? &offer->State() : nullptr;
               },
               [&toDo](std::string_view id) { return toDo.IsToDoListCompleted(id); }, configs,
               salon.IncomePerMinuteValue(), features, purchases,
               [&products](const std::string& id) { return products.GetProductPriceAsString(id); },
               [popup]() -> IChainedRewardsPopup& { return popup.Get(); }});
}

void ChainedRewardsService::Construct(Services services) {
    _services = std::make_unique<Services>(std::move(services));
    // A purchase granted after a restart, or while the save was not ready, arrives as a delayed one.
    StorePurchaseEvents::Success().Subscribe(*this,
                                             [this](const StoreProduct& product) { OnPurchase(product); });
    StorePurchaseEvents::Delayed().Subscribe(*this,
                                             [this](const StoreProduct& product) { OnPurchase(product); });
}

void ChainedRewardsService::Dispose() {
    // The trigger and state subscriptions go first, then the service's own lifetime, which carries
    // the purchase listeners and the handle that pending claim animations check.
    _triggers.reset();
    _stateLifetime.reset();
    GetLifetime().End();
}

void ChainedRewardsService::Tick() { UpdateStateTime(); }

void ChainedRewardsService::SetState(ChainedRewardsState state, std::int64_t endTime) {
    // Replacing the lifetime drops what was bound to the previous state, such as a run's window
    // listener. The end time is stored before the state is published, so a listener that asks for
    // the activation time during the change gets the new one.
    _stateLifetime = std::make_unique<engine::Lifetime>();
    _stateEndTime = endTime;
    _state.Set(state);
    // Publishes the time left without waiting for a tick. If the end has already passed, as with a
    // save loaded late, this call moves on to the next state before SetState returns.
    UpdateStateTime();
}

void ChainedRewardsService::UpdateStateTime() {
    // Zero means the state has no timer, as in Waiting.
    if (_stateEndTime <= 0) return;
    const auto left =
        static_cast<float>(static_cast<double>(_stateEndTime - GameClock::DateTimeNow()) / 1000.0);
    // Rounds to whole seconds, so a state ends up to half a second early: 1,600 ms left shows 2,
    // while 400 ms left gives 0 and switches the state.
    const float seconds = std::nearbyint(left);
    if (seconds <= 0) {
        if (_state.Value() == ChainedRewardsState::Active)
            OnEnded();
        else if (_state.Value() == ChainedRewardsState::Delayed)
            OnStarted();
        return;
    }
    // The cap keeps the float inside the 32-bit range before the cast; converting a larger value
    // would be undefined.
    _leftStateTime.Set(static_cast<std::int32_t>(std::min(seconds, 2.0e9f)));
}

void ChainedRewardsService::HandleTriggersState() {
    const ChainedRewardsState state = _state.Value();
    // A sale already delayed or running needs no trigger, so calling this after every load does
    // not restart it.
    if (state != ChainedRewardsState::None && state != ChainedRewardsState::Waiting) return;
    const IChainedRewardsConfigsHolder& configs = _services->configs;
    const engine::ReadOnlyProperty<OfferState>* offer =
        configs.TriggerOffer().empty() ? nullptr : _services->offerState(configs.TriggerOffer());
    if (!offer)
        engine::log::Error(
            "The chained sale's trigger offer \"{}\" does not exist; the to-do list \"{}\" alone "
            "starts it",
            configs.TriggerOffer(), configs.TriggerToDoList());
    // Either condition is enough. Both are checked before subscribing because one met earlier, for
    // instance before the save was loaded, would raise no further event.
    if ((offer && IsOver(offer->Value())) || _services->isToDoListCompleted(configs.TriggerToDoList())) {
        OnTriggered();
        return;
    }
    _triggers = std::make_unique<engine::Lifetime>();
    if (offer) {
        offer->SubscribeChanges(*_triggers, [this](const OfferState& now) {
            if (IsOver(now)) OnTriggered();
        });
    }
    EventsHolder<OnToDoListCompleted>::Subscribe(
        *_triggers, std::function([this](const OnToDoListCompleted&) {
            // The event is a cue to look again, whichever list it came from; the configured list
            // decides.
            if (_services->isToDoListCompleted(_services->configs.TriggerToDoList())) OnTriggered();
        }));
}

void ChainedRewardsService::OnTriggered() {
    // Ending the triggers' lifetime inside one of their listeners is safe: the subject defers the removal.
    if (_triggers) _triggers->End();
    const ChainedRewardsState state = _state.Value();
    // The listeners can outlive the wait, since a forced activation leaves them armed. A trigger
    // arriving then must not replace the running state with a delay.
    if (state != ChainedRewardsState::None && state != ChainedRewardsState::Waiting) return;
    RunDelayedState(true);
}

void ChainedRewardsService::RunDelayedState(bool first) {
    const IChainedRewardsConfigsHolder& configs = _services->configs;
    // The first delay is configured in minutes, the pause between runs in hours. A start delay of
    // 5 gives 300,000 ms, and a pause of 2 gives 7,200,000 ms.
    const std::int64_t delay = first ? configs.StartDelayInMins() * kMillisecondsPerMinute
                                     : configs.DelayInHours() * kMillisecondsPerHour;
    SetState(ChainedRewardsState::Delayed, GameClock::DateTimeNow() + delay);
}

void ChainedRewardsService::OnStarted() {
    // The state comes first because it creates the lifetime that the window subscription below is
    // bound to. Listeners to the change therefore still see the slots from before this run.
    SetState(ChainedRewardsState::Active,
             GameClock::DateTimeNow() + _services->configs.DurationInHours() * kMillisecondsPerHour);
    GenerateSlots();
    if (_slots.empty()) {
        engine::log::Error("The chained sale has no slot to offer; the run ends at once");
        // Goes back to the delay, so the sale tries again after the usual pause.
        OnEnded();
        return;
    }
    _services->popup().TryTriggerOpening(true);
    EventsHolder<OnCloseWindow>::Subscribe(
        *_stateLifetime, std::function([this](const OnCloseWindow& closed) { OnWindowClosed(closed); }));
}

void ChainedRewardsService::OnWindowClosed(const OnCloseWindow& closed) {
    // Closing the equipment window is another chance to show the popup, this time without forcing
    // it.
    if (dynamic_cast<EquipmentInfoWindow*>(closed.Window)) _services->popup().TryTriggerOpening(false);
}

void ChainedRewardsService::OnEnded() {
    ClearSlots();
    RunDelayedState(false);
    _services->popup().TryHide();
}

void ChainedRewardsService::ClearSlots() {
    // The slots are told they are skipped while still alive, and the list of raw pointers is
    // emptied before the owners in _slots are destroyed.
    for (const auto& slot : _slots) slot->Skip();
    _slotViews.Clear();
    _slots.clear();
}

void ChainedRewardsService::GenerateSlots() {
    ClearSlots();
    // Stops at MIN_SLOTS_COUNT or when the design gives no further slot, so a short chain is
    // valid. Only the first slot is opened; Grant opens the others one by one.
    while (_slots.size() < MIN_SLOTS_COUNT && GenerateNewSlot()) {
    }
    if (!_slots.empty()) _slots.front()->Unlock();
}

std::unique_ptr<ChainedRewardSlot> ChainedRewardsService::MakeSlot(std::int32_t index) {
    return std::make_unique<ChainedRewardSlot>(
        index, _services->configs, _services->priceOf, _random,
        [this](const IChainedRewardSlot& slot) { return GetActualRelativeSlotIndex(slot); });
}

ChainedRewardSlot* ChainedRewardsService::FindSlot(std::int32_t index) const {
    for (const auto& slot : _slots)
        if (slot->Index() == index) return slot.get();
    return nullptr;
}

ChainedRewardSlot* ChainedRewardsService::GenerateNewSlot() {
    const ChainedRewardSlot* last = _slots.empty() ? nullptr : _slots.back().get();
    // Indices start at 1 and grow by one. With a maximum of 10, a chain whose last slot is 10 gets
    // no more.
    const std::int32_t index = last ? last->Index() : 0;
    if (index >= _services->configs.MaxSlotIndex()) return nullptr;
    std::optional<RewardType> previous;
    // Neighbouring slots steer the draw. For slot 4, the last reward type of slot 3 is passed as
    // the previous one, and all types of slot 2 as disfavoured; with fewer than two slots there is
    // no disfavoured list.
    if (last && !last->Rewards().empty()) previous = last->Rewards().back()->Type;
    std::vector<RewardType> disfavoured;
    if (_slots.size() >= 2)
        for (const ChainedRewardConfig* reward : _slots[_slots.size() - 2]->Rewards())
            disfavoured.push_back(reward->Type);
    auto made = MakeSlot(index + 1);
    // A paid slot without a product could never be bought and would block the chain, so the chain
    // stops before it.
    if (!made->HasPossibleRewards() || (!made->IsFree() && made->ProductId().empty())) {
        engine::log::Error(
            "The chained sale's slot {} has no rewards or no product in its design; the chain ends "
            "before it",
            index + 1);
        return nullptr;
    }
    made->GenerateRewards(previous, _slots.size() >= 2 ? &disfavoured : nullptr, InfluencersUnlocked());
    made->SetIncomeValue(_services->incomePerMinute);
    ChainedRewardSlot* slot = made.get();
    // Rewards and income are set before the slot is published, so observers of the list get a
    // complete one. The raw pointer stays valid when the vector grows, because the slot itself
    // does not move.
    _slots.push_back(std::move(made));
    _slotViews.Add(slot);
    return slot;
}

bool ChainedRewardsService::InfluencersUnlocked() const {
    return _services->features.IsAvailable(FeatureType::Influencers).Value();
}

std::size_t ChainedRewardsService::ActualCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(_slots, [](const auto& slot) { return slot->IsActual(); }));
}

void ChainedRewardsService::TryClaim(IChainedRewardSlot& chosen) {
    ChainedRewardSlot* slot = FindSlot(chosen.Index());
    // The address check refuses a slot object from an earlier run whose index exists again in this
    // one. Requiring Current refuses locked and already claimed slots.
    if (!slot || slot != &chosen || slot->State().Value() != ChainedRewardSlotState::Current) return;
    if (slot->IsFree()) {
        Grant(*slot);
        return;
    }
    // Always through the store, whatever the price reads: the grant comes with the completed purchase.
    if (!_services->purchases.IsDone()) return;
    // The index travels in the payload after the prefix, and OnPurchase reads it back to find the
    // slot.
    _services->purchases.InitializePurchase(slot->ProductId(), std::string(kPurchaseSource), 1,
                                            std::string(kPayloadPrefix) + std::to_string(slot->Index()));
}

// Pays without touching any slot's state, so it also serves purchases whose slot can no longer be
// claimed.
void ChainedRewardsService::GiveRewards(const std::vector<ChainedRewardConfig*>& rewards) const {
    OnGetReward grant;
    for (ChainedRewardConfig* reward : rewards) grant.Rewards.push_back(reward->ToRewardConfig());
    grant.Sender = TypeIdentity(std::string("ChainedRewardSlot"));
    EventsHolder<OnGetReward>::Invoke(grant);
}

void ChainedRewardsService::Grant(ChainedRewardSlot& slot) {
    GiveRewards(slot.Rewards());
    // Claiming comes before the count below, so the claimed slot no longer counts as one left to
    // take. It stays in _slots until the run is cleared.
    slot.Claim();
    const std::int32_t next = slot.Index() + 1;
    const bool isLast = _services->configs.MaxSlotIndex() < next;
    ChainedRewardSlot* following = FindSlot(next);
    if (!isLast && following) {
        following->Unlock();
        // Tops the chain up by one when fewer than MIN_SLOTS_COUNT slots are left to take; near
        // the end of the design nothing is added and the chain runs down.
        if (ActualCount() <= MIN_SLOTS_COUNT - 1)
            if (ChainedRewardSlot* added = GenerateNewSlot()) _services->popup().ShowNewSlot(*added);
    }
    // The grant reaches the disk now, not after the animations, which a closed popup cuts short.
    OnNeedsToSave::Invoke();
    // The chain is also done when no next slot could be made, even below the maximum index;
    // otherwise the run would go on with nothing to take.
    const bool chainDone = isLast || !following;
    _services->popup().PlayClaimAnimations([this, alive = GetLifetime().Weak(), chainDone] {
        // The handle is tested before any member is used, as the service may be disposed while the
        // animations play. The timer may also have ended the run meanwhile, and ending it again
        // would restart the delay.
        if (!alive) return;
        if (chainDone && IsActive()) OnEnded();
        OnNeedsToSave::Invoke();
    });
}

void ChainedRewardsService::OnPurchase(const StoreProduct& product) {
    // Other purchases in the game raise the same events; the prefix picks out the ones made here.
    if (!product.Payload.starts_with(kPayloadPrefix)) return;
    const std::string_view digits = std::string_view(product.Payload).substr(kPayloadPrefix.size());
    std::int32_t index = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole remainder must be a number: "3" is accepted, while "3x" and an empty text are
    // refused.
    if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) {
        engine::log::Error("A chained sale's purchase names no slot: \"{}\"", product.Payload);
        return;
    }
    ChainedRewardSlot* slot = FindSlot(index);
    if (slot && IsActive() && slot->State().Value() == ChainedRewardSlotState::Current) {
        Grant(*slot);
        return;
    }
    // The slot has moved on (the run ended, or the purchase completed after a restart): its rewards still
    // pay.
    if (slot && !slot->Rewards().empty()) {
        GiveRewards(slot->Rewards());
    } else {
        // The slot is gone, so a temporary one with the same index draws the rewards. It never
        // joins _slots, and the current chain stays as it is.
        auto drawn = MakeSlot(index);
        if (!drawn->HasPossibleRewards()) {
            engine::log::Error("A chained sale's purchase names slot {}, which the design does not have",
                               index);
            return;
        }
        drawn->GenerateRewards(std::nullopt, nullptr, InfluencersUnlocked());
        drawn->SetIncomeValue(_services->incomePerMinute);
        GiveRewards(drawn->Rewards());
    }
    OnNeedsToSave::Invoke();
}

// Counts only slots still to be taken. With slots 1 and 2 claimed and 3 to 5 left, slot 4 is at
// place 1; a slot that is not actual or not in the chain gives -1.
std::int32_t ChainedRewardsService::GetActualRelativeSlotIndex(const IChainedRewardSlot& slot) const {
    if (!slot.IsActual()) return -1;
    std::int32_t position = 0;
    for (const auto& each : _slots) {
        if (!each->IsActual()) continue;
        if (each->Index() == slot.Index()) return position;
        ++position;
    }
    return -1;
}

std::optional<std::int64_t> ChainedRewardsService::GetOfferActivationTime() const {
    if (!IsActive()) return std::nullopt;
    // The start is not stored but worked back from the end, so it shifts if the end time or the
    // configured duration changes.
    return _stateEndTime - _services->configs.DurationInHours() * kMillisecondsPerHour;
}

SerializedChainedRewards ChainedRewardsService::Serialize() const {
    SerializedChainedRewards record;
    record.State = static_cast<std::int32_t>(_state.Value());
    record.StateEndTime = std::max<std::int64_t>(_stateEndTime, 0);
    for (const auto& slot : _slots)
        if (auto saved = slot->Serialize()) record.Slots.push_back(std::move(*saved));
    return record;
}

void ChainedRewardsService::Deserialize(const SerializedChainedRewards* record) {
    if (record) {
        ClearSlots();
        for (const SerializedChainedRewardSlot& saved : record->Slots) {
            // For a repeated index the first entry wins, since FindSlot and the purchase payload
            // rely on unique indices.
            if (FindSlot(saved.Index)) continue;
            auto slot = MakeSlot(saved.Index);
            if (!slot->HasPossibleRewards()) {
                engine::log::Error(
                    "The saved chained sale holds slot {}, which the design does not have; it is "
                    "left out",
                    saved.Index);
                continue;
            }
            slot->Deserialize(saved);
            slot->SetIncomeValue(_services->incomePerMinute);
            _slotViews.Add(slot.get());
            _slots.push_back(std::move(slot));
        }
        auto state = static_cast<ChainedRewardsState>(record->State);
        if (state < ChainedRewardsState::None || state > ChainedRewardsState::Active) {
            engine::log::Error("The saved chained sale has an unknown state {}; it waits for its trigger",
                               record->State);
            state = ChainedRewardsState::Waiting;
        }
        // A save from before the trigger loads as Waiting, so HandleTriggersState below arms the
        // listeners.
        if (state == ChainedRewardsState::None) state = ChainedRewardsState::Waiting;
        const std::int64_t end = record->StateEndTime > 0 ? record->StateEndTime : 0;
        SetState(state, end);
        // A run saved without a slot left to take is over.
        if (IsActive() && ActualCount() == 0) OnEnded();
        // Without an end time the timer check returns early and the state would last forever. A
        // run is ended, and a delay is started afresh at its between-runs length.
        if (IsActive() && _stateEndTime <= 0) OnEnded();
        if (_state.Value() == ChainedRewardsState::Delayed && _stateEndTime <= 0) RunDelayedState(false);
    }
    // Comes last, when the restored state is settled. With no record it is the only step, which is
    // how a new game starts waiting.
    HandleTriggersState();
}

// Works from any state: a run already on is replaced by a new one with fresh slots and full
// duration.
void ChainedRewardsService::CheatForceActivation() { OnStarted(); }

void ChainedRewardsService::CheatForceDeactivation() { OnEnded(); }

void ChainedRewardsService::CheatSkipStateTime(std::int32_t seconds) {
    // Moves only the end time; the next Tick updates the countdown or, at 0 seconds, switches the
    // state.
    _stateEndTime = GameClock::DateTimeNow() + static_cast<std::int64_t>(seconds) * 1000;
}

}  // namespace veloria
