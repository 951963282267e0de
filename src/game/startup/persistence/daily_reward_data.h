#pragma once

#include <boost/describe.hpp>

#include <cstdint>

namespace veloria {

/// One day of the daily-reward table: what the day gives and where it sits in the cycle.
struct DailyRewardData {
    enum class DailyRewardType : std::int32_t {
        Coins = 0,
        Gems = 1,
        VIPOffer = 2,
        CoinsMultiplyOffer = 3,
        BaffsOffer = 4,
        LootBox = 5,
        AdTickets = 6,
    };
    BOOST_DESCRIBE_NESTED_ENUM(DailyRewardType, Coins, Gems, VIPOffer, CoinsMultiplyOffer, BaffsOffer,
                               LootBox, AdTickets)

    DailyRewardType Type = DailyRewardType::Coins;
    /// The value is replaced at restore by the day's formula.
    bool HasFormula = false;
    bool IsLootBox = false;
    /// A rewarded advert doubles the day's reward.
    bool AllowDouble = false;
    double Value = 0.0;
    /// The day of the row within the cycle, 1 for the first.
    std::int32_t RewardsInARow = 0;
};
BOOST_DESCRIBE_STRUCT(DailyRewardData, (), (Type, HasFormula, IsLootBox, AllowDouble, Value, RewardsInARow))

}  // namespace veloria
