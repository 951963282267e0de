#pragma once

#include "engine/core/random.h"
#include "game/events/bigevents/i_big_event_config.h"
#include "game/events/bigevents/i_checkpoint.h"
#include "game/framework/rewards/reward_type.h"

#include <span>
#include <string_view>
#include <vector>

namespace veloria {

/// A checkpoint built from its design: the pool is the design's rewards without the excluded kinds, one
/// per kind, and a few of them are drawn at random for the player to win.
class Checkpoint final : public ICheckpoint {
public:
    static constexpr std::string_view TypeName = "Checkpoint";

    Checkpoint(CheckpointConfig config, std::span<const RewardType> excluded, engine::Random& random);

    [[nodiscard]] std::int32_t Stars() const override { return _config.Stars; }
    [[nodiscard]] std::span<CheckpointReward* const> Rewards() const override { return _rewards; }
    [[nodiscard]] const engine::ReadOnlyProperty<CheckpointStatus>& Status() const override {
        return _status;
    }
    void RandomizeRewards() override;
    void Unlock() override;
    void Obtain() override;
    [[nodiscard]] SerializedCheckpoint Serialize() const override;
    void Deserialize(const SerializedCheckpoint* record) override;

    [[nodiscard]] const CheckpointConfig& Config() const { return _config; }

private:
    CheckpointConfig _config;
    engine::Random& _random;
    std::vector<CheckpointReward*> _availableRewards;
    std::vector<CheckpointReward*> _rewards;
    engine::Property<CheckpointStatus> _status{CheckpointStatus::Locked};
};

}  // namespace veloria
