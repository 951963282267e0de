#pragma once

#include "engine/reactive/property.h"
#include "game/events/bigevents/big_event_state.h"
#include "game/startup/save/serialized_shop.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace veloria {

class CheckpointReward;
class ICheckpoint;
class IBigEventConfig;

/// A recurring, timed event: announced, started by the player, run for its hours while tickets buy games
/// whose stars fill its checkpoints, then closed by the player, which pays what was reached but not claimed.
class IBigEvent {
public:
    virtual ~IBigEvent() = default;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<BigEventState>& State() const = 0;
    /// Whole seconds left in the state; -1 when the state has no end.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& LeftStateTime() const = 0;
    /// The end of the state on the game clock, in unix milliseconds; 0 when it has none.
    [[nodiscard]] virtual std::int64_t StateEndTime() const = 0;
    [[nodiscard]] virtual bool StateHasDuration() const = 0;
    [[nodiscard]] virtual std::int32_t CompleteCount() const = 0;
    /// Whole seconds to the next refilled ticket; -1 while no ticket is on its way.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& NextTicketLeftTime() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& Stars() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& Tickets() const = 0;
    [[nodiscard]] virtual std::span<ICheckpoint* const> Checkpoints() const = 0;
    /// None when the design holds no configuration for the event.
    [[nodiscard]] virtual const IBigEventConfig* Config() const = 0;
    /// The sum of the checkpoints' stars: the last checkpoint's threshold.
    [[nodiscard]] virtual std::int32_t MaxStars() const = 0;
    [[nodiscard]] virtual std::int32_t MaxTickets() const = 0;
    /// The rewards of the reached, unclaimed checkpoints, merged by kind (and rarity); new objects.
    [[nodiscard]] virtual std::vector<std::unique_ptr<CheckpointReward>> GetNotObtainedRewards() const = 0;
    /// Spends a ticket and starts the mini game; false, spending nothing, without a ticket or while a game
    /// is already starting or running.
    virtual bool TryStartMiniGame() = 0;
    virtual bool TryAnnounce(bool force) = 0;
    /// Begins an event that is ready to start.
    virtual bool TryStart() = 0;
    /// Closes an event whose time is over, paying what was reached but not claimed.
    virtual bool TryComplete() = 0;
    [[nodiscard]] virtual SerializedBigEvent Serialize() const = 0;
    /// None changes nothing.
    virtual void Deserialize(const SerializedBigEvent* record) = 0;
};

}  // namespace veloria
