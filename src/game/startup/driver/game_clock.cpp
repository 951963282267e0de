/*
 * Keeps the process-wide time state and derives game time from the device clock plus a stored
 * difference. `Use` selects the clock, and `OnChainEnded` then fixes the difference once; until
 * that happens it is zero and both times agree.
 */
#include "game/startup/driver/game_clock.h"

#include "engine/core/clock.h"
#include "engine/core/process_state.h"

#include <algorithm>

namespace veloria {

namespace {

constexpr std::int64_t kOffsetThreshold = 5LL * 60 * 1000;

struct ClockState {
    const engine::Clock* clock = nullptr;
    std::int64_t difference = 0;
    std::optional<std::int64_t> timeAtBegin;
    std::int64_t createdAt = 0;
};

ClockState& State() { return engine::Global<ClockState>::Get(); }

}  // namespace

// Only the address is kept, and a later call replaces it for every reader.
void GameClock::Use(const engine::Clock& clock) { State().clock = &clock; }

const engine::Clock& GameClock::DeviceClock() {
    static const engine::Clock system;
    const engine::Clock* clock = State().clock;
    // Before `Use` has been called, readers get the built-in clock.
    return clock ? *clock : system;
}

std::int64_t GameClock::DeviceNow() { return DeviceClock().UtcMilliseconds(); }

std::int64_t GameClock::DateTimeNow() { return DeviceNow() + State().difference; }
std::int64_t GameClock::TimeDifference() { return State().difference; }
std::optional<std::int64_t> GameClock::TimeAtBegin() { return State().timeAtBegin; }
void GameClock::SetTimeAtBegin(std::optional<std::int64_t> unixMilliseconds) {
    State().timeAtBegin = unixMilliseconds;
}
std::int64_t GameClock::CreatedAtTime() { return State().createdAt; }
void GameClock::SetCreatedAtTime(std::int64_t unixMilliseconds) { State().createdAt = unixMilliseconds; }

void GameClock::OnChainEnded(std::int64_t timeStep, std::int64_t savedCreatedAt) {
    auto& state = State();
    // A save stamped later than now (edited, or written before the clock was set back) counts as written now.
    state.createdAt = savedCreatedAt > 0 ? std::min(savedCreatedAt, DeviceNow()) : DeviceNow();
    // Later start-ups refresh only the creation time above. Clearing the value through
    // `SetTimeAtBegin` lets the next one fix the difference anew.
    if (state.timeAtBegin) return;
    state.timeAtBegin = timeStep;
    const std::int64_t span = DeviceNow() - timeStep;
    // A span of 6 minutes is 360000 ms, above the threshold of 300000, and is kept whole; 4
    // minutes, or a negative span, gives 0.
    state.difference = span > kOffsetThreshold ? span : 0;
}

}  // namespace veloria
