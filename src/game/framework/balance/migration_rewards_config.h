#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace veloria {

/// The coins and gems that a player who had progress before the current version gets, by level.
struct LevelMigrationReward {
    /// Counted from 1.
    std::int32_t Level = 0;
    std::int64_t SoftReward = 0;
    std::int64_t HardReward = 0;
};
BOOST_DESCRIBE_STRUCT(LevelMigrationReward, (), (Level, SoftReward, HardReward))

class IMigrationRewardsConfig {
public:
    virtual ~IMigrationRewardsConfig() = default;
    /// The reward for a player level counted from 0; zeros when the table has no row for it.
    [[nodiscard]] virtual LevelMigrationReward GetReward(std::int32_t level) const = 0;
};

/// The design table of migration rewards.
class MigrationRewardsConfig final : public IMigrationRewardsConfig {
public:
    MigrationRewardsConfig() = default;
    explicit MigrationRewardsConfig(std::vector<LevelMigrationReward> rewards)
        : _rewards(std::move(rewards)) {}

    [[nodiscard]] LevelMigrationReward GetReward(std::int32_t level) const override {
        for (const auto& reward : _rewards) {
            if (reward.Level == static_cast<std::int64_t>(level) + 1) return reward;
        }
        return {};
    }

private:
    std::vector<LevelMigrationReward> _rewards;
    BOOST_DESCRIBE_CLASS(MigrationRewardsConfig, (), (), (), (_rewards))
};

}  // namespace veloria
