#pragma once

#include "game/salon/construction/construction_world.h"

namespace veloria {

class SalonView;

/// The main scene's salon as construction mode sees it: the camera flies to a slot's place and a finished
/// action plays the slot's build effect; each area's floor and walls are its own.
class SalonConstructionWorld final : public IConstructionWorld {
public:
    explicit SalonConstructionWorld(SalonView* view) : _view(view) {}
    [[nodiscard]] IAreaPart* Wall(const BaseArea& area) override;
    [[nodiscard]] IAreaPart* Floor(const BaseArea& area) override;
    void PreviewEquipment(EquipmentSlot&, IEquipment&, float) override {}
    void RemoveEquipmentPreview(EquipmentSlot&) override {}
    void PlayConstructionAnimation(EquipmentSlot& slot) override;
    [[nodiscard]] engine::Node* NodeOf(const ConstructionTarget& target) override;

private:
    SalonView* _view;
};

}  // namespace veloria
