#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

/// Wall-clock time as the game sees it: UTC milliseconds since 1970 and the local time zone's offset. The
/// playtest driver replaces it with a virtual clock, so timers that survive restarts can be tested.
class Clock {
public:
    /// The system clock.
    Clock();
    /// A clock that returns `now()`.
    explicit Clock(std::function<std::int64_t()> now, std::int64_t utcOffsetMilliseconds = 0);

    [[nodiscard]] std::int64_t UtcMilliseconds() const { return _now(); }
    [[nodiscard]] std::int64_t UtcSeconds() const { return UtcMilliseconds() / 1000; }
    /// Offset of local time from UTC, in milliseconds.
    [[nodiscard]] std::int64_t UtcOffsetMilliseconds() const { return _offset; }
    /// The UTC stamp of the last local midnight.
    [[nodiscard]] std::int64_t LocalMidnightUtcMilliseconds() const;

private:
    std::function<std::int64_t()> _now;
    std::int64_t _offset = 0;
};

}  // namespace engine
