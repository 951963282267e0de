/*
 * Recolours the vertices of an image with a blend between two colours. The setters store the
 * parameters and mark the mesh dirty, because the blend is baked into the vertices; BuildMeshes
 * lets the base class make the geometry and then paints over its colours.
 */
#include "game/framework/widgets/gradient.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"

#include <algorithm>
#include <cmath>

namespace veloria {

namespace {

/// Each channel of the blend cut to a whole 8-bit step, as the colours are stored.
engine::Color Blend8(engine::Color from, engine::Color to, float t) {
    // Rounds down: halfway from 0 to 1 is 127.5 steps, stored as 127/255.
    auto channel = [t](float a, float b) { return std::floor((a + (b - a) * t) * 255.0f) / 255.0f; };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

void Gradient::SetColors(engine::Color start, engine::Color end) {
    _startColor = start;
    _endColor = end;
    SetMeshDirty();
}

void Gradient::SetOffset(float offset) {
    if (offset < -kOffsetLimit || offset > kOffsetLimit) return;
    _offset = offset;
    SetMeshDirty();
}

void Gradient::SetType(GradientType type) {
    _type = type;
    SetMeshDirty();
}

void Gradient::Paint(std::span<engine::Vertex> vertices) const {
    // The minmax call below needs at least one vertex.
    if (vertices.empty()) return;
    const bool vertical = _type == GradientType::Vertical;
    auto coordinate = [vertical](const engine::Vertex& v) { return vertical ? v.position.y : v.position.x; };
    const auto [low, high] = std::ranges::minmax(vertices, {}, coordinate);
    const float lowest = coordinate(low), highest = coordinate(high);
    const float range = highest - lowest;
    for (auto& vertex : vertices) {
        float t = 1;
        if (range > 0) {
            // Canvas y grows downward, so the top of a vertical blend is the smallest y.
            const float along = vertical ? highest - vertex.position.y : vertex.position.x - lowest;
            // A positive offset moves the blend towards the end colour. For y from 10 to 50 and an
            // offset of 0.25, the vertex at y = 30 gets 20/40 - 0.25 = 0.25, and the top one 0.75.
            t = std::clamp(along / range - _offset, 0.0f, 1.0f);
        }
        vertex.color = Blend8(_endColor, _startColor, t).PackPremultiplied();
    }
}

void Gradient::BuildMeshes(std::vector<engine::GraphicMesh>& meshes) {
    Image::BuildMeshes(meshes);
    // Each mesh is measured separately, so each runs through the blend over its own extent.
    for (auto& mesh : meshes) Paint(mesh.vertices);
}

bool Gradient::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                            std::string& error) {
    if (key != "sprite") return false;
    const engine::SpriteFrame* sprite = context.lookup.sprite ? context.lookup.sprite(value) : nullptr;
    if (!sprite) {
        error = "no sprite \"" + std::string(value) + "\"";
        return false;
    }
    SetSprite(sprite);
    return true;
}

VELORIA_COMPONENT(Gradient);

}  // namespace veloria
