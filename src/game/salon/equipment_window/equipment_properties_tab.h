#pragma once

#include "engine/scene/component.h"
#include "game/salon/equipment_window/i_equipment_info_tab.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class RectTransform;
}  // namespace engine

namespace veloria {

class EquipmentInfoView;
class EquipmentPropertyUpgradeView;

/// The properties tab of the equipment window: the header and one upgrade row per property of the item.
/// The rows are the tab's own, one per property type; a property without a row is left out.
class EquipmentPropertiesTab final : public engine::Component, public IEquipmentInfoTab {
public:
    [[nodiscard]] const char* TypeName() const override { return "EquipmentPropertiesTab"; }

    [[nodiscard]] EquipmentInfoTab Type() const override { return EquipmentInfoTab::Properties; }
    [[nodiscard]] std::vector<IEquipmentInfoSlot*> Slots() const override;
    void ShowEquipment(IEquipment& equipment) override;
    void Hide() override;
    [[nodiscard]] std::optional<float> GetCustomHeight() const override { return std::nullopt; }

    [[nodiscard]] const std::vector<EquipmentPropertyUpgradeView*>& Rows() const { return _upgrades; }

protected:
    void OnCreate() override;

private:
    void Clear();

    EquipmentInfoView* _equipmentInfoView = nullptr;
    engine::RectTransform* _rowsRoot = nullptr;
    std::vector<EquipmentPropertyUpgradeView*> _upgradesPrefabs;
    std::vector<EquipmentPropertyUpgradeView*> _upgrades;
    BOOST_DESCRIBE_CLASS(EquipmentPropertiesTab, (), (), (), (_equipmentInfoView, _rowsRoot))
};

}  // namespace veloria
