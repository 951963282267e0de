#pragma once

#include "engine/core/ref.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class RectTransform;

/// A list or a board larger than its window: the content moves inside a clipping viewport. A drag moves it
/// with the finger and flings it on release; past either end it stretches and springs back. The wheel moves
/// it by steps. Positions are offsets of the content from its start, in canvas pixels, or normalized from 0
/// (top or left) to 1 (bottom or right).
///
/// The content should be anchored and pivoted at its top left, with a layout group that fits its size.
class ScrollView : public Component,
                   public PointerDownHandler,
                   public DragHandler,
                   public ScrollHandler,
                   public Updatable {
public:
    /// Of the fling's speed, what is left after a second.
    static constexpr float kDecelerationRate = 0.135f;
    /// Seconds to spring back from past an end.
    static constexpr float kElasticity = 0.1f;
    /// Canvas pixels per wheel step.
    static constexpr float kWheelStep = 120;

    [[nodiscard]] const char* TypeName() const override { return "ScrollView"; }

    /// The clipping rectangle (this node by default) and the moving content (the viewport's first child).
    void SetViewport(Node* viewport);
    void SetContent(Node* content);
    void SetAxes(bool horizontal, bool vertical);

    [[nodiscard]] Vec2 Offset() const { return _offset; }
    /// Moves the content at once, clamped to its ends, and stops any motion.
    void SetOffset(Vec2 offset);
    [[nodiscard]] Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    /// The furthest offset on each axis: content size minus viewport size, never negative.
    [[nodiscard]] Vec2 MaxOffset();
    /// The smallest move that shows all of `descendant` (a node inside the content).
    void ScrollTo(const Node& descendant);
    /// Where `descendant` (a node inside the content) starts, measured from the content's start in canvas
    /// pixels, whatever the content's offset.
    [[nodiscard]] Vec2 PlaceInContent(const Node& descendant);

    [[nodiscard]] Vec2 Velocity() const { return _velocity; }
    [[nodiscard]] bool Dragging() const { return _dragging; }
    /// Raised with the offset whenever the content moved.
    Subject<Vec2> Scrolled;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override {}
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void OnUpdate() override;

protected:
    void OnDisable() override;

private:
    [[nodiscard]] RectTransform* ViewportRect() const;
    [[nodiscard]] RectTransform* ContentRect() const;
    [[nodiscard]] Vec2 ViewportSize() const;
    void EnsureLayout();
    void Apply(Vec2 offset);

    Ref<Node> _viewport;
    Ref<Node> _content;
    bool _horizontal = false;
    bool _vertical = true;
    Vec2 _offset{0, 0};
    Vec2 _velocity{0, 0};
    Vec2 _rawDrag{0, 0};  ///< where the finger would have put the content without the elastic ends
    Vec2 _previous{0, 0};
    bool _dragging = false;
};

}  // namespace engine
