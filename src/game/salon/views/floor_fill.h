#pragma once

#include "engine/render/sprite_frame.h"

#include <cstdint>
#include <span>
#include <vector>

namespace veloria {

/// Covers a world polygon with a floor picture repeating on the screen plane, its top-left corner at
/// `origin`, so that neighbouring rooms line up with the floor grid. The picture may sit anywhere in an atlas
/// page: every triangle is cut at the repeats and mapped into the picture's own rectangle. Returns false and
/// appends nothing when the polygon cannot be triangulated or the picture has no size.
bool AppendFloorFill(std::vector<engine::Vertex>& vertices, std::vector<std::uint16_t>& indices,
                     std::span<const engine::Vec2> polygon, const engine::SpriteFrame& picture,
                     engine::Vec2 origin = {0, 0}, std::uint32_t color = 0xFFFFFFFF);

}  // namespace veloria
