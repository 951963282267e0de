#pragma once

#include <string>

namespace veloria {

/// `value` with at most `maxDecimals` decimals and no trailing zeros, a point as separator and no grouping,
/// whatever the C locale. The value is first taken to 15 significant digits, and a 5 in the first dropped
/// place rounds away from zero: 1.005 shows as 1.01, where printf would show 1.00. Not-a-number shows as 0.
[[nodiscard]] std::string FormatDecimal(double value, int maxDecimals);

/// `value` with exactly `decimals` decimals (correctly rounded), a point as separator.
[[nodiscard]] std::string FormatFixed(double value, int decimals);

}  // namespace veloria
