#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using Seconds = std::chrono::duration<double>;
using Milliseconds = std::chrono::milliseconds;

/// The frame clock. The application advances it once a frame (the playtest driver with a virtual clock), and
/// everything that waits or animates reads it from here, never from the system.
class Time {
public:
    /// Starts a frame that lasted `realDelta`; scaled time advances by realDelta * TimeScale().
    void Advance(Seconds realDelta);

    [[nodiscard]] double Now() const { return _scaled; }           ///< scaled seconds since start
    [[nodiscard]] double RealNow() const { return _unscaled; }     ///< unscaled seconds since start
    [[nodiscard]] double Delta() const { return _delta; }          ///< scaled seconds of this frame
    [[nodiscard]] double RealDelta() const { return _realDelta; }  ///< unscaled seconds of this frame
    [[nodiscard]] std::uint64_t Frame() const { return _frame; }

    [[nodiscard]] double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale) { _timeScale = scale < 0 ? 0 : scale; }

private:
    double _scaled = 0;
    double _unscaled = 0;
    double _delta = 0;
    double _realDelta = 0;
    double _timeScale = 1;
    std::uint64_t _frame = 0;
};

}  // namespace engine
