#pragma once

#include "game/framework/balance/i_applied_balance_handler.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace veloria {

/// One level's row of the economy table.
struct PricesWrapper {
    std::int32_t Level = 0;
    std::int64_t AverageCoinsRevenue = 0;
    std::int64_t WorkPlacePrice = 0;
    std::int64_t AverageBill = 0;
    std::int32_t CustomersPerMinute = 0;
    std::int64_t AverageRevenuePerMinute = 0;
    std::int64_t LevelUpReward = 0;
};
BOOST_DESCRIBE_STRUCT(PricesWrapper, (),
                      (Level, AverageCoinsRevenue, WorkPlacePrice, AverageBill, CustomersPerMinute,
                       AverageRevenuePerMinute, LevelUpReward))

/// The design table of average revenues and prices per level. Its rows are copied into a process-wide table
/// that every lookup reads, so code that is not injected can ask it too.
class GDMathHelper final : public IAppliedBalanceHandler {
public:
    GDMathHelper() = default;
    explicit GDMathHelper(std::vector<PricesWrapper> rows) : _data(std::move(rows)) {}

    /// Publishes the rows (once the player data exists).
    void Initialize();
    void OnBalanceApplied() override;

    /// The average revenue of the row for level + increment (counted from 1), the first row when none
    /// matches, 0 without rows.
    static double GetAverageRevenuePerLevel(std::int32_t level, std::int32_t increment);
    static double GetAverageRevenuePerCurrentLevel(std::int32_t increment);
    /// The coins the player's level earns in that many minutes; the last row beyond the table, 0 without
    /// rows.
    static std::int64_t GetSoftForTimePeriod(std::int64_t minutes);

private:
    std::vector<PricesWrapper> _data;

    BOOST_DESCRIBE_CLASS(GDMathHelper, (), (), (), (_data))
};

}  // namespace veloria
