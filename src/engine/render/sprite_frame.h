#pragma once

#include "engine/render/draw_types.h"

namespace engine {

/// Nine-slice insets in pixels of the sprite's own size.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
    [[nodiscard]] bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool operator==(const Insets&) const = default;
};

/// Where one named picture lies in its texture, and how it is anchored and sliced.
struct SpriteFrame {
    TextureId texture = 0;
    Rect uv{0, 0, 1, 1};     ///< in the texture, 0..1 with v = 0 at the picture's top
    Vec2 size{0, 0};         ///< in pixels of the 1080x1920 reference
    Vec2 pivot{0.5f, 0.5f};  ///< fractions of the size from the top left
    Insets border;
    bool operator==(const SpriteFrame&) const = default;
};

}  // namespace engine
