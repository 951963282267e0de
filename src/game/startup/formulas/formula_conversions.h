#pragma once

#include "game/framework/helpers/saturating.h"

#include <cmath>
#include <cstdint>

namespace veloria::formula_conversions {

// How formula results become the numbers their callers need. Every narrowing saturates at the type's limits,
// so an overgrown economy stops at the largest price instead of wrapping negative, and halves round to even.

/// L: from the 32-bit float result, rounded.
inline std::int64_t ToLong(float value) { return RoundToInt<std::int64_t>(value); }

/// I and R: the float result rounded to 32 bits.
inline std::int32_t ToInt(float value) { return RoundToInt<std::int32_t>(value); }

/// X: the exact double result truncated toward zero.
inline std::int64_t ToExactLong(double value) { return SaturatingCast<std::int64_t>(value); }

/// The float result truncated toward zero to 32 bits.
inline std::int32_t ToTruncatedInt(float value) {
    return SaturatingCast<std::int32_t>(static_cast<double>(value));
}

}  // namespace veloria::formula_conversions
