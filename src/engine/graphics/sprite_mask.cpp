/*
 * Gives each mask a stencil value and builds its quad in world space. The sprite renderer reads
 * both when it draws a masked sprite, so the mask submits nothing itself.
 */
#include "engine/graphics/sprite_mask.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/render/sprite_mesh.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

constexpr std::int16_t kFirstWorldRef = 128;
constexpr std::int16_t kLastWorldRef = 255;

// After 255 the count returns to 128, so the 129th mask made on a thread shares its value with the
// first.
std::int16_t NextStencilRef() {
    // Masks that overlap on screen at once are few; cycling through 128 values keeps them apart.
    static thread_local std::int16_t next = kFirstWorldRef;
    const std::int16_t ref = next;
    next = next == kLastWorldRef ? kFirstWorldRef : static_cast<std::int16_t>(next + 1);
    return ref;
}

}  // namespace

SpriteMask::SpriteMask() : _stencilRef(NextStencilRef()) {}

void SpriteMask::SetSprite(const SpriteFrame* sprite) {
    if (sprite) {
        // The frame is copied, so the caller's object need not outlive the call.
        _sprite = *sprite;
    } else {
        _sprite.reset();
    }
}

void SpriteMask::AppendWorldQuad(std::vector<Vertex>& vertices) const {
    if (!_sprite) return;
    const Vec2 size = _sprite->size / SpriteRenderer::kPixelsPerUnit;
    const Rect dest{-_sprite->pivot.x * size.x, -(1 - _sprite->pivot.y) * size.y, size.x, size.y};
    // Only vertices added here are transformed; those already in the caller's vector stay
    // untouched.
    const std::size_t first = vertices.size();
    AppendQuad(vertices, dest, _sprite->uv, 0xFFFFFFFF, YAxis::Up);
    const auto& world = GetNode().WorldMatrix();
    for (std::size_t i = first; i < vertices.size(); ++i) {
        const glm::vec3 p = world * glm::vec3(vertices[i].position, 1);
        vertices[i].position = {p.x, p.y};
    }
}

}  // namespace engine
