/*
 * Checks the experience table that maps points to levels, and the price table that turns a level
 * into coins. LevelsHandler is tested on its own instance, while GDMathHelper answers through
 * static calls from the table that Initialize put in force.
 */
#include "game/startup/design/levels_handler.h"
#include "engine/core/process_state.h"
#include "game/startup/design/gd_math_helper.h"

#include <gtest/gtest.h>

using veloria::LevelsHandler;

namespace {

TEST(LevelsHandler, Lookups) {
    const LevelsHandler levels({100, 250, 500});
    struct Case {
        std::int32_t experience;
        std::int32_t level;
        LevelsHandler::Range range;
    };
    // A border belongs to the level above it: 99 is still level 0, but 100 is level 1 with the
    // range 100 to 250. The last border, 500, only closes level 2, so three borders make three
    // levels and larger experience stays in the last one.
    const Case cases[] = {{0, 0, {0, 100}},     {99, 0, {0, 100}},    {100, 1, {100, 250}},
                          {499, 2, {250, 500}}, {500, 2, {250, 500}}, {10000, 2, {250, 500}},
                          {-5, 0, {0, 100}}};
    for (const auto& c : cases) {
        LevelsHandler::Range range;
        EXPECT_EQ(levels.GetLevel(c.experience, range), c.level) << c.experience;
        EXPECT_EQ(range, c.range) << c.experience;
    }
    EXPECT_EQ(levels.GetMaxForCurrentLevel(7), 500);
    EXPECT_EQ(levels.GetMinForCurrentLevel(0), 0);
    EXPECT_EQ(levels.GetMinForCurrentLevel(2), 250);
    EXPECT_EQ(levels.GetMinForCurrentLevel(7), 250);
    EXPECT_EQ(levels.Max(), 2);
}

TEST(LevelsHandler, ShortTablesGiveZerosInsteadOfFailing) {
    for (const auto& borders : {std::vector<std::int32_t>{}, std::vector<std::int32_t>{50}}) {
        const LevelsHandler levels(borders);
        // Starts at -1 to show that GetLevel writes the range even when the table is too short.
        LevelsHandler::Range range{-1, -1};
        EXPECT_EQ(levels.GetLevel(1000, range), 0);
        EXPECT_EQ(range.first, 0);
        EXPECT_EQ(levels.GetMaxForCurrentLevel(3), borders.empty() ? 0 : 50);
        EXPECT_EQ(levels.GetMinForCurrentLevel(3), 0);
        EXPECT_EQ(levels.Max(), 0);
    }
}

TEST(GDMathHelper, RowsAndEmptyTable) {
    // These two zeros need no price table in force, so an earlier test must not leave one behind.
    // That is also why the test ends with ResetAll.
    EXPECT_EQ(veloria::GDMathHelper::GetSoftForTimePeriod(30), 0);
    EXPECT_EQ(veloria::GDMathHelper::GetAverageRevenuePerLevel(0, 1), 0);
    veloria::GDMathHelper prices({{1, 4000, 0, 0, 0, 12, 0}, {2, 20000, 0, 0, 0, 40, 0}});
    prices.Initialize();
    // Level 1 reads the row keyed 2, because rows count levels from one and the argument counts
    // from zero.
    EXPECT_EQ(veloria::GDMathHelper::GetAverageRevenuePerLevel(1, 1), 20000);
    EXPECT_EQ(veloria::GDMathHelper::GetAverageRevenuePerLevel(9, 1), 4000)
        << "the first row when none matches";
    // 30 minutes times the 12 in the sixth column of the first row give 360; the largest period
    // saturates instead of wrapping.
    EXPECT_EQ(veloria::GDMathHelper::GetSoftForTimePeriod(30), 360);
    EXPECT_EQ(veloria::GDMathHelper::GetSoftForTimePeriod(INT64_MAX), INT64_MAX);
    engine::ProcessState::ResetAll();
}

}  // namespace
