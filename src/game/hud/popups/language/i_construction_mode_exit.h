#pragma once

namespace veloria {

/// Leaving construction mode before the game reloads (a reload happens only from the main mode).
class IConstructionModeExit {
public:
    virtual ~IConstructionModeExit() = default;
    /// Back to the main mode when construction mode is on; true when it was on.
    virtual bool TryExitConstructionMode() = 0;
};

}  // namespace veloria
