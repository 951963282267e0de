#pragma once

#include "engine/graphics/renderable.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace veloria {

/// A fixed set of textured triangles in its node's space, sorted like a sprite: floors tiled over a room's
/// outline, and wall pieces cut short where a run ends part-way through a tile.
class WorldMesh : public engine::Component, public engine::Renderable {
public:
    [[nodiscard]] const char* TypeName() const override { return "WorldMesh"; }

    /// Replaces the triangles; `indices` index `vertices` three at a time.
    void SetTriangles(engine::TextureId texture, std::vector<engine::Vertex> vertices,
                      std::vector<std::uint16_t> indices);
    /// Layer and order as sprites have them; `depth` is the world height the mesh sorts at.
    void SetSorting(std::int16_t layer, std::int16_t order, float depth) {
        _layer = layer;
        _order = order;
        _depth = depth;
    }
    [[nodiscard]] engine::TextureId Texture() const { return _texture; }
    [[nodiscard]] std::size_t TriangleCount() const { return _indices.size() / 3; }

    [[nodiscard]] engine::Rect WorldBounds() const override;
    void Render(engine::RenderContext& context) override;

private:
    void RefreshWorldVertices() const;

    engine::TextureId _texture = 0;
    std::vector<engine::Vertex> _local;
    std::vector<std::uint16_t> _indices;
    std::int16_t _layer = 0;
    std::int16_t _order = 0;
    float _depth = 0;
    mutable std::vector<engine::Vertex> _world;
    mutable engine::Rect _bounds;
    mutable std::uint64_t _builtVersion = 0;
};

}  // namespace veloria
