/*
 * Builds and drives a row of dots for the salon's selectable equipment, and pages between the
 * placed items. RedrawDotsState sorts the dots and stores on each one whether it is selected;
 * SwitchEquipment later reads those flags, picks a neighbour and raises the event. Paging does not
 * move the selection itself: that happens when RedrawDotsState runs with the new id. Both of them
 * call Initialize first, which builds the dots once and needs Inject to have run.
 */
#include "game/salon/equipment_window/equipments_order_view.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/market/shop_parts.h"
#include "game/salon/model/i_salon_container.h"

#include <algorithm>
#include <cmath>

namespace veloria {

VELORIA_COMPONENT(EquipmentDotView);
VELORIA_COMPONENT(EquipmentsOrderView);

namespace {

using shop_parts::SetActive;

constexpr std::string_view kDotTemplate = "ui/equipment/equipment_dot";

}  // namespace

// The two fixed ids ignore availability. For the rest, an item of order 3 gets 3 once placed and
// 103 before that, so with orders below 50 the sequence is reception, placed items, cash register,
// items not placed.
std::int32_t EquipmentDotOrder(std::string_view id, float order, bool available) {
    if (id == "Reception") return -1;
    if (id == "CashRegister") return 50;
    return static_cast<std::int32_t>(std::nearbyint(order)) + (available ? 0 : 100);
}

int ChooseEquipmentDot(const std::vector<bool>& available, int selected, int delta) {
    const int count = static_cast<int>(available.size());
    const auto first = std::find(available.begin(), available.end(), true);
    if (first == available.end()) return -1;
    const int f = static_cast<int>(first - available.begin());
    // The reverse search counts from the end: for {1,0,1,0} it finds position 1, so l = 4 - 1 - 1
    // = 2. With f = 0, a step of 1 from dot 0 tries 1, skips it and returns 2; from dot 2 it
    // reaches 3, passes l and wraps to 0.
    const int l =
        count - 1 -
        static_cast<int>(std::find(available.rbegin(), available.rend(), true) - available.rbegin());
    int t = selected + delta;
    // A dot not placed may lie between placed ones (the reception and the register keep fixed places):
    // the step goes on past it in the same direction.
    const int step = delta < 0 ? -1 : 1;
    // After the two wrap tests t lies between f and l, both available, so the index is in range
    // and the walk ends at one of them at the latest.
    for (int guard = 0; guard <= count; ++guard) {
        if (t > l) t = f;
        if (t < f) t = l;
        if (available[static_cast<std::size_t>(t)]) return t;
        t += step;
    }
    return f;
}

std::int32_t EquipmentDotView::Order() const {
    if (!Equipment) return 1000;
    return EquipmentDotOrder(Equipment->ID(), Equipment->Order(), Equipment->IsAvailable());
}

void EquipmentDotView::UpdateState(bool isSelected) {
    IsAvailable = Equipment && Equipment->IsAvailable();
    IsSelected = isSelected;
    SetActive(_notGained, !IsAvailable);
    SetActive(_gained, IsAvailable);
    SetActive(_selected, IsSelected);
}

void EquipmentsOrderView::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    if (_previousEquipment) _previousEquipment->Clicked.Subscribe(*this, [this] { SwitchEquipment(-1); });
    if (_nextEquipment) _nextEquipment->Clicked.Subscribe(*this, [this] { SwitchEquipment(1); });
    engine::Node& root = _dotsRoot ? _dotsRoot->GetNode() : GetNode();
    auto* templates = GetRuntime().Find<engine::ITemplateInstantiator>();
    std::vector<EquipmentDotView*> spare = root.GetComponentsInChildren<EquipmentDotView>(true);
    for (IEquipment* equipment : _salonContainer->SelectableEquipments()) {
        EquipmentDotView* dot = nullptr;
        // Dots already under the root are used first, in their order; copies are made once these
        // run out.
        if (!spare.empty()) {
            dot = spare.front();
            spare.erase(spare.begin());
        } else if (engine::Node* copy = templates ? templates->Instantiate(kDotTemplate, root) : nullptr) {
            dot = copy->GetComponent<EquipmentDotView>();
        }
        // Without a dot the loop stops, so the pager covers just the items before this one.
        if (!dot) {
            engine::log::Error("The equipment pager has no dot for {}", equipment->ID());
            break;
        }
        dot->GetNode().SetActive(true);
        dot->Equipment = equipment;
        _dots.push_back(dot);
    }
    for (EquipmentDotView* dot : spare) dot->GetNode().SetActive(false);
}

void EquipmentsOrderView::RedrawDotsState(const std::string& selectedId) {
    Initialize();
    std::vector<std::pair<std::int32_t, std::size_t>> keys;
    // Pairing the key with the old index makes ties keep their present order. The sort is repeated
    // on each redraw because a key changes when its item is placed, from 103 to 3 for instance.
    for (std::size_t i = 0; i < _dots.size(); ++i) keys.emplace_back(_dots[i]->Order(), i);
    std::sort(keys.begin(), keys.end());
    std::vector<EquipmentDotView*> sorted;
    for (const auto& [key, i] : keys) sorted.push_back(_dots[i]);
    _dots = std::move(sorted);
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        _dots[i]->GetNode().SetSiblingIndex(i);
        _dots[i]->UpdateState(_dots[i]->Equipment && _dots[i]->Equipment->ID() == selectedId);
    }
}

void EquipmentsOrderView::SwitchEquipment(int delta) {
    Initialize();
    std::vector<bool> available;
    int selected = -1;
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        available.push_back(_dots[i]->Equipment && _dots[i]->Equipment->IsAvailable());
        if (selected < 0 && _dots[i]->IsSelected) selected = static_cast<int>(i);
    }
    // With no dot selected, selected is still -1: a step of 1 tries index 0, while a step of -1
    // gives -2 and wraps to the last placed dot.
    const int chosen = ChooseEquipmentDot(available, selected, delta);
    if (chosen >= 0) _onEquipmentSwitched.Raise(_dots[static_cast<std::size_t>(chosen)]->Equipment);
}

}  // namespace veloria
