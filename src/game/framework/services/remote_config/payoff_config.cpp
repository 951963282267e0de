/*
 * Works out percentage shares of a payoff and finds the episode number for a level.
 */
#include "game/framework/services/remote_config/payoff_config.h"

#include "game/framework/helpers/saturating.h"

namespace veloria {

namespace {

// At 50 percent, 101 gives 50.5 and so 50, and -101 gives -50. Two such shares of an odd payoff
// add up to one less than its size.
std::int64_t Share(std::int64_t payoff, std::int32_t percents) {
    // Truncates toward zero, so a negative payoff splits symmetrically.
    return SaturatingCast<std::int64_t>(static_cast<double>(payoff) * percents / 100.0);
}

}  // namespace

std::int64_t PayoffConfig::CalculateEmployeeTips(std::int64_t originalPayoff) const {
    return Share(originalPayoff, EmployeeTipsInPercents());
}

std::int64_t PayoffConfig::CalculateCustomerSavedMoney(std::int64_t originalPayoff) const {
    return Share(originalPayoff, CustomerSavedMoneyInPercents());
}

std::int32_t LevelToEpisodeConverter::GetEpisode(std::int32_t level) {
    struct Episode {
        std::int32_t lastLevel;
        std::int32_t number;
    };
    // Last levels are inclusive and must ascend, as the first match wins: level 10 gives episode
    // 1, level 11 gives 2. Levels above 63 match nothing and give 0.
    static constexpr Episode kEpisodes[] = {{1, 0}, {10, 1}, {22, 2}, {37, 3}, {50, 4}, {63, 5}};
    for (const auto& episode : kEpisodes)
        if (level <= episode.lastLevel) return episode.number;
    return 0;
}

}  // namespace veloria
