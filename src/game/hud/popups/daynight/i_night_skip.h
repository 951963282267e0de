#pragma once

#include "engine/reactive/property.h"
#include "game/framework/helpers/time_span.h"

#include <cstdint>

namespace veloria {

/// What the day/night popup needs of the day/night cycle: the phase, the time left, and starting the day
/// early.
class INightSkip {
public:
    virtual ~INightSkip() = default;
    /// A new subscriber gets the current value at once.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsDay() const = 0;
    /// The time left in the phase, refreshed by the cycle's tick.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<TimeSpan>& CurrentCounter() const = 0;
    [[nodiscard]] virtual int LeftStateTimeInSeconds() const = 0;
    /// Gems to skip the rest of the night.
    [[nodiscard]] virtual std::int64_t GetSpeedupHardCost() const = 0;
    /// At night starts a new day; false by day.
    virtual bool TryForceStartDay() = 0;
    /// At night pays the gems and starts the day; false when they do not suffice.
    virtual bool TryPurchaseDay() = 0;
};

}  // namespace veloria
