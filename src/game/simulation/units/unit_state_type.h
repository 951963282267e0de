#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace veloria {

/// The kind of state a customer or an employee is asked to enter.
enum class UnitStateType : std::int32_t {
    Idle = 0,
    Working = 1,
    Reserved = 2,
    Resting = 3,
    Queuing = 4,
    Paying = 5,
    Left = 6,
    Enqueuing = 7,
    Service = 8,
    Scandalist = 9,
    Processing = 10,
    GoingToSalon = 11,
};
BOOST_DESCRIBE_ENUM(UnitStateType, Idle, Working, Reserved, Resting, Queuing, Paying, Left, Enqueuing,
                    Service, Scandalist, Processing, GoingToSalon)

/// A customer's movement phase; the leaving state reads it to choose the way out.
enum class MovingState : std::int32_t {
    None = 0,
    GoingToQueue = 1,
    Awaiting = 2,
    ReadyToMove = 3,
    Moving = 4,
    Processing = 5,
    LeavingPaid = 6,
    LeavingSad = 7,
    LeavingNormal = 8,
};
BOOST_DESCRIBE_ENUM(MovingState, None, GoingToQueue, Awaiting, ReadyToMove, Moving, Processing, LeavingPaid,
                    LeavingSad, LeavingNormal)

/// Where a customer entered the salon.
enum class SpawnPoint : std::int32_t { None = 0, East = 1, West = 2, Entrance = 3, Corner = 4, Salon = 5 };
BOOST_DESCRIBE_ENUM(SpawnPoint, None, East, West, Entrance, Corner, Salon)

}  // namespace veloria
