#pragma once

#include <cstdint>

namespace veloria {

struct DailyRewardsData;

/// The daily login reward: one reward per calendar day of a cycle, and a checkpoint scale of claims.
class IDailyRewardsService {
public:
    virtual ~IDailyRewardsService() = default;

    /// The local midnight that started the day of the last claim, as unix milliseconds (0 = never).
    [[nodiscard]] virtual std::int64_t CurrentRewardDateTime() const = 0;
    [[nodiscard]] virtual bool IsDailyRewardClaimed() const = 0;
    /// A checkpoint the counter has reached waits to be claimed.
    [[nodiscard]] virtual bool HasUnobtainedCheckpointRewards() const = 0;
    /// Daily rewards claimed on the current scale.
    [[nodiscard]] virtual std::int32_t CollectedRewards() const = 0;

    [[nodiscard]] virtual DailyRewardsData Serialize() = 0;
    /// Restores the part and, when a reward is due today, prepares and queues the rewards window.
    virtual void Deserialize(const DailyRewardsData& data) = 0;
};

}  // namespace veloria
