#pragma once

#include "engine/reactive/property.h"
#include "game/startup/save/serialized_shop.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <span>

namespace veloria {

class CheckpointReward;

/// How far a checkpoint of the star scale is; the numbers are stored in the save.
enum class CheckpointStatus : std::int32_t { Locked = 0, Reached = 1, Obtained = 2 };
BOOST_DESCRIBE_ENUM(CheckpointStatus, Locked, Reached, Obtained)

/// One milestone of a big event's star scale: the stars it needs beyond the previous one, the rewards drawn
/// from its pool, and whether it is reached and claimed.
class ICheckpoint {
public:
    virtual ~ICheckpoint() = default;
    /// Stars needed beyond the previous checkpoint.
    [[nodiscard]] virtual std::int32_t Stars() const = 0;
    /// The drawn rewards, in drawn order.
    [[nodiscard]] virtual std::span<CheckpointReward* const> Rewards() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<CheckpointStatus>& Status() const = 0;
    /// Draws the rewards anew from the pool.
    virtual void RandomizeRewards() = 0;
    /// A locked checkpoint becomes reached.
    virtual void Unlock() = 0;
    /// A reached checkpoint is claimed and pays its rewards; any other claims nothing.
    virtual void Obtain() = 0;
    [[nodiscard]] virtual SerializedCheckpoint Serialize() const = 0;
    /// Restores the status and the drawn rewards; none changes nothing.
    virtual void Deserialize(const SerializedCheckpoint* record) = 0;
};

}  // namespace veloria
