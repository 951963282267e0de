#pragma once

#include "engine/render/draw_types.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;

/// The rectangle of a UI node inside its parent's: anchors (fractions of the parent, 0,0 top left), a pivot
/// (fractions of its own size) and offsets. Canvas space is in reference pixels with y pointing down; the
/// node's local position is its pivot's place in the parent's space. Layout groups may drive it.
class RectTransform : public Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "RectTransform"; }

    [[nodiscard]] Vec2 AnchorMin() const { return _anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return _anchorMax; }
    [[nodiscard]] Vec2 Pivot() const { return _pivot; }
    [[nodiscard]] Vec2 AnchoredPosition() const { return _anchoredPosition; }
    [[nodiscard]] Vec2 SizeDelta() const { return _sizeDelta; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    /// Fills the parent, inset by the given margins.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    /// Sets a fixed size with both anchors at `anchor`.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);

    /// The size its own settings ask for before layout: sizeDelta when the anchors are a point, else the
    /// laid-out size.
    [[nodiscard]] Vec2 DeclaredSize() const { return _anchorMin == _anchorMax ? _sizeDelta : _size; }
    /// The laid-out size, in reference pixels.
    [[nodiscard]] Vec2 Size() const { return _size; }
    /// The rectangle in the node's local space: its top left is -pivot * size.
    [[nodiscard]] Rect LocalRect() const {
        return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y};
    }
    /// The rectangle in the canvas's space (ignores rotation; scale is applied).
    [[nodiscard]] Rect CanvasRect() const;

    /// Whether a point in canvas space lies inside (rotation and scale included).
    [[nodiscard]] bool Contains(Vec2 canvasPoint) const;

    /// Recomputes size and position from the parent's rectangle; layout groups call it after setting a child.
    void Apply(const Rect& parentLocalRect);
    /// Set by a layout group that places this node itself.
    void SetDriven(bool driven) { _driven = driven; }
    [[nodiscard]] bool Driven() const { return _driven; }
    /// Layout groups position children through this, bypassing anchors.
    void SetLayoutRect(Vec2 topLeftInParent, Vec2 size);

    /// Marks the canvas for layout.
    void MarkDirty();

protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }

private:
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{0, 0};
    Vec2 _sizeDelta{100, 100};
    Vec2 _size{100, 100};
    bool _driven = false;
};

/// The rectangle of a node's parent in the parent's local space, or the canvas's for a root.
Rect ParentRect(const Node& node);

}  // namespace engine
