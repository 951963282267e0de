/*
 * Binds the properties of an item to rows that already exist in the tab. OnCreate collects the
 * rows and switches them off, ShowEquipment matches them to properties by type, and Clear releases
 * them for the next item. A row counts as free while its Property() is null, so the matching
 * depends on the Clear that runs before it.
 */
#include "game/salon/equipment_window/equipment_properties_tab.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/equipment_window/equipment_info_view.h"
#include "game/salon/equipment_window/equipment_property_upgrade_view.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(EquipmentPropertiesTab);

void EquipmentPropertiesTab::OnCreate() {
    engine::Node& root = _rowsRoot ? _rowsRoot->GetNode() : GetNode();
    _upgradesPrefabs = root.GetComponentsInChildren<EquipmentPropertyUpgradeView>(true);
    for (EquipmentPropertyUpgradeView* row : _upgradesPrefabs) row->GetNode().SetActive(false);
    if (!_equipmentInfoView) _equipmentInfoView = GetNode().GetComponentInChildren<EquipmentInfoView>(true);
}

std::vector<IEquipmentInfoSlot*> EquipmentPropertiesTab::Slots() const {
    return {_upgrades.begin(), _upgrades.end()};
}

void EquipmentPropertiesTab::ShowEquipment(IEquipment& equipment) {
    GetNode().SetActive(true);
    Clear();
    // Rows line up in the order of Properties(), since each goes to the end when bound. For a
    // register with Income, Speed, Tips the pass after the loop turns this into Tips, Income,
    // Speed.
    const bool cashRegister = HeaderKindOf(equipment.ID()) == EquipmentHeaderKind::CashRegister;
    for (IEquipmentProperty* property : equipment.Properties()) {
        // Setup fills Property() at once, so a later property of the same type passes over this
        // row. With one Speed row, a second Speed property is logged and skipped.
        auto row = std::ranges::find_if(_upgradesPrefabs, [&](const EquipmentPropertyUpgradeView* candidate) {
            return candidate->Type() == property->Type() && !candidate->Property();
        });
        if (row == _upgradesPrefabs.end()) {
            engine::log::Error("The properties tab has no row for {}",
                               boost::describe::enum_to_string(property->Type(), "?"));
            continue;
        }
        (*row)->Setup(*property).GetNode().SetAsLastSibling();
        _upgrades.push_back(*row);
    }
    // The register leads with its tips.
    for (EquipmentPropertyUpgradeView* row : _upgrades)
        if (cashRegister && row->Type() == EquipmentPropertyType::Tips) row->GetNode().SetSiblingIndex(0);
    if (_equipmentInfoView) _equipmentInfoView->ShowEquipment(equipment);
}

// The rows themselves stay in _upgradesPrefabs, ready to be bound again.
void EquipmentPropertiesTab::Clear() {
    for (EquipmentPropertyUpgradeView* row : _upgrades) row->Clear();
    _upgrades.clear();
}

void EquipmentPropertiesTab::Hide() {
    Clear();
    GetNode().SetActive(false);
}

}  // namespace veloria
