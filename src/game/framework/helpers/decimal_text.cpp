/*
 * Writes doubles as decimal text through std::to_chars, which ignores the locale. One form works
 * on the digits as text: it splits them at the point, rounds by hand and trims zeros. The other
 * leaves the rounding to the library and keeps the decimals asked for. Both replace infinities
 * with the largest finite double of the same sign.
 */
#include "game/framework/helpers/decimal_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace veloria {
namespace {

// Cutting here hides the binary error: 1.005 is stored slightly too low, yet reads as
// 1.00500000000000.
constexpr int kSignificantDigits = 15;

/// Adds one unit in the last place of a string of decimal digits; returns false when it carries out of the
/// first digit (the caller prepends a 1).
bool IncrementDigits(std::string& digits) {
    // Each 9 turns to 0 until a digit can take the carry: "199" becomes "200", while "99" becomes
    // "00" and returns false. An empty string returns false too, which hands the carry to the
    // whole part when no decimals are kept.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

}  // namespace

std::string FormatDecimal(double value, int maxDecimals) {
    if (std::isnan(value) || value == 0) return "0";
    if (std::isinf(value))
        value = value > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    maxDecimals = std::clamp(maxDecimals, 0, 30);
    const bool negative = value < 0;

    // d.dddddddddddddde±x: the 15 significant digits and where the point goes.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value),
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = text.find('e');
    std::string digits;
    digits += text[0];
    digits.append(text.substr(2, e - 2));
    int exponent = 0;
    // std::from_chars reads a minus but rejects a plus, so the plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);

    std::string whole, fraction;
    if (exponent >= 0) {
        // 1234.5 has exponent 3, so four digits are whole and the rest is fraction.
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        if (wholeDigits >= digits.size()) {
            whole = digits + std::string(wholeDigits - digits.size(), '0');
        } else {
            whole = digits.substr(0, wholeDigits);
            fraction = digits.substr(wholeDigits);
        }
    } else {
        whole = "0";
        // 0.05 has exponent -2, so one zero goes ahead of its digits.
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }

    if (fraction.size() > static_cast<std::size_t>(maxDecimals)) {
        // 9.996 to two decimals: the third is 6, "99" carries to "00", "9" to "0", and the
        // inserted 1 makes "10".
        const bool roundUp = fraction[static_cast<std::size_t>(maxDecimals)] >= '5';
        fraction.resize(static_cast<std::size_t>(maxDecimals));
        if (roundUp && !IncrementDigits(fraction) && !IncrementDigits(whole))
            whole.insert(whole.begin(), '1');
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

    std::string out;
    // A value that rounded to zero drops its sign: -0.001 to two decimals is "0".
    if (negative && (whole != "0" || !fraction.empty())) out += '-';
    out += whole;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    return out;
}

std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value)) value = 0;
    if (std::isinf(value))
        value = value > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    decimals = std::clamp(decimals, 0, 30);
    // Room for the longest case: a sign, 309 whole digits, the point and 30 decimals.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return "0";
    return std::string(buffer, result.ptr);
}

}  // namespace veloria
