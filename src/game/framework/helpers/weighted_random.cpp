/*
 * Makes weighted picks and percent rolls from the random source the caller passes in.
 */
#include "game/framework/helpers/weighted_random.h"

#include <stdexcept>

namespace veloria {

int GetRandomItemIndex(std::span<const float> weights, engine::Random& random) {
    if (weights.empty()) return -1;
    double sum = 0;
    for (const float weight : weights) sum += weight;
    const auto total = static_cast<float>(sum);
    const auto roll = static_cast<float>(random.Range(0.0, static_cast<double>(total)));
    float start = 0;
    int lastPositive = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // `start` is the weight already passed. With weights 1, 2, 1 and a roll of 2.5, item 0
        // fails (1 < 2.5) and item 1 is picked (2 >= 1.5).
        if (weights[i] >= roll - start) return static_cast<int>(i);
        if (weights[i] > 0) lastPositive = static_cast<int>(i);
        start += weights[i];
    }
    return lastPositive;
}

bool RandomFromPercent(int percent, engine::Random& random) {
    if (percent < 0 || percent > 100) throw std::out_of_range("Percent must be between 0 and 100. (percent)");
    // The roll has 100 possible values: 30 wins on 0 to 29, 0 never wins and 100 always does.
    return random.Range(std::int64_t{0}, std::int64_t{99}) < percent;
}

}  // namespace veloria
