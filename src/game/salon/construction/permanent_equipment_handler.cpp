/*
 * Passes every item except an available one that the configs mark as permanently placed; until
 * Inject supplies the configs, everything passes.
 */
#include "game/salon/construction/permanent_equipment_handler.h"

#include "game/salon/equipment/equipment_configs.h"
#include "game/salon/equipment/i_equipment.h"

namespace veloria {

bool PermanentEquipmentHandler::IsPassed(const IEquipment& equipment, const EquipmentSlot&) const {
    if (!equipment.IsAvailable() || !_equipmentsConfigs) return true;
    return !_equipmentsConfigs->IsPermanentlyPlaced(equipment.ID());
}

}  // namespace veloria
