#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace veloria {

struct DailyCheckpoint;

/// The scale of claimed daily rewards as the rewards window draws it.
class IDailyCheckpointScale {
public:
    virtual ~IDailyCheckpointScale() = default;
    /// Lays the checkpoints out; a press on a claimable one hands it to `onCollect`.
    virtual void Initialize(std::function<void(const DailyCheckpoint&)> onCollect) = 0;
    virtual void UpdateView(std::int32_t counter, std::span<const std::int32_t> obtained) = 0;
};

/// The window that offers the day's reward.
class IDailyRewardWindow {
public:
    virtual ~IDailyRewardWindow() = default;
    /// Prepares the window for the day of the cycle and queues it; `onClaim` takes the multiplier.
    virtual void Initialize(std::int32_t day, std::function<void(std::int32_t multiplier)> onClaim) = 0;
    [[nodiscard]] virtual IDailyCheckpointScale& CheckpointScale() = 0;
};

}  // namespace veloria
