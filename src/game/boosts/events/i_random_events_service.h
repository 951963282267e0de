#pragma once

#include "engine/reactive/property.h"

namespace veloria {

/// The countdown to the next random event of the day.
class IRandomEventsService {
public:
    virtual ~IRandomEventsService() = default;
    /// Drops an event now; a running countdown runs on.
    virtual void ForceGetEvent() = 0;
    /// Starts counting to the next event unless a countdown runs already.
    virtual void BeginCount() = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsAvailable() const = 0;
    /// Seconds left until the next drop.
    [[nodiscard]] virtual float CurrentTimer() const = 0;
};

}  // namespace veloria
