/*
 * Serves construction mode from two sources: walls and floors come straight from the area, effects
 * and scene nodes from the salon view. Without a view, effects are skipped and nodes are null.
 */
#include "game/salon/construction/salon_construction_world.h"

#include "game/salon/model/area.h"
#include "game/salon/slots/area_part.h"
#include "game/salon/views/salon_view.h"

namespace veloria {

IAreaPart* SalonConstructionWorld::Wall(const BaseArea& area) { return &area.Wall(); }

IAreaPart* SalonConstructionWorld::Floor(const BaseArea& area) { return &area.Floor(); }

void SalonConstructionWorld::PlayConstructionAnimation(EquipmentSlot& slot) {
    if (_view) _view->PlayUpgradeAnimation(slot);
}

engine::Node* SalonConstructionWorld::NodeOf(const ConstructionTarget& target) {
    if (const EquipmentSlot* slot = TargetAs<EquipmentSlot>(target); slot && _view)
        return _view->SlotNode(*slot);
    // PartNode needs the concrete AreaPart, so a part of another class ends in null.
    if (const auto* part = dynamic_cast<const AreaPart*>(TargetAs<IAreaPart>(target)); part && _view)
        return _view->PartNode(*part);
    return nullptr;
}

}  // namespace veloria
