/*
 * Sums percentage bonuses from level ranges onto a base of 1; overlapping borders add up rather
 * than multiply.
 */
#include "game/salon/services/level_border.h"

namespace veloria {

double LevelBorderMultiplier(std::span<const LevelBorder> borders, std::int32_t level) {
    double multiplier = 1.0;
    for (const LevelBorder& border : borders) {
        if (level < border.BeginLevel) continue;
        // Level differences are taken in single precision, as the balance tables were tuned with.
        const auto steps = static_cast<float>(level - border.BeginLevel);
        // With begin 10, end 20, multiplier 2 and destination 50, level 10 counts as one step and
        // gives 1.02, level 15 gives 1.10, level 20 gives 1.70 and higher levels stay at 1.72.
        if (level < border.EndLevel) {
            multiplier += border.Multiplier * (steps == 0 ? 1.0f : steps) * 0.01;
        } else if (level == border.EndLevel) {
            multiplier += (border.DestinationMultiplier + border.Multiplier * steps) * 0.01;
        } else {
            const auto span = static_cast<float>(border.EndLevel - border.BeginLevel + 1);
            multiplier += (border.DestinationMultiplier + border.Multiplier * span) * 0.01;
        }
    }
    return multiplier;
}

}  // namespace veloria
