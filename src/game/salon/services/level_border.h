#pragma once

#include "game/startup/design/level_border.h"

#include <cstdint>
#include <span>

namespace veloria {

/// The bonus multiplier at a level: 1 plus what every border begun by then adds.
[[nodiscard]] double LevelBorderMultiplier(std::span<const LevelBorder> borders, std::int32_t level);

}  // namespace veloria
