/*
 * Draws the nail as one coloured triangle mesh and converts between nail units and the node's
 * local space. The setters copy what they are given and mark the mesh dirty; BuildMeshes then lays
 * down the polish, the gloss, the rim and the optional guide, in that order, so that later parts
 * cover earlier ones. All positions go through ToLocal, and NailX undoes its horizontal part for a
 * caller that has a local point.
 */
#include "game/events/manicure/nail_mesh_view.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace veloria {

namespace {

// Blends alpha along with the colour and does not clamp: t = 0 gives a, t = 1 gives b.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

engine::Vertex MakeVertex(engine::Vec2 position, engine::Color color) {
    engine::Vertex vertex;
    vertex.position = position;
    vertex.uv = {0, 0};
    vertex.color = color.PackPremultiplied();
    return vertex;
}

/// A band of `width` along the segment a-b, as two triangles.
void AddSegment(engine::GraphicMesh& mesh, engine::Vec2 a, engine::Vec2 b, float width, engine::Color color) {
    const engine::Vec2 along = b - a;
    const float length = std::hypot(along.x, along.y);
    // A segment this short has no usable direction, and dividing by its length would blow up.
    if (length <= 1e-4f) return;
    // The segment turned by 90 degrees and cut to half the width. From (0,0) to (10,0) with width
    // 4 it is (0,2), so the corners are (0,-2), (0,2), (10,2) and (10,-2).
    const engine::Vec2 side = engine::Vec2{-along.y, along.x} / length * (width * 0.5f);
    // Taken before the corners are added, since the indices count from here. A full nail with its
    // guide comes to 608 vertices, well within 16 bits.
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    for (const engine::Vec2 corner : {a - side, a + side, b + side, b - side})
        mesh.vertices.push_back(MakeVertex(corner, color));
    mesh.indices.insert(
        mesh.indices.end(),
        {first, static_cast<std::uint16_t>(first + 1), static_cast<std::uint16_t>(first + 2), first,
         static_cast<std::uint16_t>(first + 2), static_cast<std::uint16_t>(first + 3)});
}

}  // namespace

engine::Color HueColor(float hue) {
    struct Stop {
        float at;
        engine::Color color;
    };
    // The stops must rise in `at`, because the loop takes the first one not below the hue. The
    // first and last colours are equal, so the scale closes like a wheel.
    static const std::array<Stop, 9> stops{{{0, engine::Color::FromHex("#FF5A6E")},
                                            {0.13f, engine::Color::FromHex("#FFB043")},
                                            {0.17f, engine::Color::FromHex("#FFD84A")},
                                            {0.325f, engine::Color::FromHex("#7ED957")},
                                            {0.52f, engine::Color::FromHex("#3FD6D0")},
                                            {0.6f, engine::Color::FromHex("#4FA8F5")},
                                            {0.77f, engine::Color::FromHex("#9470DE")},
                                            {0.9f, engine::Color::FromHex("#F25FC0")},
                                            {1, engine::Color::FromHex("#FF5A6E")}}};
    const float h = std::clamp(hue, 0.0f, 1.0f);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (h > stops[i].at) continue;
        const float span = stops[i].at - stops[i - 1].at;
        // A hue of 0.15 lies between the stops 0.13 and 0.17, so it mixes their colours half and
        // half.
        return Mix(stops[i - 1].color, stops[i].color, span > 0 ? (h - stops[i - 1].at) / span : 0);
    }
    return stops.back().color;
}

void NailMeshView::SetMesh(const NailMesh& mesh) {
    _mesh = mesh;
    SetMeshDirty();
}

void NailMeshView::SetGuide(const NailMesh* guide) {
    if (guide)
        _guide = *guide;
    else
        _guide.reset();
    SetMeshDirty();
}

void NailMeshView::SetPolish(engine::Color polish) {
    // An unchanged colour causes no rebuild; SetMesh and SetGuide have no such check and mark the
    // mesh dirty on each call.
    if (polish == _polish) return;
    _polish = polish;
    SetMeshDirty();
}

float NailMeshView::Scale() const {
    const auto* rect = GetNode().GetComponent<engine::RectTransform>();
    const float width = rect ? rect->Size().x : _referenceWidth;
    // Only the width counts, so the nail keeps its proportions in a rectangle of another shape. A
    // reference width of zero or less gives 1.
    return _referenceWidth > 0 ? width / _referenceWidth : 1;
}

engine::Vec2 NailMeshView::ToLocal(engine::Vec2 nail) const {
    const auto* rect = GetNode().GetComponent<engine::RectTransform>();
    const engine::Rect bounds = rect ? rect->LocalRect() : engine::Rect{};
    const float scale = Scale();
    // Nail y grows upward and local y downward, hence the minus. The origin is in reference pixels
    // and scales with the nail. With 100 pixels per unit, origin x 20 and scale 0.5, nail x 1
    // lands 60 right of the centre.
    return bounds.Center() + (_origin + engine::Vec2{nail.x, -nail.y} * _pixelsPerUnit) * scale;
}

float NailMeshView::NailX(engine::Vec2 local) const {
    const auto* rect = GetNode().GetComponent<engine::RectTransform>();
    const engine::Rect bounds = rect ? rect->LocalRect() : engine::Rect{};
    const float scale = Scale();
    if (scale <= 0 || _pixelsPerUnit <= 0) return 0;
    // The steps of ToLocal in reverse, to be changed together with it: 60 from the centre gives 60
    // / 0.5 - 20 = 100, and divided by 100 that is 1 again.
    return ((local.x - bounds.Center().x) / scale - _origin.x) / _pixelsPerUnit;
}

void NailMeshView::BuildMeshes(std::vector<engine::GraphicMesh>& meshes) {
    if (meshes.empty()) meshes.resize(1);
    engine::GraphicMesh& mesh = meshes.front();
    // Fewer than three vertices make no triangle, and the lines below read the first vertex.
    if (_mesh.vertices.size() < 3) return;
    const engine::Color tint = GetColor();
    float low = _mesh.vertices.front().y;
    float high = low;
    for (const engine::Vec2 v : _mesh.vertices) {
        low = std::min(low, v.y);
        high = std::max(high, v.y);
    }
    // The floor keeps the division in the shading from hitting zero when the outline is flat.
    const float range = std::max(high - low, 1e-3f);
    // The polish, a shade deeper at the cuticle and paler toward the free edge.
    const engine::Color deep = Mix(_polish, _rim, 0.18f) * tint;
    const engine::Color pale = Mix(_polish, engine::Color::White(), 0.28f) * tint;
    for (const engine::Vec2 v : _mesh.vertices)
        mesh.vertices.push_back(MakeVertex(ToLocal(v), Mix(pale, deep, (v.y - low) / range)));
    // The triangles count from 0, so the nail's vertices must come first in a mesh that arrives
    // without any. This assignment replaces all indices and has to precede the AddSegment calls,
    // which append theirs.
    mesh.indices = _mesh.triangles;
    const float scale = Scale();
    // The gloss: a slim streak down the left of the plate.
    const engine::Color gloss = engine::Color{1, 1, 1, 0.38f} * tint;
    const float streakX = -0.95f;
    // The streak's lower end keeps 0.9 above the lowest vertex but never goes below 0.6: a low of
    // -2 gives 0.6, a low of 0 gives 0.9.
    AddSegment(mesh, ToLocal({streakX, 3.6f}), ToLocal({streakX - 0.1f, std::max(low + 0.9f, 0.6f)}),
               9 * scale, gloss);
    // The rim all round.
    const engine::Color rim = _rim * tint;
    const std::size_t count = _mesh.vertices.size();
    // The modulo joins the last vertex to the first and so closes the rim.
    for (std::size_t i = 0; i < count; ++i)
        AddSegment(mesh, ToLocal(_mesh.vertices[i]), ToLocal(_mesh.vertices[(i + 1) % count]), 4 * scale,
                   rim);
    // The target's free edge, dotted.
    if (_guide && _guide->vertices.size() == NailMesh::kVertexCount) {
        const engine::Color dots = engine::Color{1, 1, 1, 0.9f} * tint;
        // Vertex 50 is the base's end, where the free edge starts, which the size check above
        // makes sure of. Steps of two draw 50-51, 52-53 and so on up to 98-99, with gaps between.
        for (std::size_t i = 50; i + 1 < _guide->vertices.size(); i += 2)
            AddSegment(mesh, ToLocal(_guide->vertices[i]), ToLocal(_guide->vertices[i + 1]), 5 * scale, dots);
        // The free edge ends at vertex 0, the base's start, which the loop cannot reach.
        AddSegment(mesh, ToLocal(_guide->vertices.back()), ToLocal(_guide->vertices.front()), 5 * scale,
                   dots);
    }
}

VELORIA_COMPONENT(NailMeshView);

}  // namespace veloria
