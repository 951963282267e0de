#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <span>

namespace veloria {

/// A stretch of levels over which a bonus grows by `Multiplier` percent a level, with `DestinationMultiplier`
/// percent more on reaching its end. Services, employees and old-style equipment properties grow this way.
struct LevelBorder {
    std::int32_t BeginLevel = 0;
    std::int32_t EndLevel = 0;
    double Multiplier = 0;
    double DestinationMultiplier = 0;
};
BOOST_DESCRIBE_STRUCT(LevelBorder, (), (BeginLevel, EndLevel, Multiplier, DestinationMultiplier))

/// The bonus multiplier at a level: 1 plus what every border begun by then adds.
[[nodiscard]] double LevelBorderMultiplier(std::span<const LevelBorder> borders, std::int32_t level);

}  // namespace veloria
