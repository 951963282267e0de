#include "game/salon/construction/construction_mode.h"

#include "game/salon/construction/construction_service.h"
#include "game/salon/model/area.h"
#include "game/salon/model/equipment_slot.h"
#include "game/salon/model/i_salon_container.h"

namespace veloria {

bool ConstructionMode::IsOn() const { return _service.CurrentState().Value() != ConstructionState::None; }

void ConstructionMode::Open() {
    for (const EquipmentType type : {EquipmentType::Workplace, EquipmentType::Decor}) {
        for (BaseArea* area : _salon.AvailableAreaList()) {
            for (EquipmentSlot* slot : area->Slots()) {
                if (slot->Type() == type && _service.IsSlotAvailable(*slot)) return _service.Open(slot);
            }
        }
    }
    _service.Open(std::monostate{});
}

bool ConstructionMode::TryExitConstructionMode() { return _service.TryExitConstructionMode(); }

}  // namespace veloria
