#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace veloria {

/// A span of time in ticks of 100 ns, the unit in which stored dates are counted. Exact for every whole
/// number of milliseconds, so stored stamps round-trip.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace veloria
