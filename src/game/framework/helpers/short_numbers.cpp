/*
 * Shortens numbers by dividing by 1000 until they drop below it or the suffixes run out, then
 * writes what is left with its suffix. The integer and float forms share that path and differ in
 * the threshold test and in what they write back. Short produces no text: it raises the integer
 * itself to a multiple of the unit below its own.
 */
#include "game/framework/helpers/short_numbers.h"

#include "game/framework/helpers/decimal_text.h"
#include "game/framework/helpers/saturating.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace veloria {
namespace {

// The position is the power of 1000, so the order must hold: K at 1 is 10^3, aa at 5 is 10^15 and
// bz at 56 is 10^168.
constexpr std::array<const char*, 57> kSuffixes = {
    "",   "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj",
    "ak", "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay",
    "az", "ba", "bb", "bc", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bk", "bl", "bm", "bn",
    "bo", "bp", "bq", "br", "bs", "bt", "bu", "bv", "bw", "bx", "by", "bz",
};
constexpr int kLastUnit = static_cast<int>(kSuffixes.size()) - 1;
constexpr double kUnitFactor = 1000;

struct Scaled {
    double value = 0;
    int unitIndex = 0;
};

Scaled Scale(double value) {
    Scaled scaled{value, 0};
    // 12,345 becomes 12.345 with unit 1. Values below 1000, negative ones included, keep unit 0,
    // and past the last suffix the number itself grows.
    while (scaled.value >= kUnitFactor && scaled.unitIndex < kLastUnit) {
        ++scaled.unitIndex;
        scaled.value /= kUnitFactor;
    }
    return scaled;
}

}  // namespace

const char* ShortNumberSuffix(int unitIndex) {
    if (unitIndex < 0 || unitIndex > kLastUnit) return "";
    return kSuffixes[static_cast<std::size_t>(unitIndex)];
}

std::string FormatShortValue(double scaled, int unitIndex) {
    // The decimals go by the value before rounding: 9.999 takes two and reads 10, 12.345 takes one
    // and reads 12.3.
    const int decimals = scaled < 10 ? 2 : scaled < 100 ? 1 : 0;
    return FormatDecimal(scaled, decimals) + ShortNumberSuffix(std::clamp(unitIndex, 0, kLastUnit));
}

std::string GetShortNumber(std::int64_t value, int threshold) {
    if (value < threshold) return std::to_string(value);
    const Scaled scaled = Scale(static_cast<double>(value));
    return FormatShortValue(scaled.value, scaled.unitIndex);
}

std::string GetShortNumber(int& value, int threshold, bool overwriteValue) {
    // Below the threshold the variable keeps its value, even with `overwriteValue`.
    if (value < threshold) return std::to_string(value);
    const Scaled scaled = Scale(static_cast<double>(value));
    if (overwriteValue) value = SaturatingCast<int>(scaled.value);
    return FormatShortValue(scaled.value, scaled.unitIndex);
}

std::string GetShortNumber(float value, int threshold) { return GetShortNumber(value, threshold, false); }

std::string GetShortNumber(float& value, int /*threshold*/, bool overwriteValue) {
    // A figure past the float's range reads as the largest float, so the text keeps its short form.
    const double finite = std::isnan(value) ? 0.0
                          : std::isinf(value)
                              ? std::copysign(double(std::numeric_limits<float>::max()), value)
                              : double(value);
    // The largest float, about 3.4e38, takes twelve divisions and shows as 340ah; a positive
    // infinity would never shrink.
    const Scaled scaled = Scale(finite);
    if (overwriteValue) value = static_cast<float>(scaled.value);
    return FormatShortValue(scaled.value, scaled.unitIndex);
}

std::int64_t Short(std::int64_t& value, int threshold) {
    if (value < threshold) return value;
    int unitIndex = 0;
    std::int64_t step = 1;
    for (std::int64_t rest = value; rest >= 1000 && unitIndex < kLastUnit; rest /= 1000) {
        // The step stays one power behind the unit. 1,234,567 ends with unit 2 and step 1000; its
        // remainder 567 then adds 433, giving 1,235,000. For 12,345 the step is still 1, so
        // nothing is added.
        if (unitIndex > 0) step *= 1000;
        ++unitIndex;
    }
    if (unitIndex == 0) return value;
    const std::int64_t remainder = value % step;
    if (remainder != 0) value = SafeAddition(value, step - remainder);
    return value;
}

}  // namespace veloria
