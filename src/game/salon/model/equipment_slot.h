#pragma once

#include "engine/reactive/property.h"
#include "game/salon/equipment/i_equipment_slot.h"

#include <string>
#include <vector>

namespace veloria {

class BaseArea;
class ISalonContainer;
class EquipmentSlot;

/// One place of the salon's floor plan: its area, kind, index and the equipment allowed there.
struct SlotLayout {
    std::string area;
    EquipmentType type = EquipmentType::None;
    std::int32_t index = 0;
    std::vector<std::string> allowed;
};

/// Shows what stands in the salon's slots: the salon's view lends itself to every slot while it is shown.
class ISlotPresenter {
public:
    virtual ~ISlotPresenter() = default;
    /// Creates the view of `model` from its template in the slot; null when it cannot be shown.
    virtual IEquipmentView* SpawnView(EquipmentSlot& slot, EquipmentViewTemplate& view,
                                      IEquipment& model) = 0;
    virtual void PlayUpgradeAnimation(EquipmentSlot& slot) = 0;
};

/// A place in an area where one piece of equipment stands. The salon makes one for every place of the floor
/// plan, closed areas included, before the save is read.
class EquipmentSlot final : public IEquipmentSlot {
public:
    EquipmentSlot(SlotLayout layout, BaseArea& area, const ISalonContainer& salon)
        : _layout(std::move(layout)), _area(area), _salon(salon) {}

    [[nodiscard]] BaseArea& Area() const { return _area; }
    [[nodiscard]] const SlotLayout& Layout() const { return _layout; }
    [[nodiscard]] const std::string& AreaId() const override { return _layout.area; }
    [[nodiscard]] EquipmentType Type() const override { return _layout.type; }
    [[nodiscard]] std::int32_t Index() const override { return _layout.index; }
    [[nodiscard]] IEquipment* CurrentEquipment() const override { return _current.Value(); }
    [[nodiscard]] const engine::ReadOnlyProperty<IEquipment*>& CurrentEquipmentProperty() const {
        return _current;
    }
    void SetCurrentEquipment(IEquipment* equipment) override { _current.Set(equipment); }
    /// The allowed models that exist, in the plan's order.
    [[nodiscard]] std::vector<IEquipment*> AllowedEquipment() const;
    /// Its area is open and something may stand in it.
    [[nodiscard]] bool IsAvailable() const;

    void PlayUpgradeAnimation() override;
    IEquipmentView* SpawnView(EquipmentViewTemplate& view, IEquipment& model) override;
    void SetPresenter(ISlotPresenter* presenter) { _presenter = presenter; }

private:
    SlotLayout _layout;
    BaseArea& _area;
    const ISalonContainer& _salon;
    engine::Property<IEquipment*> _current{nullptr};
    ISlotPresenter* _presenter = nullptr;
};

}  // namespace veloria
