/*
 * Joins an equipment model to what stands for it on a node: the visualizer that draws it and the
 * ornaments that follow its level. Setup comes first and copies the template's data; Initialize
 * then connects the model, and a view that never gets one acts as a construction preview. Taps,
 * placement and spawn requests come in here and are passed on or answered from the template's
 * data.
 */
#include "game/salon/views/equipment_view.h"

#include "engine/scene/node.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/salon_events.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/views/equipment_ornaments.h"
#include "game/salon/views/equipment_visualizer.h"
#include "game/startup/adverts/is_handler.h"

#include <algorithm>
#include <stdexcept>

namespace veloria {

void EquipmentView::Setup(std::string id, const EquipmentViewTemplate& design) {
    _id = std::move(id);
    _allowedPlaces = design.AllowedPlaces();
    _points = design.Points();
}

void EquipmentView::Initialize(IEquipment& model) {
    _model = &model;
    auto* visualizer = GetNode().GetComponent<EquipmentVisualizer>();
    if (!visualizer) throw std::runtime_error("Visualiser is null: " + model.ID());
    _visualizer = visualizer;
    // The visualizer is connected first; the ornaments then make a silent first pass over whatever
    // look is there and hear of later ones through the redraw callback.
    visualizer->SetController(model.Skins());
    auto* ornaments = GetNode().GetComponent<EquipmentOrnaments>();
    if (!ornaments) ornaments = &GetNode().AddComponent<EquipmentOrnaments>();
    _ornaments = ornaments;
    ornaments->Init(model, *visualizer);
}

void EquipmentView::HandlePlacedArea(const std::string& areaId) {
    if (auto* visualizer = _visualizer.Get())
        visualizer->HandlePlacedArea(areaId, _floorSkin ? _floorSkin(areaId) : std::string());
}

void EquipmentView::PlaySpawnAnimation(std::function<void()> onComplete) {
    if (auto* visualizer = _visualizer.Get()) {
        visualizer->PlaySpawnAnimation(std::move(onComplete));
        return;
    }
    // With no visualizer there is nothing to wait for, so the item shows and the caller is told at
    // once. A caller that waits for the end before it goes on would otherwise be stuck.
    GetNode().SetActive(true);
    if (onComplete) onComplete();
}

void EquipmentView::Destroy() { GetNode().Destroy(); }

void EquipmentView::OnSelect() {
    if (!_model) {
        // A construction preview stands for its slot: the tap goes to the nearest selectable holder.
        for (engine::Node* node = GetNode().Parent(); node; node = node->Parent()) {
            // The search begins at the parent, so the preview can't find itself and call OnSelect
            // without end.
            if (auto* holder = node->GetComponent<ISelectable>()) {
                holder->OnSelect();
                return;
            }
        }
        return;
    }
    // The selection is announced whether or not there is an advert handler.
    if (ISHandler* adverts = ISHandler::Instance()) adverts->ShowInterstial("equipment_click");
    OnSelected();
}

void EquipmentView::OnSelected() { EventsHolder<OnSelectEquipment>::Invoke({this}); }

bool EquipmentView::CanBePlacedAt(const std::string& area) const {
    // A template without places fits nowhere.
    return std::ranges::any_of(_allowedPlaces,
                               [&](const EquipmentPlace& place) { return place._area == area; });
}

bool EquipmentView::CanBePlacedAt(const std::string& area, std::int32_t index) const {
    // The area and the index are matched apart, as the templates are authored.
    return CanBePlacedAt(area) && std::ranges::any_of(_allowedPlaces, [&](const EquipmentPlace& place) {
               // Two different places may satisfy the two checks: with places (Hall, 0) and (Spa,
               // 2), Hall at index 2 is accepted.
               return place._index == index;
           });
}

void EquipmentView::HideDecor() {
    if (auto* ornaments = _ornaments.Get()) ornaments->Hide();
}

std::optional<engine::Vec2> EquipmentView::Point(const std::string& name) const {
    // Only the node's position is added: an offset of (1, 0.5) on a node at (10, 4) gives (11,
    // 4.5). The first of several points with the same name wins.
    for (const auto& point : _points)
        if (point._name == name) return GetNode().WorldPosition() + engine::Vec2{point._x, point._y};
    return std::nullopt;
}

}  // namespace veloria
