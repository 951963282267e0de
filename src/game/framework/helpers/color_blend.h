#pragma once

#include "engine/render/draw_types.h"

namespace veloria {

/// The colour `t` of the way from `from` to `to`, every channel alpha included; `t` is not clamped.
[[nodiscard]] inline engine::Color BlendColors(const engine::Color& from, const engine::Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace veloria
