#pragma once

#include "engine/reactive/property.h"

namespace veloria {

/// The tutorial's guidance as other features see it: whether the advisor is on screen.
class ITutorialVisualService {
public:
    virtual ~ITutorialVisualService() = default;
    /// True while the advisor avatar is shown.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& HasActiveAvatar() const = 0;
};

}  // namespace veloria
