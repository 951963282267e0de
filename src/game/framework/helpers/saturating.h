#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace veloria {

// The game's one set of rounding and narrowing rules. Amounts round to the nearest whole number with halves
// to the even neighbour; every narrowing and every float-to-integer conversion saturates instead of wrapping,
// and not-a-number becomes 0.

/// The nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
[[nodiscard]] inline double RoundHalfToEven(double value) {
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double difference = value - floor;
    if (difference < 0.5) return floor;
    if (difference > 0.5) return floor + 1;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

/// `value` as an `Int`, clamped to its range; the fraction is dropped (toward zero).
template <std::integral Int>
[[nodiscard]] Int SaturatingCast(double value) {
    if (std::isnan(value)) return 0;
    // Compare against the limits as doubles: the largest 64-bit value rounds up to 2^63, which is already out
    // of range, so `>=` is the right test at the top.
    constexpr double top = static_cast<double>(std::numeric_limits<Int>::max());
    constexpr double bottom = static_cast<double>(std::numeric_limits<Int>::min());
    if (value >= top) return std::numeric_limits<Int>::max();
    if (value <= bottom) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

/// A wider integer as a narrower one, clamped to its range.
template <std::integral To, std::integral From>
[[nodiscard]] constexpr To SaturatingCast(From value) {
    if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    if (std::cmp_less(value, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    return static_cast<To>(value);
}

/// The nearest `Int` to `value`, halves to even, clamped to the range.
template <std::integral Int>
[[nodiscard]] Int RoundToInt(double value) {
    return SaturatingCast<Int>(RoundHalfToEven(value));
}

/// The sum of a currency and a change to it, clamped to the 64-bit range. With `disableSubtraction` a
/// negative increment counts as 0.
[[nodiscard]] constexpr std::int64_t SafeAddition(std::int64_t current, std::int64_t increment,
                                                  bool disableSubtraction = false) {
    if (increment < 0 && disableSubtraction) increment = 0;
    std::int64_t sum = 0;
    if (__builtin_add_overflow(current, increment, &sum)) {
        return increment > 0 ? std::numeric_limits<std::int64_t>::max()
                             : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

/// True when a and b differ by less than `precision`.
[[nodiscard]] inline bool EqualsTo(float a, float b, float precision) { return std::fabs(a - b) < precision; }

}  // namespace veloria
