#pragma once

#include "game/framework/rewards/loot_box_type.h"
#include "game/startup/persistence/daily_reward_data.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

class IFormulasService;

/// One checkpoint of the daily-reward scale: the claims at which its lootbox may be taken.
struct DailyCheckpoint {
    /// Also its identity in the list of claimed checkpoints.
    std::int32_t RewardThreshold = 0;
    LootBoxType LootBoxType = LootBoxType::None;
};

/// The designers' table of daily rewards, one row per day of the cycle in day order.
class DailyRewardsHolder {
public:
    /// Reads the rows; false with the reason when the table is empty or its days are not 1, 2, 3... in order.
    bool Load(std::string_view json, std::string* error);

    [[nodiscard]] std::span<const DailyRewardData> Rewards() const { return _rewards; }
    [[nodiscard]] std::int32_t RewardsCount() const { return static_cast<std::int32_t>(_rewards.size()); }
    /// The row of a day of the cycle (from 1), or none.
    [[nodiscard]] const DailyRewardData* GetDailyReward(std::int32_t day) const;
    /// Every row with a formula takes the value of its day's formula.
    void ApplyFormulasToDailyRewards(IFormulasService& formulas);

private:
    std::vector<DailyRewardData> _rewards;
};

/// The designers' checkpoints on the scale of claimed daily rewards.
class DailyCheckpointHolder {
public:
    /// Reads the checkpoints; false with the reason for a checkpoint off the scale, a repeated threshold or a
    /// scale of no length. A checkpoint without a lootbox is reported once and left out.
    bool Load(std::string_view json, std::string* error);

    [[nodiscard]] std::span<const DailyCheckpoint> Checkpoints() const { return _checkpoints; }
    [[nodiscard]] std::int32_t CheckpointScaleLength() const { return _checkpointScaleLength; }
    /// A checkpoint at or below `count` is not among the claimed ones.
    [[nodiscard]] bool HasAvailableCheckpointRewardToObtain(std::span<const std::int32_t> obtained,
                                                            std::int32_t count) const;
    /// Every checkpoint of the whole scale has been claimed.
    [[nodiscard]] bool CheckAllCheckpointsObtained(std::span<const std::int32_t> obtained) const {
        return !HasAvailableCheckpointRewardToObtain(obtained, _checkpointScaleLength);
    }

    /// For tests and tools.
    void Set(std::vector<DailyCheckpoint> checkpoints, std::int32_t scaleLength) {
        _checkpoints = std::move(checkpoints);
        _checkpointScaleLength = scaleLength;
    }

private:
    std::vector<DailyCheckpoint> _checkpoints;
    std::int32_t _checkpointScaleLength = 30;
};

}  // namespace veloria
