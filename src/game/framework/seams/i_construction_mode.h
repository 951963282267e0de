#pragma once

namespace veloria {

/// What the lower panel asks of the construction mode.
class IConstructionMode {
public:
    virtual ~IConstructionMode() = default;
    [[nodiscard]] virtual bool IsOn() const = 0;
    /// Enters construction mode aimed at nothing in particular.
    virtual void Open() = 0;
    /// Leaves it when it is on; true when it was.
    virtual bool TryExitConstructionMode() = 0;
};

}  // namespace veloria
