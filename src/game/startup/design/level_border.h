#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <span>

namespace veloria {

/// One segment of a level-dependent percentage curve: from `BeginLevel` the value grows by `Multiplier` per
/// level, and at `EndLevel` it also takes the `DestinationMultiplier` bonus.
struct LevelBorder {
    std::int32_t BeginLevel = 0;
    std::int32_t EndLevel = 0;
    double Multiplier = 0;
    double DestinationMultiplier = 0;
};
BOOST_DESCRIBE_STRUCT(LevelBorder, (), (BeginLevel, EndLevel, Multiplier, DestinationMultiplier))

/// `start` plus each segment's term at `level`, every term times `scale` (0.01 for percent curves).
[[nodiscard]] inline double EvaluateCurve(std::span<const LevelBorder> borders, std::int32_t level,
                                          double start, double scale) {
    double value = start;
    for (const auto& border : borders) {
        if (level < border.BeginLevel) continue;
        // The designers' tables were tuned with single-precision level differences.
        const auto steps = static_cast<float>(level - border.BeginLevel);
        double term = 0;
        if (level < border.EndLevel) {
            term = border.Multiplier * (level == border.BeginLevel ? 1.0f : steps);
        } else if (level == border.EndLevel) {
            term = border.DestinationMultiplier + border.Multiplier * steps;
        } else {
            const auto span = static_cast<float>(border.EndLevel - border.BeginLevel + 1);
            term = border.DestinationMultiplier + border.Multiplier * span;
        }
        value += term * scale;
    }
    return value;
}

}  // namespace veloria
