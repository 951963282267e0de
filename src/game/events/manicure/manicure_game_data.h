#pragma once

#include "game/events/manicure/nail_form_type.h"
#include "game/events/manicure/nail_geometry.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/equipment/skin_type.h"
#include "game/simulation/customers/customer_data.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace veloria {

/// One manicure game as it is set up: the form and colour to reach, the hand, the time limit.
struct ManicureGameConfig {
    /// The largest float as a time limit stands for two hours.
    static constexpr float kLongestTimer = 7200;

    NailFormType FormType = NailFormType::Type1;
    /// Seconds; 0 or less plays without a timer.
    float Timer = 30;
    /// The target hue, 0 to 1.
    float EvaluatedColor = 0;
    CustomerData::Race Race = CustomerData::Race::Euro;
    SkinType Skin = SkinType::Default;
    /// The guided first game: the tutorial's form and a fixed reward.
    bool IsFirstRun = false;
};

/// What the stages of one game hand each other: the targets, the filed nail, the chosen hue, the score and
/// the rewards.
struct ManicureGameDTO {
    NailFormType FormType = NailFormType::Type1;
    CustomerData::Race Race = CustomerData::Race::Euro;
    /// The share of the nail's outline within reach of the target's, 0 to 1.
    float MatchValue = 0;
    NailMesh Mesh;
    float EvaluatedColor = 0;
    /// 0 until the player moves the hue strip.
    float SelectedColor = 0;
    /// The player moved the hue strip: the nail wears the chosen hue, not its natural colour.
    bool ColorChosen = false;
    /// The total score over 200.
    float Progress = 0;
    std::int32_t StarsCount = 0;
    std::vector<RewardConfig> Rewards;
    bool IsFirstRun = false;
};

/// The scoring of a filed and painted nail.
namespace manicure_score {

/// The hues a game draws its target from.
inline constexpr std::array<float, 7> kColorTable{0.0f, 0.13f, 0.325f, 0.52f, 0.6f, 0.77f, 0.9f};
/// Gems of the guided first game.
inline constexpr std::int64_t kFirstRunGems = 12;
/// The big event whose stars the game earns.
inline constexpr std::string_view kEventId = "Duzuzovuvude";

/// 99, 66, 33 or 0 by how well the form matches.
[[nodiscard]] std::int32_t FormPoints(float matchValue);
/// 1 to 100 by how near the hue is to the target (the strip wraps round, so its two ends are one colour).
[[nodiscard]] std::int32_t ColorPoints(float selected, float evaluated);
/// 3 above 185 points, 2 above 150, otherwise 1.
[[nodiscard]] std::int32_t Stars(std::int32_t total);
/// Scores the record: progress, stars and rewards (the coins `coinsForStars` gives for the stars, or the
/// first game's gems, then the event's stars).
void Calculate(ManicureGameDTO& record, const std::function<std::int64_t(std::int32_t stars)>& coinsForStars);

}  // namespace manicure_score

}  // namespace veloria
