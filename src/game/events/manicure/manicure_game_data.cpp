/*
 * Scores a finished game by adding form points to colour points, and writes the progress, stars
 * and rewards into its record.
 */
#include "game/events/manicure/manicure_game_data.h"

#include <cmath>
#include <string>

namespace veloria::manicure_score {

std::int32_t FormPoints(float matchValue) {
    if (matchValue >= 0.95f) return 99;
    if (matchValue >= 0.85f) return 66;
    if (matchValue >= 0.8f) return 33;
    return 0;
}

std::int32_t ColorPoints(float selected, float evaluated) {
    const float distance = std::fabs(selected - evaluated);
    // Both limits give full marks: a distance just under 0.1 scores 100, while 0.25 scores 75.
    if (distance > 0.99f || distance < 0.1f) return 100;
    return static_cast<std::int32_t>(100.0f - distance * 100.0f);
}

std::int32_t Stars(std::int32_t total) {
    // Three stars need the top form band, as 66 points for form reach at most 166 with a perfect
    // colour.
    if (total > 185) return 3;
    if (total > 150) return 2;
    return 1;
}

void Calculate(ManicureGameDTO& record,
               const std::function<std::int64_t(std::int32_t stars)>& coinsForStars) {
    if (record.SelectedColor < 0) record.SelectedColor = 0;
    // A 0.96 match with a hue 0.25 off gives 99 + 75 = 174: two stars and a progress of 0.87.
    const std::int32_t total =
        FormPoints(record.MatchValue) + ColorPoints(record.SelectedColor, record.EvaluatedColor);
    record.Progress = static_cast<float>(total) / 200.0f;
    record.StarsCount = Stars(total);
    // Cleared first so that scoring the same record again does not add a second set of rewards.
    record.Rewards.clear();
    if (record.IsFirstRun)
        record.Rewards.emplace_back(RewardType::Hard, std::nullopt, std::nullopt, kFirstRunGems, 0,
                                    std::nullopt, false);
    else
        record.Rewards.emplace_back(RewardType::Soft, std::nullopt, std::nullopt,
                                    coinsForStars(record.StarsCount), 0, std::nullopt, false);
    record.Rewards.emplace_back(RewardType::EventStars, std::string(kEventId), std::nullopt,
                                record.StarsCount, 0, std::nullopt, false);
}

}  // namespace veloria::manicure_score
