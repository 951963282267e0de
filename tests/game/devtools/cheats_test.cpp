// The developer tools' own rules: what the cheat panel's apply takes from its inputs, its status text and
// session timer, the frame counters, the overlay's type size, and the rows' date, skin and minutes rules.
#include "game/devtools/cheats/cheat_apply.h"
#include "game/devtools/cheats/salon_rows.h"
#include "game/devtools/overlays/debug_gui.h"
#include "game/devtools/overlays/frame_counters.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

using veloria::cheats::ApplyInputs;
using veloria::cheats::EditedText;
using veloria::cheats::ReadApply;

// Text equal to what the panel showed counts as not edited, so ReadApply passes over the field
// without even parsing it.
EditedText Shown(const char* text) { return {text, text}; }
// A field counts as edited only when its text differs from `shown`. With the default, typing "0"
// would look untouched, so a test of a typed zero has to pass another shown value.
EditedText Typed(const char* text, const char* shown = "0") { return {text, shown}; }

// The inputs stand in the order experience, coins, gems, time scale. Reading stops at the first
// edited field that does not parse, and what was read before it is kept: "5", "lots", "7" gives
// experience 5 and neither coins nor gems.
TEST(CheatApply, WalletFieldsAreTakenInOrderUntilOneIsNoIntegerAndUneditedOnesAreSkipped) {
    // An empty expected value means that the apply leaves that part of the wallet alone, whether
    // the field was unedited, refused or never reached.
    struct Case {
        const char* name;
        ApplyInputs inputs;
        std::optional<std::int32_t> experience;
        std::optional<std::int64_t> coins;
        std::optional<std::int32_t> gems;
    };
    // The last two rows mark the ranges: gems are 32-bit, so 3000000000 is over the limit of
    // 2147483647 and is refused, while coins are 64-bit and take their largest value,
    // 9223372036854775807.
    const Case cases[] = {
        {"all typed", {Typed("5"), Typed("500"), Typed("7"), Shown("1")}, 5, 500, 7},
        {"coins not a number: experience stays set, gems untouched",
         {Typed("5"), Typed("lots"), Typed("7"), Shown("1")},
         5,
         std::nullopt,
         std::nullopt},
        {"experience not a number: nothing of the wallet",
         {Typed("x"), Typed("500"), Typed("7"), Shown("1")},
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"a fractional experience shown and left alone does not stop coins and gems",
         {Shown("12.5"), Typed("500"), Typed("7"), Shown("1")},
         std::nullopt,
         500,
         7},
        {"gems beyond 32 bits",
         {Shown("0"), Shown("0"), Typed("3000000000"), Shown("1")},
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"the largest coins",
         {Shown("0"), Typed("9223372036854775807"), Shown("0"), Shown("1")},
         std::nullopt,
         9223372036854775807,
         std::nullopt},
    };
    for (const auto& c : cases) {
        const auto result = ReadApply(c.inputs);
        EXPECT_EQ(result.experience, c.experience) << c.name;
        EXPECT_EQ(result.coins, c.coins) << c.name;
        EXPECT_EQ(result.gems, c.gems) << c.name;
    }
}

TEST(CheatApply, ATimeScaleMustBeAFiniteNumberAboveZero) {
    // Being a number is not enough: "inf" and "nan" can parse as floating-point values, so they
    // need a check of their own besides the one for zero and below.
    for (const char* refused : {"0", "-1", "inf", "nan", "fast", ""}) {
        // The shown value is "1" so that "0" counts as an edit; with "0" shown it would be skipped
        // as untouched and never refused.
        const auto result = ReadApply({Shown("0"), Shown("0"), Shown("0"), Typed(refused, "1")});
        EXPECT_TRUE(result.timeScaleRefused) << refused;
        EXPECT_FALSE(result.timeScale) << refused;
    }
    const auto faster = ReadApply({Shown("0"), Shown("0"), Shown("0"), Typed("2.5", "1")});
    EXPECT_FALSE(faster.timeScaleRefused);
    EXPECT_EQ(faster.timeScale, 2.5);
    EXPECT_FALSE(ReadApply({Shown("0"), Shown("0"), Shown("0"), Shown("1")}).timeScale) << "left as shown";
}

// The text is compared whole, including the space before "Current buffs". Flags read True or
// False, and a multiplier shows decimals only when it has them: 1.5 stays "1.5", 2 is "2".
TEST(CheatPanelStatus, ReadsInWordsWithEachFigureInItsPlace) {
    const std::string text = veloria::cheats::StatusText({.maxServiceExp = 12,
                                                          .maxServiceProfit = 3400,
                                                          .expMultiplier = 1.5f,
                                                          .coinsMultiplier = 2,
                                                          .specialVip = true,
                                                          .boughtVip = false,
                                                          .adsFree = true,
                                                          .softMultiplier = 2,
                                                          .experienceMultiplier = 1});
    EXPECT_EQ(text,
              "Max service exp: 12\nMax service profit: 3400\n Current buffs:\nExp: 1.5\nCoins: 2\n"
              "VIP: (special: True) (bought: False)\nPurchases: (Ads free: True) (x2 coins: 2) x2 exp: 1");
}

// Hours wrap at 24, so 25 hours reads 01:00:00. The last case, 10861 seconds, is 3 hours, 1 minute
// and 1 second, which puts a carry through each place.
TEST(CheatPanelStatus, TheSessionTimerDropsWholeDays) {
    using std::chrono::hours;
    using std::chrono::seconds;
    EXPECT_EQ(veloria::cheats::SessionTimerText(seconds(5)), "00:00:05");
    EXPECT_EQ(veloria::cheats::SessionTimerText(hours(25)), "01:00:00");
    EXPECT_EQ(veloria::cheats::SessionTimerText(seconds(3 * 3600 + 61)), "03:01:01");
}

// The second argument is the number of frames the window spans. After two frames it holds 60, 30,
// 0 and 0, a mean of 22.5 given as 22. Two more frames of 60 replace the zeros: 210 / 4 is 52.5,
// given as 52.
TEST(FrameCounters, TheWindowCountsUnseenFramesAsZeroAndSkipsFramesOfNoTime) {
    veloria::FpsWindow window;
    window.Add(1.0 / 60, 4);
    window.Add(1.0 / 30, 4);
    EXPECT_EQ(window.Highest(), 60);
    EXPECT_EQ(window.Lowest(), 0) << "two of four frames not yet seen";
    EXPECT_EQ(window.Average(), 22);
    window.Add(0, 4);  // no measurable time: skipped, nothing divides by it
    window.Add(1.0 / 60, 4);
    window.Add(1.0 / 60, 4);
    EXPECT_EQ(window.Lowest(), 30);
    EXPECT_EQ(window.Average(), 52);
    // Shrinking the range to one frame drops the older 30 from the mean, so only the newest
    // frame's 60 is left.
    window.Add(1.0 / 60, 0);  // a range of 0 counts as 1
    EXPECT_EQ(window.Average(), 60);
}

// Add returns nothing until the interval has filled, then the frames counted divided by the time
// passed. Two frames in 0.1 seconds give 20; the frame of no time between them is not counted, or
// the result would be 30.
TEST(FrameCounters, TheIntervalGivesARoundedMeanKeptTo120) {
    veloria::FpsInterval interval;
    interval.Start(0.1f);
    EXPECT_FALSE(interval.Add(0.05));
    EXPECT_FALSE(interval.Add(0));
    EXPECT_EQ(interval.Add(0.05), 20);
    interval.Start(0.01f);
    std::optional<int> shown;
    // Ten frames of 0.001 fill the 0.01 interval; the two spare ones allow for rounding in the
    // sum, and the loop ends at the first value shown.
    for (int frame = 0; frame < 12 && !shown; ++frame) shown = interval.Add(0.001);
    EXPECT_EQ(shown, 120) << "1000 frames a second shows 120";
}

// The table is indexed by the frame rate itself, so entry 9 is the text for 9 frames a second.
TEST(FrameCounters, TheDisplayTableWritesTwoDigitsBelowTen) {
    const auto& texts = veloria::FpsDisplay::Texts();
    EXPECT_EQ(texts[0], "00");
    EXPECT_EQ(texts[9], "09");
    EXPECT_EQ(texts[119], "119");
}

// The size shrinks as the density grows: 320 is twice 160 and halves 34 to 17. Zero and negative
// densities get the size for 160 instead of entering the division.
TEST(DebugGui, AnUnknownDensityCountsAs160) {
    EXPECT_EQ(veloria::DebugGui::TitleFontSize(38.4f, 0), 34);
    EXPECT_EQ(veloria::DebugGui::TitleFontSize(38.4f, -5), 34);
    EXPECT_EQ(veloria::DebugGui::TitleFontSize(38.4f, 320), 17);
}

// There are three kinds of refusal, each with its own message: a part that is no number, a part
// outside its range such as month 13 or hour 24, and a day its month does not have. February 29
// passes in 2024, a leap year, and fails in 2023.
TEST(CheatRows, StampDatesAreCheckedAsTheCalendarHasThem) {
    struct Case {
        const char *day, *month, *year, *hour, *minute;
        bool ok;
        const char* message;
    };
    const Case cases[] = {
        {"31", "4", "2024", "10", "0", false, "Row: Can't create a date: day 31 is not in month 4 of 2024"},
        {"29", "2", "2024", "23", "59", true, "Row: Date has been created: 29.02.2024.23.59"},
        {"29", "2", "2023", "0", "0", false, "Row: Can't create a date: day 29 is not in month 2 of 2023"},
        {"1", "13", "2024", "0", "0", false, "Row: Incorrect date values."},
        {"1", "1", "2024", "24", "0", false, "Row: Incorrect date values."},
        {"x", "1", "2024", "0", "0", false, "Row: Set correct values for date."},
    };
    for (const auto& c : cases) {
        const auto check = veloria::cheats::CheckStampDate("Row", c.day, c.month, c.year, c.hour, c.minute);
        EXPECT_EQ(check.ok, c.ok) << c.day << "." << c.month;
        EXPECT_EQ(check.message, c.message);
    }
}

// The number at the end of the skin's name gives way to the event's: "top_shirt_3" with 2 loses
// its "_3" and gains "_NY_2". Welcome minutes have a floor of 10, which also stands in for text
// that is no number.
TEST(CheatRows, EventSkinsAndWelcomeMinutes) {
    EXPECT_EQ(veloria::cheats::EventSkin("top_shirt_3", 2), "top_shirt_NY_2");
    EXPECT_EQ(veloria::cheats::EventSkin("", 1), "NY_1");
    EXPECT_EQ(veloria::cheats::WelcomeMinutes("3"), 10);
    EXPECT_EQ(veloria::cheats::WelcomeMinutes("soon"), 10);
    EXPECT_EQ(veloria::cheats::WelcomeMinutes("90"), 90);
}

}  // namespace
