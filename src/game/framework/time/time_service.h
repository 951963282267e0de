#pragma once

#include "game/framework/helpers/date_time.h"

namespace engine {
class Clock;
}

namespace veloria {

/// The device's UTC clock, without the start-up's offset (construction timers read it).
class ITimeService {
public:
    virtual ~ITimeService() = default;
    [[nodiscard]] virtual DateTime Now() const = 0;
};

class TimeService final : public ITimeService {
public:
    explicit TimeService(const engine::Clock& clock) : _clock(clock) {}
    [[nodiscard]] DateTime Now() const override;

private:
    const engine::Clock& _clock;
};

}  // namespace veloria
