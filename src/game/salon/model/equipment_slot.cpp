/*
 * Resolves which equipment a slot of the floor plan may hold, and passes its visual work to the
 * presenter, which is present only while the salon is shown.
 */
#include "game/salon/model/equipment_slot.h"

#include "engine/core/log.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/model/area.h"
#include "game/salon/model/i_salon_container.h"

namespace veloria {

std::vector<IEquipment*> EquipmentSlot::AllowedEquipment() const {
    std::vector<IEquipment*> allowed;
    for (const auto& id : _layout.allowed) {
        // Ids without a model are skipped, so the result may be shorter than the layout's list.
        if (IEquipment* model = _salon.GetEquipment([&id](const IEquipment& e) { return e.ID() == id; }))
            allowed.push_back(model);
    }
    return allowed;
}

bool EquipmentSlot::IsAvailable() const { return _area.IsAvailable() && !AllowedEquipment().empty(); }

void EquipmentSlot::PlayUpgradeAnimation() {
    if (_presenter) _presenter->PlayUpgradeAnimation(*this);
}

// Returns null without a presenter, so callers must check the view.
IEquipmentView* EquipmentSlot::SpawnView(EquipmentViewTemplate& view, IEquipment& model) {
    if (!_presenter) {
        engine::log::Error("Slot {} is not shown anywhere, so {} cannot stand in it", Name(), model.ID());
        return nullptr;
    }
    return _presenter->SpawnView(*this, view, model);
}

}  // namespace veloria
