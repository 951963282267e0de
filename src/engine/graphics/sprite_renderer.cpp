/*
 * Draws a sprite by building its quad around the pivot, moving it into world space and submitting
 * it with a sort key. A plain frame becomes one quad and a bordered one is sliced. With a usable
 * mask, a stencil command goes first and the sprite's own command then refers to its value. Bounds
 * come from the same pivot arithmetic, so culling matches what is drawn.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite_mesh.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace engine {

void SpriteRenderer::SetSprite(const SpriteFrame* sprite) {
    if (sprite) {
        _sprite = *sprite;
    } else {
        _sprite.reset();
    }
}

Rect SpriteRenderer::WorldBounds() const {
    if (!_sprite) return {};
    const Vec2 size = _sprite->size / kPixelsPerUnit;
    // The pivot's y is measured from the picture's top. An 80x120 pixel frame with pivot (0.5, 1)
    // is 2x3 units with its bottom left at (-1, 0).
    const Vec2 origin{-_sprite->pivot.x * size.x, -(1 - _sprite->pivot.y) * size.y};
    const Vec2 corners[4] = {origin, origin + Vec2{size.x, 0}, origin + size, origin + Vec2{0, size.y}};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const auto& corner : corners) {
        // All four corners are transformed, because under rotation any of them can be the extreme
        // one.
        const Vec2 p = GetNode().TransformPoint(corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SpriteRenderer::Render(RenderContext& context) {
    if (!_sprite || _color.a <= 0) return;
    const Vec2 size = _sprite->size / kPixelsPerUnit;
    // Local space is y up with the pivot at the origin; the picture's top is at the top.
    Rect dest{-_sprite->pivot.x * size.x, -(1 - _sprite->pivot.y) * size.y, size.x, size.y};
    if (_flipX) {
        // Swaps the left and right edges within the same area, so WorldBounds needs no case for
        // flipping.
        dest.x += dest.width;
        dest.width = -dest.width;
    }
    _vertices.clear();
    const std::uint32_t color = _color.PackPremultiplied();
    if (_sprite->border.IsEmpty()) {
        AppendQuad(_vertices, dest, _sprite->uv, color, YAxis::Up);
    } else {
        AppendSliced(_vertices, *_sprite, dest, color, YAxis::Up);
    }
    const auto& world = GetNode().WorldMatrix();
    for (auto& v : _vertices) {
        // The third component of 1 makes the matrix apply its translation.
        const glm::vec3 p = world * glm::vec3(v.position, 1);
        v.position = {p.x, p.y};
    }
    DrawCommand command;
    command.texture = _sprite->texture;
    // The offset changes only the sorting height, not the drawn position.
    command.key = SortKey{_layer, _order, GetNode().WorldPosition().y + _depthOffset};
    command.renderLayer = _renderLayer;
    const SpriteMask* mask = _maskInteraction == MaskInteraction::None ? nullptr : _mask.Get();
    // A disabled mask or one without a sprite is ignored, and the sprite draws whole.
    if (mask && mask->IsActiveAndEnabled() && mask->Sprite()) {
        // The mask goes in just before the sprite with the same key; equal keys keep submission order.
        _maskVertices.clear();
        mask->AppendWorldQuad(_maskVertices);
        // Copied before the sprite's vertices are set, so it shares the key and render layer but
        // gets its own geometry.
        DrawCommand stencil = command;
        stencil.texture = mask->Sprite()->texture;
        stencil.material = Material::Mask;
        stencil.stencilRef = mask->StencilRef();
        stencil.vertices = _maskVertices;
        context.renderer.Submit(stencil);
        // The sign carries the mode: with value 130, 130 draws inside the mask and -130 outside
        // it.
        command.stencilRef = _maskInteraction == MaskInteraction::VisibleInsideMask
                                 ? mask->StencilRef()
                                 : static_cast<std::int16_t>(-mask->StencilRef());
    }
    command.vertices = _vertices;
    context.renderer.Submit(command);
}

}  // namespace engine
