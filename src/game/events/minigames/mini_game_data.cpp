/*
 * Drives a mini game's cycle from absolute end times on the game clock. SetState stores when a
 * state ends, and the per-frame UpdateTimeCounter turns that into the time left and picks the next
 * state once it reaches zero.
 */
#include "game/events/minigames/mini_game_data.h"

#include "game/startup/driver/game_clock.h"

#include <cmath>

namespace veloria {

namespace {

std::int64_t Milliseconds(float seconds) { return static_cast<std::int64_t>(std::llround(seconds * 1000.0)); }

}  // namespace

MiniGameData::MiniGameData(MiniGameType type, const engine::ReadOnlyProperty<bool>& isPaused)
    : _type(type), _isPaused(isPaused) {}

// Rounds to the nearest whole second, so 59.6 seconds left reads 60.
std::int32_t MiniGameData::LeftStateTimeInSeconds() const {
    const auto seconds = static_cast<float>(std::chrono::duration<double>(_counter.Value()).count());
    return static_cast<std::int32_t>(std::nearbyint(seconds));
}

void MiniGameData::SetState(MiniGameState state, float seconds) {
    // The end time is stored before the state is published, so a listener that reacts to the new
    // state already works with its end.
    _stateEndTime = seconds > 0 ? GameClock::DateTimeNow() + Milliseconds(seconds) : 0;
    _state.Set(state);
}

void MiniGameData::HandleFeatureAvailability(bool available) {
    if (!available) {
        SetState(MiniGameState::NotAvailable, 0);
        return;
    }
    if (kStartAvailabilityDelay > 0)
        SetState(MiniGameState::Delayed, kStartAvailabilityDelay);
    else
        SetState(MiniGameState::Available, 0);
}

void MiniGameData::RunDelayTimer() {
    SetState(MiniGameState::Delayed, kAvailabilityDelay);
    // The rest is measured from the opening of the offer: opened at 0 and closed at 60, it ends at
    // 210 and not at 270.
    if (_nextAvailabilityTime > GameClock::DateTimeNow()) _stateEndTime = _nextAvailabilityTime;
}

void MiniGameData::UpdateTimeCounter() {
    if (_stateEndTime == 0) return;
    const std::int64_t now = GameClock::DateTimeNow();
    _counter.Set(std::chrono::duration_cast<TimeSpan>(std::chrono::milliseconds(_stateEndTime - now)));
    if (_counter.Value() > TimeSpan::zero()) return;
    switch (_state.Value()) {
        case MiniGameState::Available:
            RunDelayTimer();
            break;
        case MiniGameState::Delayed:
            // The state and its end time stay as they are, so every later frame asks again and the
            // offer opens on the first one without a pause.
            if (_isPaused.Value()) break;
            SetState(MiniGameState::Available, kAvailabilityDuration);
            _nextAvailabilityTime = now + Milliseconds(kAvailabilityDelay);
            break;
        default:
            break;
    }
}

std::optional<SerializedMiniGameRuns> MiniGameData::Serialize() const {
    if (_runCount <= 0) return std::nullopt;
    return SerializedMiniGameRuns{static_cast<std::int32_t>(_type), _runCount};
}

}  // namespace veloria
