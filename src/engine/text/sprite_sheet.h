#pragma once

#include "engine/render/draw_types.h"

#include <optional>
#include <string_view>

namespace engine {

/// One picture that text can show inline.
struct InlineSprite {
    TextureId texture = 0;
    Rect uv;    ///< 0..1 in the texture
    Vec2 size;  ///< pixels at its native size; text scales it to the font size, keeping its shape
};

/// The pictures a label's <sprite=N> and <sprite name="X"> tags refer to.
class SpriteSheet {
public:
    virtual ~SpriteSheet() = default;
    [[nodiscard]] virtual std::optional<InlineSprite> Find(int index) const = 0;
    [[nodiscard]] virtual std::optional<InlineSprite> Find(std::string_view name) const = 0;
};

}  // namespace engine
