#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

class Canvas;
class Renderer;

/// What a graphic hands the canvas to draw: triangles in the node's local space.
struct GraphicMesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;  ///< empty: quads of four vertices
    TextureId texture = 0;
    Material material = Material::Sprite;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

/// Anything drawn on a canvas. The mesh is rebuilt only when something about the graphic changed; every frame
/// the canvas only transforms it. A graphic that is a raycast target can receive taps.
class Graphic : public Component {
public:
    [[nodiscard]] const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) {
        _color = color;
        SetMeshDirty();
    }
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// Whether a point in this node's local space hits the graphic (its rectangle by default).
    [[nodiscard]] virtual bool HitTest(Vec2 localPoint) const;

    /// The mesh in local space, rebuilt if dirty. Several meshes (text glyphs and inline sprites) may come out.
    [[nodiscard]] const std::vector<GraphicMesh>& Meshes();
    void SetMeshDirty();

protected:
    /// Fills `meshes` (already cleared) in local space; `tint` is the colour with the canvas groups' alpha.
    virtual void BuildMeshes(std::vector<GraphicMesh>& meshes) = 0;
    void OnEnable() override { SetMeshDirty(); }
    void OnDisable() override { SetMeshDirty(); }

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    bool _meshDirty = true;
    std::vector<GraphicMesh> _meshes;
};

}  // namespace engine
