#pragma once

#include "game/salon/views/equipment_visualizer.h"

namespace engine {
class Node;
}

namespace veloria {

class EquipmentView;
class EquipmentViewTemplate;
class IEquipment;

/// Stands a template's view under a slot's node: the view class it names, its visualizer, tap area and
/// wipe, drawn by `painter`. The model initialises the view itself.
EquipmentView& SpawnEquipmentView(engine::Node& root, const std::string& id,
                                  const EquipmentViewTemplate& design, EquipmentVisualizer::Painter painter,
                                  EquipmentVisualizer::Sprites sprites);

}  // namespace veloria
