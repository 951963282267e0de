#pragma once

#include <cstdint>
#include <optional>

namespace engine {
class Clock;
}

namespace veloria {

/// The game's clock: the device's UTC time plus an offset fixed once per process at the end of the first
/// start-up, so that timers stored as unix stamps keep running while a slow start-up sat in the background.
/// All times are unix milliseconds.
class GameClock {
public:
    /// The device clock underneath (the playtest driver's virtual one in tests); must outlive its use.
    static void Use(const engine::Clock& clock);
    [[nodiscard]] static const engine::Clock& DeviceClock();
    [[nodiscard]] static std::int64_t DeviceNow();
    [[nodiscard]] static std::int64_t DateTimeNow();
    [[nodiscard]] static std::int64_t TimeDifference();
    /// The time step's record of the first successful start-up of the process; none before it.
    [[nodiscard]] static std::optional<std::int64_t> TimeAtBegin();
    static void SetTimeAtBegin(std::optional<std::int64_t> unixMilliseconds);
    /// The loaded save's creation time, set at the end of every successful start-up.
    [[nodiscard]] static std::int64_t CreatedAtTime();
    static void SetCreatedAtTime(std::int64_t unixMilliseconds);

    /// The end of a successful start-up: the first one of the process fixes `TimeAtBegin` and the offset,
    /// which stays zero unless more than five minutes passed since `timeStep`.
    static void OnChainEnded(std::int64_t timeStep, std::int64_t savedCreatedAt);
};

}  // namespace veloria
