#include "game/salon/construction/salon_construction_world.h"

#include "game/salon/view/salon_view.h"

namespace veloria {

void SalonConstructionWorld::PlayConstructionAnimation(EquipmentSlot& slot) {
    if (_view) _view->PlayUpgradeAnimation(slot);
}

engine::Node* SalonConstructionWorld::NodeOf(const ConstructionTarget& target) {
    if (const EquipmentSlot* slot = TargetAs<EquipmentSlot>(target); slot && _view)
        return _view->SlotNode(*slot);
    return nullptr;
}

}  // namespace veloria
