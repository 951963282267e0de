/*
 * Keeps one child node with the drawn pieces of an item and replaces it when the model's current
 * skin changes. The painter does the drawing and has to be set before Initialize, since Paint
 * leaves everything as it is without one.
 */
#include "game/salon/view/placed_equipment_view.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "game/salon/equipment/i_equipment.h"
#include "game/salon/equipment/skins_controller.h"

namespace veloria {

namespace {

/// Looks are drawn in sheets under their skin kind's name.
std::string SheetLook(const ISkin* skin) {
    if (!skin) return "default";
    switch (skin->Type()) {
        case SkinType::Recolor:
            return "recolor";
        case SkinType::WhiteGold:
            return "white_gold";
        case SkinType::Pomella:
            return "pomella";
        default:
            return "default";
    }
}

}  // namespace

void PlacedEquipmentView::Initialize(IEquipment& model) {
    model.Skins().CurrentSkin().Subscribe(*this, [this](ISkin* const& skin) { Paint(SheetLook(skin)); });
}

void PlacedEquipmentView::Paint(const std::string& look) {
    if (!_painter) return;
    if (auto* previous = _look.Get()) previous->Destroy();
    engine::Node& node = GetNode().CreateChild("Look");
    _look = &node;
    // A painter that can't draw a look, say pomella, is called again on the same node with
    // default. A failed default isn't tried twice.
    if (!_painter(node, look) && look != "default") _painter(node, "default");
}

void PlacedEquipmentView::PlaySpawnAnimation() {
    engine::tween::PunchScale(GetRuntime().GetTweens(), GetNode(), {0.25f, 0.25f}, engine::Seconds(0.5));
}

void PlacedEquipmentView::Destroy() { GetNode().Destroy(); }

}  // namespace veloria
