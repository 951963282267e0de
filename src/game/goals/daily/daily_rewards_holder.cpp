/*
 * Reads the daily-reward table and the checkpoint scale from JSON and answers lookups on them.
 * Both loads parse into a temporary record, check it whole and only then replace the stored data,
 * so a refused text leaves the previous table in place. Rows with a formula can later have their
 * values overwritten in place.
 */
#include "game/goals/daily/daily_rewards_holder.h"

#include "engine/core/log.h"
#include "engine/data/json_describe.h"
#include "game/startup/formulas/i_formulas_service.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <set>

namespace veloria {

// Boost.Describe sees just the members listed here, so a field added to the struct must be added
// to this list as well.
BOOST_DESCRIBE_STRUCT(DailyCheckpoint, (), (RewardThreshold, LootBoxType))

namespace {

struct RewardsRecord {
    std::vector<DailyRewardData> _rewards;
};
BOOST_DESCRIBE_STRUCT(RewardsRecord, (), (_rewards))

struct CheckpointsRecord {
    std::vector<DailyCheckpoint> _checkpoints;
    std::int32_t _checkpointScaleLength = 30;
};
BOOST_DESCRIBE_STRUCT(CheckpointsRecord, (), (_checkpoints, _checkpointScaleLength))

}  // namespace

bool DailyRewardsHolder::Load(std::string_view json, std::string* error) {
    auto record = engine::FromJsonText<RewardsRecord>(json, error);
    if (!record) return false;
    const auto fail = [&](std::string what) {
        if (error) *error = std::move(what);
        return false;
    };
    if (record->_rewards.empty()) return fail("there are no daily rewards");
    // Row i must carry day i + 1, so the third row has to say 3. GetDailyReward relies on this to
    // turn a day into an index without searching.
    for (std::size_t i = 0; i < record->_rewards.size(); ++i) {
        if (record->_rewards[i].RewardsInARow != static_cast<std::int32_t>(i) + 1)
            return fail("the daily reward row " + std::to_string(i + 1) + " is not for day " +
                        std::to_string(i + 1));
    }
    _rewards = std::move(record->_rewards);
    return true;
}

// Day 1 is row 0; day 0 and days past the last row give null. The pointer refers into the table,
// so a later successful Load invalidates it.
const DailyRewardData* DailyRewardsHolder::GetDailyReward(std::int32_t day) const {
    if (day < 1 || day > RewardsCount()) return nullptr;
    return &_rewards[static_cast<std::size_t>(day - 1)];
}

void DailyRewardsHolder::ApplyFormulasToDailyRewards(IFormulasService& formulas) {
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        if (_rewards[i].HasFormula)
            _rewards[i].Value =
                static_cast<double>(formulas.GetDailyReward(static_cast<std::int32_t>(i) + 1));
    }
}

bool DailyCheckpointHolder::Load(std::string_view json, std::string* error) {
    auto record = engine::FromJsonText<CheckpointsRecord>(json, error);
    if (!record) return false;
    const auto fail = [&](std::string what) {
        if (error) *error = std::move(what);
        return false;
    };
    if (record->_checkpointScaleLength <= 0) return fail("the checkpoint scale has no length");
    std::vector<DailyCheckpoint> checkpoints;
    std::set<std::int32_t> thresholds;
    for (const DailyCheckpoint& checkpoint : record->_checkpoints) {
        if (checkpoint.RewardThreshold <= 0 || checkpoint.RewardThreshold > record->_checkpointScaleLength)
            return fail("the checkpoint at " + std::to_string(checkpoint.RewardThreshold) +
                        " is off the scale");
        // The threshold is registered before the lootbox check, so a checkpoint that gets left out
        // still clashes with another at the same place.
        if (!thresholds.insert(checkpoint.RewardThreshold).second)
            return fail("two checkpoints sit at " + std::to_string(checkpoint.RewardThreshold));
        if (checkpoint.LootBoxType == LootBoxType::None) {
            engine::log::Warning("The daily checkpoint at {} grants no lootbox and is left out",
                                 checkpoint.RewardThreshold);
            continue;
        }
        checkpoints.push_back(checkpoint);
    }
    Set(std::move(checkpoints), record->_checkpointScaleLength);
    return true;
}

bool DailyCheckpointHolder::HasAvailableCheckpointRewardToObtain(std::span<const std::int32_t> obtained,
                                                                 std::int32_t count) const {
    // With checkpoints at 7 and 14 and only 7 claimed, a count of 10 gives false and a count of 14
    // gives true. An empty scale gives false as well.
    return std::ranges::any_of(_checkpoints, [&](const DailyCheckpoint& checkpoint) {
        return checkpoint.RewardThreshold <= count &&
               std::ranges::find(obtained, checkpoint.RewardThreshold) == obtained.end();
    });
}

}  // namespace veloria
