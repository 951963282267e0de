#pragma once

#include "game/startup/formulas/formula_inputs.h"

#include <cstdint>

namespace veloria {

class IConstructable;
class IEquipment;

/// What an equipment model needs of the salon that holds it: its income figures, build times and the
/// purchase that places a finished item. The salon container implements it.
class IEquipmentHost : public virtual ISalonIncome {
public:
    /// Seconds to build, 0 when there is no construction entry.
    [[nodiscard]] virtual std::int32_t GetConstructionTime(const IConstructable& constructable) const = 0;
    /// Takes the item as owned and places it in its first free slot when the mode allows.
    virtual void Buy(IEquipment& equipment) = 0;
};

}  // namespace veloria
