/*
 * Builds the node of an equipment view from its template: the view component, the visualizer with
 * its painter and sprites, and a collider for taps. The visualizer gets all it needs here, because
 * the view's later Initialize starts the drawing.
 */
#include "game/salon/views/equipment_view_spawner.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/framework/input/input_controller.h"
#include "game/salon/equipment/equipment_view_template.h"
#include "game/salon/views/typed_equipment_views.h"

#include <bit>

namespace veloria {

EquipmentView& SpawnEquipmentView(engine::Node& root, const std::string& id,
                                  const EquipmentViewTemplate& design, EquipmentVisualizer::Painter painter,
                                  EquipmentVisualizer::Sprites sprites) {
    engine::Node& node = root.CreateChild(id);
    EquipmentView& view = AddEquipmentView(node, design.ViewClass());
    view.Setup(id, design);
    if (design.Visualizer() == "EquipmentVisualizer") {
        auto& visualizer = node.AddComponent<EquipmentVisualizer>();
        visualizer.SetPainter(std::move(painter));
        visualizer.SetSprites(std::move(sprites));
        visualizer.SetDesign(design.FloorPatch(), design.SpawnWipe(), design.TapWidth(), design.TapHeight());
    } else {
        // The view is still returned, but EquipmentView::Initialize throws for a node without a
        // visualizer.
        engine::log::Error("{}: the template names no visualizer", id);
    }
    auto& collider = node.AddComponent<engine::Collider>();
    // Raising the box by half its height stands it on the node's origin: a tap height of 2 covers
    // 0 to 2.
    collider.SetBox({design.TapWidth(), design.TapHeight()}, {0, design.TapHeight() / 2});
    // The collider wants a layer number, not a mask: a mask of 8 has three trailing zero bits and
    // gives layer 3. This needs a mask with a single bit set.
    collider.SetLayer(static_cast<std::uint8_t>(std::countr_zero(InputController::kSelectionLayerMask)));
    node.SetActive(true);
    return view;
}

}  // namespace veloria
