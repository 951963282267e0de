/*
 * Pins the exact results of the number helpers: shortened counts, stepped prices, decimal text,
 * rounding, clamped casts and saturating sums. The larger cases are tables whose rows pair an
 * input with its expected result, and a loop checks them, so a new case is one more row. The
 * helpers are free functions with no shared state, so the tests can run in any order.
 * GetShortNumber with its overwrite flag and Short also change the variable passed in, which is
 * why those tests look at the variable as well as the result.
 */
#include "game/framework/helpers/decimal_text.h"
#include "game/framework/helpers/saturating.h"
#include "game/framework/helpers/short_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace veloria;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct LongCase {
    std::int64_t value;
    int threshold;
    const char* text;
};

}  // namespace

// Three significant digits are kept, so 12'345 gives 12.3K and 123'456 gives 123K. The threshold
// decides whether a number is shortened at all: with 10'000, the value 9'999 stays whole. Passing
// the threshold is not enough, though: 500 with a threshold of 100 has no unit to use.
TEST(ShortNumbers, WholeNumbers) {
    const LongCase cases[] = {
        {999, 1000, "999"},
        {1000, 1000, "1K"},
        {-5, 1000, "-5"},
        {1500, 1000, "1.5K"},
        {1005, 1000, "1.01K"},  // a final 5 goes up, unlike printf's 1.00
        {12'345, 1000, "12.3K"},
        {123'456, 1000, "123K"},
        {999'999, 1000, "1000K"},  // the unit is chosen before rounding
        {1'000'000, 1000, "1M"},
        {1'234'567'890, 1000, "1.23B"},
        {1'000'000'000'000'000, 1000, "1aa"},
        {kMax, 1000, "9.22ab"},
        {9'999, 10'000, "9999"},
        {10'000, 10'000, "10K"},
        {500, 100, "500"},
    };
    for (const auto& c : cases) EXPECT_EQ(GetShortNumber(c.value, c.threshold), c.text) << c.value;
}

// Unlike whole numbers, a float below the threshold is rounded to three digits too, so 999.5 reads
// 1000 and gains no K. The suffix aa stands for 10^15 and each later letter adds three zeros, so
// ah is 10^36 and the float maximum, about 3.4e38, reads 340ah.
TEST(ShortNumbers, FloatsAlwaysGoThroughThePattern) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.5f, "0.5"},
        {999.5f, "1000"},
        {1234.5f, "1.23K"},
        {12.345f, "12.3"},
        {5.0f, "5"},
        {-2.5f, "-2.5"},
        {std::numeric_limits<float>::max(), "340ah"},
        // A formula that ran past the float's range still gives a short text.
        {std::numeric_limits<float>::infinity(), "340ah"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(GetShortNumber(c.value, 1000), c.text) << c.value;
}

TEST(ShortNumbers, OverwriteWritesTheScaledNumberBack) {
    int coins = 12'345;
    EXPECT_EQ(GetShortNumber(coins, 1000, true), "12.3K");
    // 12'345 is scaled to 12.345, of which an int can hold only 12; the float below keeps its
    // fraction.
    EXPECT_EQ(coins, 12);
    int small = 999;
    EXPECT_EQ(GetShortNumber(small, 1000, true), "999");
    EXPECT_EQ(small, 999);
    float value = 2500.f;
    EXPECT_EQ(GetShortNumber(value, 1000, true), "2.5K");
    EXPECT_FLOAT_EQ(value, 2.5f);
}

// The step is a thousandth of the number's unit and the price only moves up: 1'000'001 has a step
// of 1'000 and becomes 1'001'000, while 1'000'000'001 has a step of 1'000'000. Below a million
// nothing changes.
TEST(ShortNumbers, PriceSteps) {
    const struct {
        std::int64_t value, stepped;
    } cases[] = {
        {999, 999},
        {1'005, 1'005},
        {1'005'000, 1'005'000},
        {1'000'001, 1'001'000},
        {999'999'999, 1'000'000'000},
        {1'000'000'001, 1'001'000'000},
        {-50, -50},
        {kMax, kMax},  // would pass the maximum: saturates
        {kMax - 1'000'000'000'000'000, 9'223'000'000'000'000'000},
    };
    for (const auto& c : cases) {
        std::int64_t price = c.value;
        EXPECT_EQ(Short(price), c.stepped) << c.value;
        EXPECT_EQ(price, c.stepped) << c.value;
    }
}

// 1.005 is stored as a double slightly below itself, so plain rounding would give 1. Rounding to
// fifteen significant digits first restores the 5, which then goes up to 1.01. Negative halves
// move away from zero, trailing zeros are dropped and a result of zero carries no minus sign.
TEST(DecimalText, RoundsTheFifteenthDigitThenHalfUp) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1.005, 2, "1.01"},     {2.675, 2, "2.68"}, {0.125, 2, "0.13"},
        {-1.005, 2, "-1.01"},   {9.999, 2, "10"},   {99.96, 1, "100"},
        {0.001, 2, "0"},        {-0.001, 2, "0"},   {1e20, 0, "100000000000000000000"},
        {std::nan(""), 2, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDecimal(c.value, c.decimals), c.text) << c.value;
}

TEST(Saturating, RoundsHalvesToEvenAndClampsCasts) {
    EXPECT_EQ(RoundHalfToEven(2.5), 2);
    EXPECT_EQ(RoundHalfToEven(3.5), 4);
    EXPECT_EQ(RoundHalfToEven(-2.5), -2);
    EXPECT_EQ(RoundHalfToEven(-1.5), -2);
    EXPECT_EQ(RoundHalfToEven(2.4999), 2);
    EXPECT_EQ(RoundToInt<int>(-1.5), -2);
    EXPECT_EQ(SaturatingCast<std::int64_t>(1e30), kMax);
    EXPECT_EQ(SaturatingCast<std::int64_t>(-1e30), kMin);
    EXPECT_EQ(SaturatingCast<std::int64_t>(9.223372036854775807e18), kMax);  // 2^63 is already out of range
    EXPECT_EQ(SaturatingCast<int>(std::nan("")), 0);
    // The cast cuts towards zero, unlike RoundToInt, which turns -1.5 into -2.
    EXPECT_EQ(SaturatingCast<int>(-7.9), -7);
    EXPECT_EQ(SaturatingCast<std::int32_t>(kMax), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(SaturatingCast<std::uint8_t>(-3), 0);
}

// With noSubtraction a negative increment is ignored, so 5 stays 5, but a positive one still
// counts: kMin plus kMax gives -1 either way.
TEST(Saturating, CurrencySums) {
    const struct {
        std::int64_t current, increment;
        bool noSubtraction;
        std::int64_t sum;
    } cases[] = {
        {kMax, 1, false, kMax}, {kMin, -1, false, kMin}, {5, -10, true, 5},
        {5, -10, false, -5},    {kMax, kMin, false, -1}, {kMin, kMax, true, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeAddition(c.current, c.increment, c.noSubtraction), c.sum);
}
