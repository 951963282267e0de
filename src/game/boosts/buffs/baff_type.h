#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veloria {

/// The kinds of buff. Kinds without a buff class of their own (5, 9, 11) are still answered by the
/// container's queries.
enum class BaffType : std::int32_t {
    None = 0,
    MultiplyCoins = 1,
    IncreaseEmployersWorkSpeed = 2,
    IncreaseAllMoveSpeed = 3,
    IncreaseClientsAmount = 4,
    ClientsWaitingTime = 5,
    MultiplyExp = 6,
    InstantVisitors = 7,
    SpecialVIP = 8,
    SpecialCoinsMultiply = 9,
    InstantCoins = 10,
    InstantGems = 11,
    StartNewDay = 12,
};
BOOST_DESCRIBE_ENUM(BaffType, None, MultiplyCoins, IncreaseEmployersWorkSpeed, IncreaseAllMoveSpeed,
                    IncreaseClientsAmount, ClientsWaitingTime, MultiplyExp, InstantVisitors, SpecialVIP,
                    SpecialCoinsMultiply, InstantCoins, InstantGems, StartNewDay)

/// How a buff was obtained; it chooses the duration of that collection.
enum class BaffCollectType : std::int32_t {
    Common = 0,
    Special = 1,
    Ads = 2,
    Gems = 3,
    RandomEvent = 4,
    Debaff = 5,
};
BOOST_DESCRIBE_ENUM(BaffCollectType, Common, Special, Ads, Gems, RandomEvent, Debaff)

/// The enumeration's name ("MultiplyCoins"); "" for a number it does not name.
[[nodiscard]] std::string BaffTypeName(BaffType type);

/// What one way of obtaining a buff grants.
struct BaffCollectTypeConfig {
    BaffCollectType CollectType = BaffCollectType::Common;
    std::int32_t DurationInMinutes = 0;
    std::int64_t BaffValue = 0;
};
BOOST_DESCRIBE_STRUCT(BaffCollectTypeConfig, (), (CollectType, DurationInMinutes, BaffValue))

/// The designer's settings of one buff, as the design file and balance overwrites write them.
struct BaffData {
    veloria::BaffType BaffType = veloria::BaffType::None;
    std::int32_t LevelRequired = 0;
    bool IsInstant = false;
    bool ShowInHUD = false;
    bool CanBeOfferedInHUD = false;
    /// Absent when the buff cannot be obtained in any way.
    std::optional<std::vector<BaffCollectTypeConfig>> AvailableCollectTypes;
    /// Minutes; caps the remaining time when a running buff is collected again.
    std::int32_t MaxDuration = 0;
    veloria::BaffType NextBaffToOffer = veloria::BaffType::None;
};
BOOST_DESCRIBE_STRUCT(BaffData, (),
                      (BaffType, LevelRequired, IsInstant, ShowInHUD, CanBeOfferedInHUD,
                       AvailableCollectTypes, MaxDuration, NextBaffToOffer))

}  // namespace veloria
