#pragma once

#include "engine/graphics/renderable.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <glm/mat3x3.hpp>

#include <vector>

namespace engine {

class Graphic;
class Renderer;

/// The root of a user interface. A screen canvas lays its children out on a reference size (1080x1920) scaled
/// to the window; a world canvas lives among the salon's objects and is drawn by the world cameras. It lays
/// out only when something changed.
///
/// A canvas inside another is laid out by its root as any other rectangle. With override sorting it draws
/// and takes taps at its own sorting order (a drop-down list over everything); without it, it is drawn in
/// place as part of its parent.
class Canvas : public Component, public LateUpdatable, public Renderable {
public:
    enum class Space { Screen, World };
    /// World canvases: canvas pixels per world unit.
    static constexpr float kPixelsPerUnit = 40;

    [[nodiscard]] const char* TypeName() const override { return "Canvas"; }

    [[nodiscard]] Space GetSpace() const;
    void SetSpace(Space space);
    /// The order this canvas draws and takes taps at: its own with override sorting or as a root, else its
    /// parent canvas's.
    [[nodiscard]] int SortingOrder() const;
    void SetSortingOrder(int order) { _sortingOrder = order; }
    [[nodiscard]] bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool override) { _overrideSorting = override; }
    /// For a screen canvas that shows an opaque picture over the whole window (a loading screen): while it
    /// is on, the cameras only clear, since nothing they draw would be seen.
    [[nodiscard]] bool HidesWorld() const { return _hidesWorld; }
    void SetHidesWorld(bool hides) { _hidesWorld = hides; }
    /// No canvas above it.
    [[nodiscard]] bool IsRoot() const;
    [[nodiscard]] Canvas& RootCanvas();
    /// Roots and override-sorted canvases draw themselves; the others are drawn by their parent.
    [[nodiscard]] bool DrawsItself() const;
    [[nodiscard]] Vec2 ReferenceSize() const { return _referenceSize; }
    void SetReferenceSize(Vec2 size);
    /// 0 scales by the window's width, 1 by its height, between them logarithmically.
    void SetMatch(float match) { _match = match; }
    /// World canvases: their size in canvas pixels (a world unit is 40 of them by default).
    void SetWorldSize(Vec2 size);

    /// For a screen canvas: fits the canvas to a window of this many pixels.
    void FitScreen(Vec2 windowPixels);
    [[nodiscard]] float Scale() const { return _scale; }
    /// Screen canvases start at the window's top left; world canvases are centred on their node.
    [[nodiscard]] Rect LocalRect() const;

    void MarkLayoutDirty();
    [[nodiscard]] bool LayoutDirty() const;
    /// Lays out the whole tree now (also done in late update when dirty).
    void Layout();
    void OnLateUpdate() override;

    /// Draws the tree into `renderer` with the layer `baseLayer + sorting order`. Screen canvases map canvas
    /// pixels to window pixels (y down); world canvases to world units.
    void Draw(Renderer& renderer, std::int16_t baseLayer);

    /// The topmost raycast-target graphic under a point in window pixels (screen canvases) or world units.
    [[nodiscard]] Graphic* Raycast(Vec2 point) const;
    /// Converts window pixels (or world units) to this canvas's space.
    [[nodiscard]] Vec2 ToCanvas(Vec2 point) const;

    /// How many graphics were drawn last frame.
    [[nodiscard]] std::size_t DrawnGraphics() const { return _drawn; }
    /// How many times the tree was laid out, for tests and statistics.
    [[nodiscard]] std::uint64_t LayoutCount() const { return _layouts; }

    // World canvases, as the world cameras see them.
    [[nodiscard]] std::uint8_t RenderLayer() const override { return _renderLayer; }
    void SetRenderLayer(std::uint8_t layer) { _renderLayer = layer; }
    [[nodiscard]] Rect WorldBounds() const override;
    void Render(RenderContext& context) override;

protected:
    void OnEnable() override;

private:
    /// Screen masks nest up to this depth; deeper ones clip to their parent's area. Stencil values above it
    /// belong to the world's sprite masks.
    static constexpr std::int16_t kDeepestMask = 127;
    struct DrawState;
    void DrawNode(Node& node, DrawState& state);
    void SubmitMask(GraphicDrawContext& context, const Rect& area, StencilWrite write);
    Graphic* RaycastNode(const Node& node, Vec2 point) const;
    [[nodiscard]] const Canvas* Parent() const;
    void ApplyWorldScale();

    Space _space = Space::Screen;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _hidesWorld = false;
    std::uint8_t _renderLayer = 0;
    std::uint64_t _layouts = 0;
    Vec2 _referenceSize{1080, 1920};
    Vec2 _size{1080, 1920};
    float _match = 0.5f;
    float _scale = 1;
    bool _dirty = true;
    std::size_t _drawn = 0;
    std::vector<Vertex> _scratch;
    GraphicMesh _maskMesh;
};

}  // namespace engine
