#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"

#include <glm/mat3x3.hpp>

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
    StencilWrite stencilWrite = StencilWrite::Replace;  ///< Material::Mask only
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

/// Where a graphic draws this frame: the transform from its node's local space (y down) to the camera's, the
/// alpha of the canvas groups above it, and its place in the frame's order. Each submission takes the next
/// order, so later graphics draw on top.
struct GraphicDrawContext {
    Renderer& renderer;
    glm::mat3 transform{1.0f};
    float alpha = 1;
    std::int16_t layer = 0;
    std::int16_t order = 0;
    std::int16_t stencil = 0;
    std::uint8_t renderLayer = 0;
    /// Reused between frames, so that drawing a still UI allocates nothing.
    std::vector<Vertex>& scratch;

    [[nodiscard]] SortKey NextKey() {
        const SortKey key{layer, order, 0};
        if (order < INT16_MAX) ++order;
        return key;
    }
    /// Transforms a local mesh into the scratch buffer, fades it, and submits it.
    void Submit(const GraphicMesh& mesh);
};

/// Anything drawn on a canvas. The mesh is rebuilt only when something about the graphic (or the size of its
/// rectangle) changed; every frame the canvas only transforms it. A graphic that is a raycast target can
/// receive taps.
class Graphic : public Component {
public:
    [[nodiscard]] const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) {
        if (color == _color) return;
        _color = color;
        SetMeshDirty();
    }
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// Whether a point in this node's local space hits the graphic (its rectangle by default).
    [[nodiscard]] virtual bool HitTest(Vec2 localPoint) const;

    /// The mesh in local space, rebuilt if dirty. Several meshes may come out.
    [[nodiscard]] const std::vector<GraphicMesh>& Meshes();
    /// The mesh must be built again before the next draw; the layout is not affected.
    void SetMeshDirty() { _meshDirty = true; }

    /// Submits the graphic's draw commands. By default, its meshes; text submits its own commands.
    virtual void Draw(GraphicDrawContext& context);

protected:
    /// Fills `meshes` (each already cleared) in local space.
    virtual void BuildMeshes(std::vector<GraphicMesh>& meshes) = 0;
    /// For graphics whose preferred size changed: the canvas lays out again.
    void SetLayoutDirty();
    void OnEnable() override { SetMeshDirty(); }

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    bool _meshDirty = true;
    Rect _builtFor;
    std::vector<GraphicMesh> _meshes;
};

}  // namespace engine
