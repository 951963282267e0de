#pragma once

#include "game/salon/equipment/i_time_service.h"

namespace engine {
class Clock;
}  // namespace engine

namespace veloria {

/// The device's UTC time from the application's clock, as construction timers read it.
class DeviceTimeService final : public ITimeService {
public:
    explicit DeviceTimeService(const engine::Clock& clock) : _clock(clock) {}
    [[nodiscard]] DateTime Now() const override;

private:
    const engine::Clock& _clock;
};

}  // namespace veloria
