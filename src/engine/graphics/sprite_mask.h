#pragma once

#include "engine/render/sprite_frame.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct Vertex;

/// A shape in the world that sprites can be cut by: those that name it draw only inside it, or only outside
/// it. The shape is where its picture is at least half opaque; the mask itself is never seen.
class SpriteMask : public Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "SpriteMask"; }
    SpriteMask();

    void SetSprite(const SpriteFrame* sprite);
    [[nodiscard]] const SpriteFrame* Sprite() const { return _sprite ? &*_sprite : nullptr; }
    /// The stencil value the mask writes; world masks use the upper half so they never meet the UI's.
    [[nodiscard]] std::int16_t StencilRef() const { return _stencilRef; }
    /// The mask's quad in world space, or nothing without a sprite.
    void AppendWorldQuad(std::vector<Vertex>& vertices) const;

private:
    std::optional<SpriteFrame> _sprite;
    std::int16_t _stencilRef;
};

/// Whether a sprite is cut by a mask, and how.
enum class MaskInteraction : std::uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

}  // namespace engine
