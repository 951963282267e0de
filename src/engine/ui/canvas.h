#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"

#include <glm/mat3x3.hpp>

#include <vector>

namespace engine {

class Graphic;
class Renderer;

/// The root of a user interface. A screen canvas lays its children out on a reference size (1080x1920) scaled
/// to the window; a world canvas lives among the salon's objects. It lays out only when something changed.
class Canvas : public Component, public LateUpdatable {
public:
    enum class Space { Screen, World };

    [[nodiscard]] const char* TypeName() const override { return "Canvas"; }

    [[nodiscard]] Space GetSpace() const { return _space; }
    void SetSpace(Space space) { _space = space; }
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    [[nodiscard]] Vec2 ReferenceSize() const { return _referenceSize; }
    void SetReferenceSize(Vec2 size);
    /// 0 scales by the window's width, 1 by its height, between them logarithmically.
    void SetMatch(float match) { _match = match; }
    /// World canvases: their size in canvas pixels (a world unit is 40 of them by default).
    void SetWorldSize(Vec2 size);

    /// For a screen canvas: fits the canvas to a window of this many pixels.
    void FitScreen(Vec2 windowPixels);
    [[nodiscard]] float Scale() const { return _scale; }
    [[nodiscard]] Rect LocalRect() const { return {0, 0, _size.x, _size.y}; }

    void MarkLayoutDirty() { _dirty = true; }
    [[nodiscard]] bool LayoutDirty() const { return _dirty; }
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

protected:
    void OnEnable() override { _dirty = true; }

private:
    struct DrawState;
    void DrawNode(Node& node, DrawState& state);
    Graphic* RaycastNode(const Node& node, Vec2 point, bool& blocked) const;

    Space _space = Space::Screen;
    int _sortingOrder = 0;
    Vec2 _referenceSize{1080, 1920};
    Vec2 _size{1080, 1920};
    float _match = 0.5f;
    float _scale = 1;
    bool _dirty = true;
    std::size_t _drawn = 0;
    std::vector<Vertex> _scratch;
};

}  // namespace engine
