#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace veloria {

/// Where a big event stands in its life; the numbers are stored in the save.
enum class BigEventState : std::int32_t {
    None = 0,
    /// Not announced yet.
    Waiting = 1,
    /// Announced; the announcement timer runs.
    Announced = 2,
    /// The announcement is over; waits for the player to begin.
    ReadyToStart = 3,
    /// Running: the event timer runs and tickets refill.
    Active = 4,
    /// The event time is over; waits for the player to close it.
    ReadyToComplete = 5,
    /// Closed; announced again on the next frame.
    Completed = 6,
};
BOOST_DESCRIBE_ENUM(BigEventState, None, Waiting, Announced, ReadyToStart, Active, ReadyToComplete, Completed)

}  // namespace veloria
