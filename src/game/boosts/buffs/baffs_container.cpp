/*
 * Keeps the timed buffs that are running, each with its remaining time, and lets instant ones act
 * at once. CollectBaff finds or creates a buff, OnCollectBaff splits instant from timed, and
 * UpdateBaffData adds, extends or removes the entry. A task started by InitializeSystem takes a
 * second off every entry per unpaused second and drops those that ran out. Queries read the same
 * collection. For focus loss and saving, remaining times become expiry stamps on the game clock
 * and are turned back later. Injection must come before InitializeSystem.
 */
#include "game/boosts/buffs/baffs_container.h"

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/data/value_parse.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "game/boosts/buffs/baffs_handler.h"
#include "game/boosts/buffs/baffs_hud_handler.h"
#include "game/boosts/buffs/bonus_popup_window.h"
#include "game/boosts/events/events_roll_manager.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/helpers/saturating.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/services/remote_config/remote_config.h"
#include "game/hud/popups/daynight/i_night_skip.h"
#include "game/simulation/runtime/i_customers_fabric.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/modifiers/result_events.h"
#include "game/startup/persistence/i_runtime_manager.h"

#include <algorithm>
#include <chrono>

namespace veloria {

VELORIA_COMPONENT(BaffsContainer);

namespace {

constexpr auto kTick = std::chrono::seconds(1);
// One tick of a TimeSpan is therefore 100 nanoseconds.
constexpr std::int64_t kTicksPerMillisecond = 10'000;

/// Milliseconds as a span, saturated: a damaged stamp gives the longest span rather than a wrapped one.
TimeSpan FromMilliseconds(std::int64_t milliseconds) {
    std::int64_t ticks = 0;
    // The product overflows beyond roughly 922 trillion milliseconds, and the sign of the input
    // then picks the limit.
    if (__builtin_mul_overflow(milliseconds, kTicksPerMillisecond, &ticks))
        return milliseconds > 0 ? TimeSpan::max() : TimeSpan::min();
    return TimeSpan(ticks);
}

std::int64_t ToMilliseconds(TimeSpan span) { return span.count() / kTicksPerMillisecond; }

TimeSpan Minutes(std::int32_t minutes) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::minutes(minutes));
}

/// A remote value read as a number; a key without one reads 0.
double RemoteNumber(std::string_view key) {
    const auto value = RemoteConfig::TryGetValue(key);
    return value ? value->number : 0;
}

/// The stamp of now plus `span` on the game clock, saturated.
std::int64_t ExpireDate(TimeSpan span) {
    return SafeAddition(GameClock::DateTimeNow(), ToMilliseconds(span));
}

/// The time until a stamp on the game clock; the stamp 0 is the earliest moment.
TimeSpan TimeUntil(std::int64_t stamp) {
    // A missing stamp thus counts as long expired, whatever the clock says.
    if (stamp == 0) return TimeSpan::min();
    return FromMilliseconds(SafeAddition(stamp, -GameClock::DateTimeNow()));
}

}  // namespace

// Only stores what it is given. The services reach the buffs handler later, when InitializeSystem
// calls SetBaffServices.
void BaffsContainer::Inject(BaffsHandler& handler, IRuntimeManager& runtime, IFormulasService& formulas,
                            ICustomersFabric& customers, INightSkip& night, IDayNightService& dayNight,
                            IBaffOfferButtons& offers, BonusPopupWindow& popup) {
    _baffsHandler = &handler;
    _runtime = &runtime;
    _services.formulas = &formulas;
    _services.customers = &customers;
    _services.dayNight = &night;
    _services.giftOrigin = [popup = engine::Ref<BonusPopupWindow>(&popup)] {
        // The popup is tested at each call, because the gift may be collected when it is no longer
        // there; the flight then starts from the zero position.
        return popup ? popup->AdsBlockPosition() : engine::Vec2{};
    };
    SetOfferButtons(offers, dayNight);
}

void BaffsContainer::SetBaffServices(BaffServices services) {
    _services = std::move(services);
    // A caller that brings no task starter gets this component's own, so the loops of instant
    // buffs run as tasks of the container.
    if (!_services.startTask) {
        _services.startTask = [this](engine::Task<> task) { StartTask(std::move(task)); };
    }
    // The handler pointer must be set by now, so Inject has to come first.
    _baffsHandler->Inject(_services);
}

BaffsContainer::BaffsContainer() = default;
BaffsContainer::~BaffsContainer() = default;

void BaffsContainer::SetOfferButtons(IBaffOfferButtons& buttons, IDayNightService& dayNight) {
    _offerButtons = &buttons;
    _dayNight = &dayNight;
}

bool BaffsContainer::InitializeSystem() {
    // Repeated calls succeed without a second subscription or a second counter, which would make
    // buffs run down twice as fast.
    if (_started) return true;
    _started = true;
    // SetBaffServices takes its argument by value, so passing the member that it then overwrites
    // is fine.
    if (!_services.startTask) SetBaffServices(_services);
    EventsHolder<OnRandomEventHappened>::Subscribe(*this, &BaffsContainer::OnEventHappen);
    StartTask(TickCounter(_cts.Token()));
    // The handler, the offer buttons and the day-night service are dereferenced here, so all of
    // them must have been injected.
    _baffsHUDHandler =
        std::make_unique<BaffsHUDHandler>(*this, *_baffsHandler, *_offerButtons, *_dayNight,
                                          GetRuntime().GetScheduler(), GetRuntime().GetRandom());
    return true;
}

void BaffsContainer::Dispose() {
    EventsHolder<OnRandomEventHappened>::Unsubscribe(*this, &BaffsContainer::OnEventHappen);
}

void BaffsContainer::OnDestroy() {
    // Cancelling comes first, so the counter is told to stop before the buffs it works on are
    // cleared.
    _cts.Cancel();
    // The offer cycle goes with the container, so a reloaded scene never offers through a dead one.
    _baffsHUDHandler.reset();
    Dispose();
    _currentBaffs.Clear();
}

bool BaffsContainer::IsPaused() const { return _isPaused || _runtime->IsPausedGame(); }

// While paused it looks again every frame; otherwise it waits a full second and checks once more.
// Time therefore passes in whole seconds, and a second that ends in a pause is not charged to any
// buff.
engine::Task<> BaffsContainer::TickCounter(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        if (IsPaused()) {
            co_await engine::NextFrame(token);
            continue;
        }
        co_await engine::Delay(kTick, token);
        if (IsPaused()) continue;  // paused during this second: it does not count
        // Listeners hear the tick before the second is taken off, so they still read the old
        // remaining times.
        OnTick.Raise();
        IterateTimeForBaffs();
        CheckForExpiredBaffs();
    }
}

void BaffsContainer::IterateTimeForBaffs() {
    // Works on a copy of the entries, as each Set can reach subscribers that change the
    // collection. The time is read again for each buff, so one removed meanwhile is not put back
    // and one extended meanwhile keeps its gain.
    const auto entries = _currentBaffs.Entries();
    for (const auto& [baff, left] : entries) {
        if (const TimeSpan* now = _currentBaffs.Find(baff)) _currentBaffs.Set(baff, *now - kTick);
    }
}

void BaffsContainer::CheckForExpiredBaffs() {
    // Expired buffs are gathered first, because removing them inside the loop would disturb the
    // iteration. The shared pointers also keep each buff alive until its removal is done.
    std::vector<std::shared_ptr<Baff>> expired;
    for (const auto& [baff, left] : _currentBaffs)
        if (left <= TimeSpan::zero()) expired.push_back(baff);
    for (const auto& baff : expired) _currentBaffs.Remove(baff);
}

// ---- collecting
// -----------------------------------------------------------------------------------------------------

void BaffsContainer::CollectBaff(BaffType type, BaffCollectType collectType) {
    // A running buff of the kind is preferred to a new one, so its own settings decide the added
    // duration. A kind the handler cannot supply is ignored.
    std::shared_ptr<Baff> baff = GetExistingBaffByType(type);
    if (!baff) baff = _baffsHandler->GetBaffByType(type);
    if (!baff) return;
    OnCollectBaff(std::move(baff), collectType);
}

void BaffsContainer::OnCollectBaff(std::shared_ptr<Baff> baff, BaffCollectType collectType) {
    if (!baff) return;
    // An instant buff gets the services immediately before it acts and never enters the
    // collection, so neither the collect event nor OnCollected is raised for it here.
    if (baff->IsInstant()) {
        baff->Inject(_services);
        baff->OnCollectBaff(collectType);
        return;
    }
    const TimeSpan duration = Minutes(baff->GetDurationMinutesByCollectType(collectType));
    // The event goes out before the pointer is moved away and before the time changes, so its
    // listeners still see the old state. OnCollected follows once the new time is set.
    EventsHolder<veloria::OnCollectBaff>::Invoke({.Baff = baff.get()});
    UpdateBaffData(std::move(baff), duration);
    OnCollected.Raise();
}

void BaffsContainer::UpdateBaffData(std::shared_ptr<Baff> baff, TimeSpan time) {
    if (!baff) return;
    // A way of collecting that the buff does not list gives 0 minutes and ends up here. Removal
    // goes by identity, so a different object of the same kind stays.
    if (time <= TimeSpan::zero()) {
        RemoveBaff(*baff);
        return;
    }
    if (auto running = GetExistingBaffByType(baff->GetBaffType())) {
        // The lower bound of 0 keeps the clamp's limits in order when the setting is negative.
        const TimeSpan cap = Minutes(std::max(running->MaxDuration(), 0));
        const TimeSpan left = GetTimeLeftForBaff(*running);
        // With a maximum of 60 minutes, 50 left and 30 added, the result is 60 and not 80. The
        // time goes to the object already running, so a kind keeps a single entry.
        _currentBaffs.Set(running, std::clamp(left + time, TimeSpan::zero(), cap));
        return;
    }
    // A first collection is stored in full: the maximum applies only when a running buff is
    // extended.
    _currentBaffs.Set(baff, time);
}

void BaffsContainer::RemoveBaff(const Baff& baff) {
    if (const auto* key = Find(baff)) _currentBaffs.Remove(*key);
}

void BaffsContainer::RemoveBaff(BaffType type) {
    if (auto baff = GetExistingBaffByType(type)) _currentBaffs.Remove(baff);
}

void BaffsContainer::DebaffAll() {
    // The keys are copied out first, since the collection cannot be changed while it is iterated.
    std::vector<std::shared_ptr<Baff>> keys;
    for (const auto& [baff, left] : _currentBaffs) keys.push_back(baff);
    for (const auto& baff : keys) _currentBaffs.Remove(baff);
}

// ---- queries
// -----------------------------------------------------------------------------------------------------

const std::shared_ptr<Baff>* BaffsContainer::Find(const Baff& baff) const {
    // Compares addresses, not kinds: an equal copy of a running buff is not found.
    for (const auto& entry : _currentBaffs)
        if (entry.first.get() == &baff) return &entry.first;
    return nullptr;
}

std::vector<BaffType> BaffsContainer::CurrentBaffTypes() const {
    std::vector<BaffType> types;
    for (const auto& [baff, left] : _currentBaffs) types.push_back(baff->GetBaffType());
    return types;
}

std::shared_ptr<Baff> BaffsContainer::GetExistingBaffByType(BaffType type) const {
    for (const auto& [baff, left] : _currentBaffs)
        if (baff->GetBaffType() == type) return baff;
    return nullptr;
}

TimeSpan BaffsContainer::GetTimeLeftForBaff(const Baff& baff) const {
    const auto* key = Find(baff);
    // The key was just found in the collection, so the inner lookup has a value to dereference.
    return key ? *_currentBaffs.Find(*key) : TimeSpan::zero();
}

TimeSpan BaffsContainer::GetTimeLeftForBaffType(BaffType type) const {
    const auto baff = GetExistingBaffByType(type);
    return baff ? GetTimeLeftForBaff(*baff) : TimeSpan::zero();
}

// Multiplies the factors of those requested kinds that are active; inactive kinds and kinds
// without a factor leave the product alone. Coins and experience asked for together with both
// running give kCoinsFactor * kExpFactor.
float BaffsContainer::GetBaffMultiplier(std::span<const BaffType> kinds) const {
    const auto clients = static_cast<float>(RemoteNumber("BaffIncreaseClients"));
    const auto waiting = static_cast<float>(RemoteNumber("BaffAppendWaitingTime"));
    float product = 1;
    bool asksWorkSpeed = false;
    for (const BaffType kind : kinds) {
        // Noted before the activity test, so the request counts even when the work-speed buff
        // itself is not running.
        if (kind == BaffType::IncreaseEmployersWorkSpeed) asksWorkSpeed = true;
        if (!HasExistingBaff(kind)) continue;
        switch (kind) {
            case BaffType::MultiplyCoins:
                product *= kCoinsFactor;
                break;
            case BaffType::IncreaseAllMoveSpeed:
                product *= kMoveSpeedFactor;
                break;
            case BaffType::IncreaseClientsAmount:
                // The remote value is the share taken off: 0.25 gives a factor of 0.75. A missing,
                // zero or negative value selects the built-in factor.
                product *= clients > 0 ? 1 - clients : kDefaultClientsFactor;
                break;
            case BaffType::ClientsWaitingTime:
                product *= waiting > 0 ? waiting : kDefaultWaitingTimeFactor;
                break;
            case BaffType::MultiplyExp:
                product *= kExpFactor;
                break;
            default:
                break;
        }
    }
    // This replaces the whole product, so factors of other kinds in the same request are dropped.
    // Ask for work speed on its own when the others matter.
    if (asksWorkSpeed && HasExistingBaff(BaffType::IncreaseAllMoveSpeed)) return kInstantWorkFactor;
    return product;
}

bool BaffsContainer::IsUnderSpecialBaff(BaffType kind) const {
    // Any other kind answers false here, even while it runs.
    return (kind == BaffType::SpecialVIP || kind == BaffType::SpecialCoinsMultiply) && HasExistingBaff(kind);
}

float BaffsContainer::GetMultiplier(std::string_view baffType) const {
    const auto kind = engine::ParseValue<BaffType>(baffType);
    // A name that is no buff kind gives the neutral factor 1.
    if (!kind) return 1;
    const BaffType kinds[] = {*kind};
    return GetBaffMultiplier(kinds);
}

bool BaffsContainer::IsActive(std::string_view baffType) const {
    const auto kind = engine::ParseValue<BaffType>(baffType);
    return kind && HasExistingBaff(*kind);
}

engine::Observable<TimeSpan> BaffsContainer::ObserveBaffChanges(const Baff& baff) const {
    // Subscribing needs the streams in non-const form; the entries themselves are not changed
    // through this reference.
    auto& baffs = const_cast<ActiveBaffs&>(_currentBaffs);
    // Only the address is kept, for comparison, so observing a buff does not keep it alive.
    const Baff* target = &baff;
    return engine::Observable<TimeSpan>(
        [&baffs, target](engine::Lifetime& owner, std::function<void(const TimeSpan&)> next) {
            // One "last value" per subscriber, shared by the three streams, so a value is passed once.
            struct Last {
                std::optional<TimeSpan> value;
            };
            auto last = std::make_shared<Last>();
            auto pass = [last, next](TimeSpan value) {
                // If a tick has already passed on a time of zero, the removal that follows does
                // not pass a second zero.
                if (last->value && *last->value == value) return;
                last->value = value;
                next(value);
            };
            auto mine = [target](const ActiveBaffs::Change& change) { return change.key.get() == target; };
            std::vector<engine::Subscription> subscriptions{
                baffs.Added.Subscribe(owner,
                                      [mine, pass](const ActiveBaffs::Change& change) {
                                          if (mine(change)) pass(change.value);
                                      }),
                baffs.Replaced.Subscribe(owner,
                                         [mine, pass](const ActiveBaffs::Change& change) {
                                             if (mine(change)) pass(change.value);
                                         }),
                baffs.Removed.Subscribe(owner, [mine, pass](const ActiveBaffs::Change& change) {
                    // A removed buff reports zero whatever time it had left, so a cancelled buff
                    // looks the same to subscribers as an expired one.
                    if (mine(change)) pass(TimeSpan::zero());
                })};
            return engine::Subscription([subscriptions]() mutable {
                // The three stream subscriptions are bundled, so disposing of the returned one
                // ends them all.
                for (auto& subscription : subscriptions) subscription.Dispose();
            });
        });
}

// ---- random events
// -----------------------------------------------------------------------------------------------------

void BaffsContainer::OnEventHappen(const OnRandomEventHappened& record) {
    if (!record.Results || record.Results->Events.empty()) return;
    for (const EventData& event : record.Results->Events) {
        // The way decides which duration and value entry of the buff applies, so the same event
        // type can grant different times.
        const BaffCollectType way =
            event.IsRandomEventResult ? BaffCollectType::RandomEvent : BaffCollectType::Common;
        switch (event.EventResultType) {
            case EventType::AddVisitors:
                CollectBaff(BaffType::InstantVisitors, way);
                break;
            case EventType::IncreaseEmployersWorkSpeed:
                CollectBaff(BaffType::IncreaseEmployersWorkSpeed, way);
                break;
            case EventType::IncreaseClientsAmount:
                CollectBaff(BaffType::IncreaseClientsAmount, way);
                break;
            case EventType::MultiplyCoins:
            case EventType::SpecialMultiplyCoinsOffer:
                CollectBaff(BaffType::MultiplyCoins, way);
                break;
            case EventType::MultiplyExp:
                CollectBaff(BaffType::MultiplyExp, way);
                break;
            case EventType::IncreaseAllMoveSpeed:
                CollectBaff(BaffType::IncreaseAllMoveSpeed, way);
                break;
            case EventType::SpecialVIPOffer:
                CollectBaff(BaffType::SpecialVIP, way);
                break;
            case EventType::SpecialPack:
                // The pack starts two buffs, both collected as Special whether or not the event
                // was a random one.
                CollectBaff(BaffType::MultiplyExp, BaffCollectType::Special);
                CollectBaff(BaffType::IncreaseAllMoveSpeed, BaffCollectType::Special);
                break;
            default:
                break;
        }
    }
}

// ---- the wall clock
// -----------------------------------------------------------------------------------------------------

std::vector<SerializedBaff> BaffsContainer::Snapshot() const {
    std::vector<SerializedBaff> records;
    // Each remaining time becomes a moment on the game clock: 5 minutes left at stamp 1000000 is
    // stored as 1300000. Only the kind's number goes with it; the settings are looked up again on
    // restoring.
    for (const auto& [baff, left] : _currentBaffs)
        records.push_back(
            {.ExpireDate = ExpireDate(left), .BaffType = static_cast<std::int32_t>(baff->GetBaffType())});
    return records;
}

TimeSpan BaffsContainer::LongestPossible(const Baff& baff) const {
    // A first collection may exceed MaxDuration, so the listed durations count as well: a maximum
    // of 30 with entries of 15 and 60 minutes gives 60.
    std::int32_t minutes = std::max(baff.MaxDuration(), 0);
    if (baff.Data().AvailableCollectTypes)
        for (const auto& entry : *baff.Data().AvailableCollectTypes)
            minutes = std::max(minutes, entry.DurationInMinutes);
    return Minutes(minutes);
}

void BaffsContainer::OnUnfocusApp(bool focused) {
    // Repeated reports of the same state are ignored; a second loss of focus would otherwise
    // overwrite the stamps with later ones.
    if (focused == _isFocused) return;
    _isFocused = focused;
    if (!focused) {
        _tempSerializedBaffs = Snapshot();
        return;
    }
    // There is nothing to correct unless buffs are running and stamps were taken on leaving.
    if (_currentBaffs.Count() == 0 || _tempSerializedBaffs.empty()) return;
    const auto entries = _currentBaffs.Entries();
    for (const auto& [baff, left] : entries) {
        const auto record = std::find_if(
            _tempSerializedBaffs.begin(), _tempSerializedBaffs.end(), [&](const SerializedBaff& r) {
                return r.BaffType == static_cast<std::int32_t>(baff->GetBaffType());
            });
        // Buffs without a stamp keep their time. The second test skips one that a subscriber
        // removed during this loop, which Set would otherwise add again.
        if (record == _tempSerializedBaffs.end() || !_currentBaffs.Contains(baff)) continue;
        // A clock set back while away gives no time back: a buff never has more left than when it went.
        const TimeSpan wall = std::max(TimeUntil(record->ExpireDate), TimeSpan::zero());
        // With 10 minutes left and 4 spent away, 6 remain. A buff that ran out meanwhile is set to
        // zero and removed by the next counted tick.
        _currentBaffs.Set(baff, std::min(wall, left));
    }
}

// ---- saving
// -----------------------------------------------------------------------------------------------------

std::optional<SerializedBaffsData> BaffsContainer::Serialize() const {
    SerializedBaffsData data;
    // The stored roll values are written back when no roll manager is attached, so saving without
    // one does not lose them. With a manager, its current values replace them.
    data.CurrentRerollCount = _rerollCount;
    data.Stamps = _rerollStamps;
    if (_rolls) {
        auto rolls = _rolls->Serialize();
        data.CurrentRerollCount = rolls.RollCount;
        data.Stamps = std::move(rolls.Stamps);
    }
    data.Baffs = Snapshot();
    return data;
}

void BaffsContainer::Deserialize(const SerializedBaffsData* data) {
    const SerializedBaffsData empty;
    // A missing save is read as an empty one. The address of this local also tells the end of the
    // method that there was no save.
    if (!data) data = &empty;
    for (const SerializedBaff& record : data->Baffs) {
        auto baff = _baffsHandler->GetBaffByType(static_cast<BaffType>(record.BaffType));
        // A saved number for which the handler has no buff is skipped, and the rest of the list is
        // still restored.
        if (!baff) continue;
        // A clock set back since the save gives no extra time: nothing can have more left than it could get.
        const TimeSpan left = std::min(TimeUntil(record.ExpireDate), LongestPossible(*baff));
        // A kind already running (a list naming it twice, or the part read twice) keeps the longer time:
        // restoring never adds one entry's time to another's.
        if (auto running = GetExistingBaffByType(baff->GetBaffType())) {
            // With 10 minutes running and 25 restored the buff gets 25, never 35. A shorter record
            // changes nothing.
            if (left > GetTimeLeftForBaff(*running)) _currentBaffs.Set(running, left);
            continue;
        }
        // An expired record arrives with zero or negative time and takes the removal path, which
        // finds nothing, as this object was never added.
        UpdateBaffData(std::move(baff), left);
    }
    // Kept even without a roll manager, so that Serialize can write the same values out again.
    _rerollCount = data->CurrentRerollCount;
    _rerollStamps = data->Stamps;
    if (_rolls) {
        // A new player's empty part holds no rolls: the first start gives its own try.
        const SerializedRolls rolls{_rerollCount, _rerollStamps};
        _rolls->Deserialize(data == &empty ? nullptr : &rolls);
    }
}

}  // namespace veloria
