#pragma once

#include "game/salon/construction/construction_world.h"

namespace veloria {

class IEquipmentsConfigs;

/// Keeps placed items that must always stand (the reception, the register) out of every slot's offer, so
/// construction mode never removes, replaces or moves them.
class PermanentEquipmentHandler final : public IEquipmentSlotFilter {
public:
    void Inject(const IEquipmentsConfigs& equipmentsConfigs) { _equipmentsConfigs = &equipmentsConfigs; }
    [[nodiscard]] bool IsPassed(const IEquipment& equipment, const EquipmentSlot& slot) const override;

private:
    const IEquipmentsConfigs* _equipmentsConfigs = nullptr;
};

}  // namespace veloria
