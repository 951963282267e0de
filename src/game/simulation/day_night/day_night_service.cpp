/*
 * Runs the phase clock: BeginCount fixes an end time and starts Tick, which rewrites the counter
 * from that end frame by frame, and at zero HandleStateEnd picks the next phase. Loading a save
 * goes through HandleStateEnd too, so time spent away is judged by the same rules. The end time is
 * the reference and the counter is derived from it, though a day cut off by lost focus resumes
 * from the counter.
 */
#include "game/simulation/day_night/day_night_service.h"

#include "engine/core/process_state.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/i_runtime_manager.h"
#include "game/startup/player/player_data.h"

#include <cmath>
#include <limits>

namespace veloria {

namespace {

constexpr double kMillisecondsPerMinute = 60'000;

/// The phase every part of the game sees, kept for code without the service.
struct DayNow {
    // Code that asks before any service has set a phase is told it is day.
    bool isDay = true;
};

// Rounds to the nearest whole millisecond, so 0.5 minutes gives 30000.
std::int64_t Minutes(double minutes) { return std::llround(minutes * kMillisecondsPerMinute); }

}  // namespace

bool IDayNightService::IsDayNow() { return engine::Global<DayNow>::Get().isDay; }

void IDayNightService::SetDayNow(bool isDay) { engine::Global<DayNow>::Get().isDay = isDay; }

DayNightService::DayNightService(Services services) : _services(std::move(services)) {
    // Filled in here so that TryPurchaseDay can call it without checking for an empty function.
    if (!_services.spendGems) {
        _services.spendGems = [](std::int64_t cost) {
            return PlayerData::TryPurchaseByHard(cost, "DayNightService", {}, false, false);
        };
    }
}

DayNightService::~DayNightService() { Dispose(); }

void DayNightService::Inject(IFormulasService& formulas, IRuntimeManager& runtime) {
    _services.formulas = &formulas;
    _services.runtime = &runtime;
}

void DayNightService::Initialize() {
    EventsHolder<OnLoadingFinished>::Subscribe(
        *this, [this](const OnLoadingFinished&) { _isSceneFullyLoaded = true; });
    _isDay.Subscribe(*this, [](const bool& isDay) {
        SetDayNow(isDay);
        OnAnalyticsEvent::Push("day_change", {{"result", std::string(isDay ? "day" : "night")}});
    });
    if (_services.focus) {
        _services.focus->Subscribe(*this, [this](bool focused) {
            // The remembered focus starts empty, so the first report passes whatever it says;
            // repeats of the same value are dropped.
            if (_lastFocus == focused) return;
            _lastFocus = focused;
            OnApplicationFocus(focused);
        });
    }
    _isDay.Set(true);
}

void DayNightService::Dispose() {
    GetLifetime().End();
    CancelTask();
    // The phase is shared by the whole process and outlives this object, so it goes back to day
    // here rather than staying at night.
    SetDayNow(true);
}

void DayNightService::SetDurations(float dayMinutes, float nightMinutes) {
    // Lengths that are not positive are ignored, so the phase BeginCount switches to has time to
    // run. A running phase keeps its end, but the overdue check in Tick uses the new night length
    // at once.
    if (dayMinutes > 0) _dayMinutes = dayMinutes;
    if (nightMinutes > 0) _nightMinutes = nightMinutes;
}

void DayNightService::SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) {
    // Kept by address and read on every Tick, so the property must outlive the countdown.
    _available = &available;
    available.Subscribe(*this, [this](const bool& on) {
        if (on) BeginFullDay();
    });
}

int DayNightService::LeftStateTimeInSeconds() const {
    const auto seconds = static_cast<float>(std::chrono::duration<double>(_counter.Value()).count());
    // The current rounding mode rounds half to even.
    const float rounded = std::nearbyint(seconds);
    // Written as a negated comparison so that NaN also lands here instead of reaching the cast.
    if (!(rounded > static_cast<float>(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    // As a float the largest int rounds up to 2147483648, which an int cannot hold, so equality
    // has to be caught as well.
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

std::int64_t DayNightService::GetSpeedupHardCost() const {
    return _services.formulas->GetNightSpeedHardCost(static_cast<float>(LeftStateTimeInSeconds()));
}

bool DayNightService::TryPurchaseDay() {
    if (_isDay.Value()) return false;
    // The price is worked out from the time still left, so it must be paid before BeginFullDay
    // resets the counter.
    if (!_services.spendGems(GetSpeedupHardCost())) return false;
    BeginFullDay();
    return true;
}

bool DayNightService::TryForceStartDay() {
    if (_isDay.Value()) return false;
    BeginFullDay();
    return true;
}

// Moves the end by seconds turned into milliseconds; the counter follows on the next frame of Tick
// that updates it.
void DayNightService::TrySpeedUpByAds() { _stateEndTime -= GetSpeedupTimeByAdv() * 1000; }

void DayNightService::CancelTask() {
    // Cancelling ends the running Tick; the reset gives the next one a token that is not already
    // cancelled.
    _counterCts.Cancel();
    _counterCts.Reset();
}

void DayNightService::SetCounter(std::int64_t milliseconds) {
    _counter.Set(std::chrono::duration_cast<TimeSpan>(std::chrono::milliseconds(milliseconds)));
}

void DayNightService::BeginCount(bool isDay, double minutes) {
    // Returns without cancelling: a Tick still running sees the same condition on its next frame
    // and ends itself.
    if (!IsFeatureAvailable()) {
        _isDay.Set(true);
        return;
    }
    CancelTask();
    // No time left means the other phase at full length: BeginCount(true, 0) starts an 8-minute
    // night with the default lengths.
    if (minutes <= 0) {
        isDay = !isDay;
        minutes = LengthOf(isDay);
    }
    _isDay.Set(isDay);
    if (!isDay && _services.stopServiceSounds) _services.stopServiceSounds();
    const std::int64_t now = Now();
    _stateEndTime = now + Minutes(minutes);
    SetCounter(_stateEndTime - now);
    // Asked for once the phase, end and counter are all set, because Serialize reads the three of
    // them.
    OnNeedsToSave::Invoke();
    _services.scheduler.Start(*this, Tick(_counterCts.Token()));
}

engine::Task<> DayNightService::Tick(engine::CancellationToken token) {
    while (_counter.Value() > TimeSpan::zero()) {
        if (co_await engine::NextFrame(token).WithStatus() == engine::WaitStatus::Cancelled) co_return;
        if (!IsFeatureAvailable()) {
            _isDay.Set(true);
            co_return;
        }
        const bool paused = _services.runtime->IsPausedGame();
        // While paused or loading the counter stands still but the end does not move, so the first
        // update afterwards takes off all the time that passed.
        if (!paused && _isSceneFullyLoaded) SetCounter(_stateEndTime - Now());
        if (_isDay.Value() && Now() >= _stateEndTime + Minutes(_nightMinutes)) {
            BeginFullDay();  // the day and the whole night after it are over
            co_return;
        }
    }
    HandleStateEnd(_isDay.Value(), _stateEndTime, 0);
}

// Chooses what follows from the end time and the day seconds a save had left. For a day that ended
// 3 minutes ago, 150 seconds left resume it with 2 minutes, while 0 starts a full night.
void DayNightService::HandleStateEnd(bool isDay, std::int64_t end, std::int64_t secondsLeft) {
    const std::int64_t now = Now();
    const double other = LengthOf(!isDay);
    const double remaining = static_cast<double>(end - now) / kMillisecondsPerMinute;
    // Integer division drops the odd seconds, so 150 becomes 2 minutes.
    const auto wholeMinutes = static_cast<double>(secondsLeft / 60);
    if (secondsLeft >= 1 && now >= end + Minutes(other)) {
        BeginFullDay();
    } else if (remaining > 0) {
        // A day goes on with what was saved, a night with what the clock still leaves it.
        BeginCount(isDay, isDay ? wholeMinutes : remaining);
    } else if (!isDay) {
        BeginFullDay();
    } else if (-remaining <= other) {
        // A day that ran out while away: what it had left, or the night that followed it.
        BeginCount(true, secondsLeft >= 1 ? wholeMinutes : 0);
    } else {
        BeginFullDay();
    }
}

void DayNightService::OnApplicationFocus(bool focused) {
    if (_services.saveReady && !_services.saveReady->Value()) return;
    if (!focused) {
        // The counter keeps its last value from here on, and that is what a day resumes with.
        CancelTask();
        return;
    }
    if (!IsFeatureAvailable()) return;
    if (_isDay.Value() && Now() >= _stateEndTime + Minutes(_nightMinutes)) {
        BeginFullDay();
    } else if (_isDay.Value()) {
        BeginCount(true, std::chrono::duration<double, std::ratio<60>>(_counter.Value()).count());
    } else {
        // A night that ended in the background gives zero or less, which BeginCount turns into a
        // full day.
        BeginCount(false, static_cast<double>(_stateEndTime - Now()) / kMillisecondsPerMinute);
    }
}

SerializedDayNight DayNightService::Serialize() const {
    SerializedDayNight record;
    record.Stamp = Now();
    record.NightExpiresAt = _isDay.Value() ? kNoNightExpiry : _stateEndTime;
    record.IsDay = _isDay.Value();
    const double seconds = std::chrono::duration<double>(_counter.Value()).count();
    // Truncated, so 89.9 seconds are saved as 89, and clamped because casting a value out of range
    // is undefined.
    record.DaySecondsLeft = static_cast<std::int32_t>(
        std::clamp(std::trunc(seconds), static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    record.CurrentDayTimeExpiresAt = _stateEndTime;
    return record;
}

void DayNightService::Deserialize(const SerializedDayNight& record) {
    // Serialize stamps a record with the clock, so a zero stamp is taken as nothing saved.
    if (record.Stamp == 0) {
        BeginFullDay();
        return;
    }
    HandleStateEnd(record.IsDay, record.CurrentDayTimeExpiresAt, record.DaySecondsLeft);
}

}  // namespace veloria
