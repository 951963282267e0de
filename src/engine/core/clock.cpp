/*
 * Supplies the current time from the system or from a given function, and derives local midnight
 * from it. The zone offset is fixed at construction, while the time is asked for anew on each
 * call.
 */
#include "engine/core/clock.h"

#include <ctime>

namespace engine {

namespace {

std::int64_t SystemNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

}  // namespace

Clock::Clock() : _now(SystemNow), _offset(SystemOffset()) {}

Clock::Clock(std::function<std::int64_t()> now, std::int64_t offset)
    : _now(std::move(now)), _offset(offset) {}

std::int64_t Clock::LocalMidnightUtcMilliseconds() const {
    constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;
    const std::int64_t local = UtcMilliseconds() + _offset;
    // The double remainder keeps the time of day positive for stamps before 1970. At 23:30 UTC
    // (84600000) and offset 3600000, local is 88200000, 1800000 past midnight; the result is
    // 86400000 - 3600000 = 82800000, or 23:00 UTC.
    const std::int64_t midnight = local - ((local % kDay) + kDay) % kDay;
    return midnight - _offset;
}

}  // namespace engine
