#pragma once

#include "engine/reactive/property.h"
#include "game/framework/helpers/time_span.h"

namespace veloria {

/// The salon's day and night: which phase runs and how long it has left.
class IDayNightService {
public:
    virtual ~IDayNightService() = default;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsDay() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<TimeSpan>& CurrentCounter() const = 0;
    [[nodiscard]] virtual float DayDurationInMin() const = 0;
    [[nodiscard]] virtual float NightDurationInMin() const = 0;
    /// A developer's request to put the cycle into a phase of the given length. The salon's cycle keeps its
    /// own phase: the day and the night follow the game clock alone.
    virtual void DebugCurrentState(float /*minutes*/, bool /*isDay*/) {}

    /// The phase of the running cycle, for code with no service at hand; day when none runs.
    [[nodiscard]] static bool IsDayNow();

protected:
    static void SetDayNow(bool isDay);
};

}  // namespace veloria
