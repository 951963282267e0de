#pragma once

#include <cstdint>
#include <string>

namespace veloria {

/// The threshold from which counters, prices and rewards are shown short ("1.5K").
inline constexpr int kShortNumberThreshold = 1000;

// Short number texts: a value scaled by powers of 1000 with a unit suffix ("", K, M, B, T, then aa to az and
// ba to bz), at most two decimals below 10, one below 100, none above. The unit is chosen before rounding, so
// 999,999 shows as 1000K.

/// Below `threshold` the plain digits (999, -5); from there on the short form (1K, 12.3K, 9.22ab).
[[nodiscard]] std::string GetShortNumber(std::int64_t value, int threshold = kShortNumberThreshold);
/// The same; with `overwriteValue` the variable receives the scaled number, truncated (12,345 leaves 12).
[[nodiscard]] std::string GetShortNumber(int& value, int threshold, bool overwriteValue);
/// A float always goes through the pattern (0.5 shows as 0.5, 999.5 as 1000): there is no threshold test.
[[nodiscard]] std::string GetShortNumber(float value, int threshold = kShortNumberThreshold);
/// The same; with `overwriteValue` the variable receives the scaled number.
[[nodiscard]] std::string GetShortNumber(float& value, int threshold, bool overwriteValue);

/// `scaled` with the suffix of `unitIndex` (clamped to the table).
[[nodiscard]] std::string FormatShortValue(double scaled, int unitIndex);

/// The suffix of 1000 to the power `unitIndex`; empty outside the table.
[[nodiscard]] const char* ShortNumberSuffix(int unitIndex);

/// A price raised to a whole step of its short unit, so that its short text is exact: below a million it is
/// kept, in the millions it rises to the next whole thousand, in the billions to the next whole million. The
/// variable receives the result; a price that would pass the 64-bit maximum becomes that maximum.
std::int64_t Short(std::int64_t& value, int threshold = kShortNumberThreshold);

}  // namespace veloria
