#pragma once

#include "game/framework/helpers/date_time.h"

namespace veloria {

/// The device's clock in UTC, without the start-up offset of the game clock: construction timers run on it
/// so that they survive closing the game.
class ITimeService {
public:
    virtual ~ITimeService() = default;
    [[nodiscard]] virtual DateTime Now() const = 0;
};

}  // namespace veloria
