#include "game/boosts/events/events_roll_manager.h"

#include "engine/tasks/scheduler.h"
#include "game/framework/helpers/saturating.h"
#include "game/framework/services/remote_config/remote_config.h"
#include "game/startup/driver/game_clock.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace veloria {

namespace {

constexpr auto kTick = std::chrono::seconds(1);
constexpr std::int64_t kTicksPerMillisecond = 10'000;

std::int64_t ToMilliseconds(TimeSpan span) { return span.count() / kTicksPerMillisecond; }

std::int32_t Plus(std::int32_t count, std::int32_t more) {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(std::numeric_limits<std::int32_t>::max(), std::int64_t{count} + more));
}

}  // namespace

EventsRollManager::EventsRollManager(engine::Scheduler& scheduler, engine::Random& random,
                                     std::function<std::int32_t()> level)
    : _scheduler(scheduler), _random(random), _level(std::move(level)) {}

EventsRollManager::~EventsRollManager() { Dispose(); }

TimeSpan EventsRollManager::FullDelay() const {
    return std::chrono::duration_cast<TimeSpan>(
        std::chrono::duration<double, std::ratio<60>>(_delayBetweenRerolls));
}

bool EventsRollManager::InitializeSystem() {
    if (const auto value = RemoteConfig::TryGetValue("DelayBetweenRandomEventsReroll");
        value && value->number > 0)
        _delayBetweenRerolls = value->number;
    // Start-up runs this more than once, the last time after the save was read: the saved and bought tries
    // must survive it.
    if (_initialized) return true;
    _initialized = true;
    _rerollTryCount.Set(1);
    return true;
}

void EventsRollManager::Dispose() { _tickCTS.Cancel(); }

std::optional<RolledResult> EventsRollManager::Roll(const RandomEventData& event) {
    return event.RollTheDice(_level(), _random);
}

std::optional<RolledResult> EventsRollManager::OnReroll() {
    if (_rerollTryCount.Value() <= 0 || !_currentData) return std::nullopt;
    auto result = _currentData->RollTheDice(_level(), _random);
    _rerollTryCount.Set(_rerollTryCount.Value() - 1);
    if (_currentRerollCounter.Value() <= TimeSpan::zero()) _currentRerollCounter.Set(FullDelay());
    RestartTick();
    OnNeedsToSave.Raise();
    return result;
}

void EventsRollManager::AddRoll() {
    _rerollTryCount.Set(Plus(_rerollTryCount.Value(), kMaxRerollTryCount));
    OnNeedsToSave.Raise();
}

void EventsRollManager::OnRollOut() {
    _currentRerollCounter.Set(FullDelay());
    RestartTick();
}

void EventsRollManager::RestartTick() {
    _tickCTS.Cancel();
    _tickCTS.Reset();
    if (_rerollTryCount.Value() >= kMaxRerollTryCount) return;
    _scheduler.Start(GetLifetime(), Tick(_tickCTS.Token()));
}

engine::Task<> EventsRollManager::Tick(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await engine::Delay(kTick, token);
        _currentRerollCounter.Set(_currentRerollCounter.Value() -
                                  std::chrono::duration_cast<TimeSpan>(kTick));
        if (_currentRerollCounter.Value() > TimeSpan::zero()) continue;
        // Bought tries above the cap stay: the refill only fills up to it.
        if (_rerollTryCount.Value() < kMaxRerollTryCount) _rerollTryCount.Set(_rerollTryCount.Value() + 1);
        if (_rerollTryCount.Value() >= kMaxRerollTryCount) {
            _currentRerollCounter.Set(TimeSpan::zero());
            OnNeedsToSave.Raise();
            co_return;
        }
        _currentRerollCounter.Set(FullDelay());
        OnNeedsToSave.Raise();
    }
}

SerializedRolls EventsRollManager::Serialize() const {
    SerializedRolls rolls;
    rolls.RollCount = _rerollTryCount.Value();
    // Missing tries come back only while a refill runs; before the first reroll none does, and a stamp of
    // "now" would hand out a try at every restart.
    const std::int32_t missing = _currentRerollCounter.Value() > TimeSpan::zero()
                                     ? std::max(0, kMaxRerollTryCount - rolls.RollCount)
                                     : 0;
    std::int64_t stamp =
        SafeAddition(GameClock::DateTimeNow(), ToMilliseconds(_currentRerollCounter.Value()));
    for (std::int32_t i = 0; i < missing; ++i) {
        rolls.Stamps.push_back(stamp);
        stamp = SafeAddition(stamp, ToMilliseconds(FullDelay()));
    }
    return rolls;
}

void EventsRollManager::Deserialize(const SerializedRolls* rolls) {
    if (!rolls) return;
    _initialized = true;
    std::int32_t count = std::max(0, rolls->RollCount);
    const std::int64_t begin = GameClock::TimeAtBegin().value_or(GameClock::DateTimeNow());
    TimeSpan counter = TimeSpan::zero();
    for (const std::int64_t stamp : rolls->Stamps) {
        if (stamp >= begin) {
            // A clock set back since the save gives no more than one full wait.
            const auto left =
                std::chrono::duration_cast<TimeSpan>(std::chrono::milliseconds(SafeAddition(stamp, -begin)));
            counter = std::min(left, FullDelay());
            break;
        }
        count = Plus(count, 1);
    }
    _rerollTryCount.Set(count);
    _currentRerollCounter.Set(counter);
    // The counter stays as read: a tick on a counter of zero would refill at once.
    if (counter > TimeSpan::zero()) {
        RestartTick();
    } else {
        _tickCTS.Cancel();
    }
}

}  // namespace veloria
