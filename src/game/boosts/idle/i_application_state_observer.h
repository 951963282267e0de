#pragma once

#include "engine/reactive/property.h"

namespace veloria {

/// Whether the game is in front of the player: false while it sits in the background, true again on return.
class IApplicationStateObserver {
public:
    virtual ~IApplicationStateObserver() = default;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsFocused() const = 0;
};

}  // namespace veloria
