/*
 * Runs one countdown at a time and announces a random event when it ends. Initialize, a change of
 * day or availability, and the end of an earlier event lead to BeginCount, which starts the
 * Countdown task; that task waits for the level, counts frames and calls Drop. The _counting flag
 * keeps a second countdown from starting, and _cts ends the running one. Inject has to come before
 * Initialize, which asks for the time of day.
 */
#include "game/boosts/events/random_events_service.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tasks/scheduler.h"
#include "game/boosts/events/random_event_data.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/services/remote_config/remote_config.h"
#include "game/startup/persistence/i_runtime_manager.h"

namespace veloria {

namespace {

/// A remote number when it is above 0, else the default.
double PositiveRemote(std::string_view key, double fallback) {
    // A missing, zero or negative number gives the default, so a remote delay of 0 does not mean
    // an instant drop but the default minutes.
    const auto value = RemoteConfig::TryGetValue(key);
    return value && value->number > 0 ? value->number : fallback;
}

}  // namespace

RandomEventsService::RandomEventsService(const RandomEventsHandler& events, engine::Scheduler& scheduler,
                                         const engine::Time& time, engine::Random& random,
                                         std::function<std::int32_t()> level)
    : _eventsHandler(events), _scheduler(scheduler), _time(time), _random(random), _level(std::move(level)) {
    _minLevelRequire =
        static_cast<std::int32_t>(PositiveRemote("LevelToStartRandomEvents", kDefaultMinLevel));
    _minTimerMinutes = static_cast<float>(PositiveRemote("MinRandomEventsDelay", kDefaultMinMinutes));
    _maxTimerMinutes = static_cast<float>(PositiveRemote("MaxRandomEventsDelay", kDefaultMaxMinutes));
}

RandomEventsService::~RandomEventsService() { Dispose(); }

void RandomEventsService::Inject(IDayNightService& dayNight, ISalonContainer& salon,
                                 engine::Lazy<IRuntimeManager> runtime) {
    _dayNightService = &dayNight;
    _salon = &salon;
    _runtime = runtime;
}

const engine::ReadOnlyProperty<bool>& RandomEventsService::IsAvailable() const {
    return _isAvailable ? *_isAvailable : _unavailable;
}

bool RandomEventsService::IsDay() const { return _dayNightService->IsDay().Value(); }

void RandomEventsService::SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) {
    _isAvailable = &available;
    available.Subscribe(_listeners, [this](const bool&) { OnStateChanged(); });
}

void RandomEventsService::Initialize() {
    _dayNightService->IsDay().Subscribe(_listeners, [this](const bool&) { OnStateChanged(); });
    EventsHolder<OnRandomEventHappened>::Subscribe(
        _listeners, std::function<void(const OnRandomEventHappened&)>(
                        [this](const OnRandomEventHappened&) { BeginCount(); }));
    BeginCount();
}

// Nightfall or a switched-off feature throws the time left away; the next countdown draws a fresh
// one instead of resuming.
void RandomEventsService::OnStateChanged() {
    if (IsDay() && Available())
        BeginCount();
    else
        Cancel();
}

void RandomEventsService::BeginCount() {
    // Night drops nothing into a closed salon: the next day's start begins a new countdown.
    if (_disposed || _counting || !IsDay()) return;
    // Raised before the task starts, so a countdown that ends early can still clear it. The reset
    // gives a fresh token, since Cancel leaves the source cancelled.
    _counting = true;
    _cts.Reset();
    _scheduler.Start(GetLifetime(), Countdown(_cts.Token()));
}

void RandomEventsService::Cancel() {
    _cts.Cancel();
    _counting = false;
}

engine::Task<> RandomEventsService::Countdown(engine::CancellationToken token) {
    // The level must be above the minimum, not equal to it: with the default of 2 the wait ends at
    // level 3.
    co_await engine::WaitUntil([this] { return _level() > _minLevelRequire; }, token);
    if (!Available()) {
        // Cleared on leaving early, or BeginCount would refuse to start again once the feature is
        // available.
        _counting = false;
        co_return;
    }
    // The delays are in minutes and the timer in seconds: a draw of 2.5 gives 150.
    _currentTimer = static_cast<float>(
        _random.Range(static_cast<double>(_minTimerMinutes), static_cast<double>(_maxTimerMinutes)) * 60);
    while (_currentTimer > 0) {
        // In a pause the frames go by without being taken off, so the count stands still but still
        // notices cancellation and the feature going off.
        if (!_runtime->IsPausedGame()) _currentTimer -= static_cast<float>(_time.Delta());
        co_await engine::NextFrame(token);
        if (!Available()) {
            _counting = false;
            co_return;
        }
    }
    // Lowered before the drop, because a listener may answer the event at once with BeginCount,
    // which does nothing while the flag is up.
    _counting = false;
    Drop();
}

void RandomEventsService::ForceGetEvent() { Drop(); }

void RandomEventsService::Drop() {
    const RandomEventData* event = _eventsHandler.GetRandomEvent(_level(), _salon, _random);
    if (event) engine::log::Info("Random event {} dropped", event->TechName);
    // Sent even when no event fits, with a null pointer, so listeners have to check it.
    EventsHolder<OnRandomEventDropped>::Invoke({event});
}

void RandomEventsService::Dispose() {
    if (_disposed) return;
    // Set first, so that nothing set off by the cancelling or by a last listener call can begin a
    // new countdown. The destructor's repeated call returns at the check above.
    _disposed = true;
    Cancel();
    _listeners.End();
}

}  // namespace veloria
