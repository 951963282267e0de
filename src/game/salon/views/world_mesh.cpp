/*
 * Draws triangles given in node space from a cached copy in world space. Render and WorldBounds
 * both refresh that copy first, so their order does not matter, and it is recomputed when the
 * node's transform version has changed.
 */
#include "game/salon/views/world_mesh.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

#include <glm/common.hpp>

namespace veloria {

void WorldMesh::SetTriangles(engine::TextureId texture, std::vector<engine::Vertex> vertices,
                             std::vector<std::uint16_t> indices) {
    _texture = texture;
    _local = std::move(vertices);
    _indices = std::move(indices);
    // Without this reset a node that has not moved would go on drawing the old vertices.
    _builtVersion = 0;
}

void WorldMesh::RefreshWorldVertices() const {
    const std::uint64_t version = GetNode().TransformVersion();
    if (version == _builtVersion) return;
    _builtVersion = version;
    const auto& matrix = GetNode().WorldMatrix();
    _world = _local;
    // Starting inside out lets the first vertex set both corners: (2,5) and (4,1) give lo (2,1),
    // hi (4,5) and a rect of 2 by 4.
    engine::Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& vertex : _world) {
        const glm::vec3 p = matrix * glm::vec3(vertex.position, 1);
        vertex.position = {p.x, p.y};
        lo = glm::min(lo, vertex.position);
        hi = glm::max(hi, vertex.position);
    }
    _bounds = _world.empty() ? engine::Rect{} : engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

engine::Rect WorldMesh::WorldBounds() const {
    RefreshWorldVertices();
    return _bounds;
}

void WorldMesh::Render(engine::RenderContext& context) {
    if (_indices.empty()) return;
    RefreshWorldVertices();
    engine::DrawCommand command;
    command.texture = _texture;
    command.key = engine::SortKey{_layer, _order, _depth};
    command.vertices = _world;
    command.indices = _indices;
    context.renderer.Submit(command);
}

}  // namespace veloria
