#pragma once

#include "engine/core/clock.h"
#include "game/framework/helpers/stamps.h"
#include "game/salon/equipment/i_time_service.h"

namespace veloria {

/// The device's UTC time read from the engine's clock, which tests and the playtest driver may replace.
class ClockTimeService final : public ITimeService {
public:
    explicit ClockTimeService(const engine::Clock& clock) : _clock(clock) {}
    [[nodiscard]] DateTime Now() const override { return UnixTimeToDateTime(_clock.UtcMilliseconds()); }

private:
    const engine::Clock& _clock;
};

}  // namespace veloria
