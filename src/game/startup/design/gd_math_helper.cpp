/*
 * Copies the economy rows into one process-wide table and answers revenue questions from it. The
 * static lookups see only that copy, so before the first publication they return 0, and a change
 * to `_data` shows only after the rows are copied again.
 */
#include "game/startup/design/gd_math_helper.h"

#include "engine/core/process_state.h"
#include "game/startup/player/player_data.h"

#include <algorithm>

namespace veloria {

namespace {

struct PublishedRows {
    std::vector<PricesWrapper> rows;
};

std::vector<PricesWrapper>& Rows() { return engine::Global<PublishedRows>::Get().rows; }

}  // namespace

void GDMathHelper::Initialize() { Rows() = _data; }

void GDMathHelper::OnBalanceApplied() { Rows() = _data; }

double GDMathHelper::GetAverageRevenuePerLevel(std::int32_t level, std::int32_t increment) {
    const auto& rows = Rows();
    if (rows.empty()) return 0;
    // Summed in 64 bits, so a large increment cannot wrap round to a level that exists.
    const std::int64_t wanted = static_cast<std::int64_t>(level) + increment;
    for (const auto& row : rows) {
        if (row.Level == wanted) return static_cast<double>(row.AverageCoinsRevenue);
    }
    return static_cast<double>(rows.front().AverageCoinsRevenue);
}

double GDMathHelper::GetAverageRevenuePerCurrentLevel(std::int32_t increment) {
    return GetAverageRevenuePerLevel(PlayerData::CurrentLevel(), increment);
}

std::int64_t GDMathHelper::GetSoftForTimePeriod(std::int64_t minutes) {
    const auto& rows = Rows();
    if (rows.empty()) return 0;
    // This lookup goes by position, not by `Level`: with 10 rows, level 12 reads index 9. The
    // empty check above keeps the upper bound from becoming -1.
    const auto index =
        std::clamp<std::int64_t>(PlayerData::CurrentLevel(), 0, static_cast<std::int64_t>(rows.size()) - 1);
    const std::int64_t perMinute = rows[static_cast<std::size_t>(index)].AverageRevenuePerMinute;
    std::int64_t total = 0;
    if (__builtin_mul_overflow(perMinute, minutes, &total)) {
        // An overflowing product has no zero factor, so equal signs mean it was too large and
        // different signs too small.
        return (perMinute > 0) == (minutes > 0) ? INT64_MAX : INT64_MIN;
    }
    return total;
}

}  // namespace veloria
