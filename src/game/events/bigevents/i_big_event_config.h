#pragma once

#include "game/events/bigevents/checkpoint_reward.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace veloria {

/// One checkpoint of an event's design: the stars needed beyond the previous checkpoint, how many rewards
/// are drawn for it, and the pool they are drawn from. The pool's rewards are shared with the checkpoints
/// built from it.
struct CheckpointConfig {
    std::int32_t Stars = 0;
    std::int32_t SlotNum = 0;
    std::vector<std::shared_ptr<CheckpointReward>> Rewards;
};

/// The design of one big event: its id and its checkpoints in order.
class IBigEventConfig {
public:
    virtual ~IBigEventConfig() = default;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual const std::vector<CheckpointConfig>& Checkpoints() const = 0;
};

}  // namespace veloria
