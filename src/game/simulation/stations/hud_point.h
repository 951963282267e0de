#pragma once

#include "engine/render/draw_types.h"

#include <optional>

namespace engine {
class Node;
}

namespace veloria {

/// Where a node of the world shows in the space of the HUD's flying currencies; none while the scene has
/// no world camera or no HUD.
[[nodiscard]] std::optional<engine::Vec2> HudPointOf(const engine::Node& world);

}  // namespace veloria
