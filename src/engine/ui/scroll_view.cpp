/*
 * Moves a content node by writing the negated offset to its anchored position, with `Apply` as the
 * one place that does so. Calls from code and the wheel go through `SetOffset`, which clamps and
 * stops motion. A drag feeds `Apply` an elastic offset instead, while `OnUpdate` measures the
 * finger's speed; after the release `OnUpdate` uses that speed to fling the content or spring it
 * back. Limits depend on laid-out sizes, so `MaxOffset` brings the canvas layout up to date before
 * reading them.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kStopSpeed = 1;  ///< canvas pixels per second

/// A spring toward `target` that arrives in about `smoothTime` without overshooting.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2 / std::max(0.0001f, smoothTime);
    const float x = omega * dt;
    // This approximates exp(-x) and stays between 0 and 1 for any positive step, so a long frame
    // can't make the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step reached or crossed the target from the side it started on: going from -20
    // to 0, a result of 3 becomes 0 and the motion ends.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

/// How far content dragged `overshoot` pixels past an end shows: less and less, never more than the view.
float Stretch(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    constexpr float kResistance = 0.55f;
    // Dragging 100 past the end of a 400 view gives 1 - 1 / 1.1375, about 0.121, so some 48 pixels
    // show. The sign of the overshoot is put back last.
    return (1 - 1 / (std::abs(overshoot) * kResistance / viewSize + 1)) * viewSize * (overshoot < 0 ? -1 : 1);
}

// Inside 0 to `max` the raw offset passes unchanged; only the part beyond an end is compressed.
float Elastic(float raw, float max, float viewSize) {
    if (raw < 0) return Stretch(raw, viewSize);
    if (raw > max) return max + Stretch(raw - max, viewSize);
    return raw;
}

}  // namespace

void ScrollView::SetViewport(Node* viewport) { _viewport = viewport; }

void ScrollView::SetContent(Node* content) {
    _content = content;
    // The new content takes over the current offset, unclamped; if it lies past an end, `OnUpdate`
    // springs it back.
    Apply(_offset);
}

void ScrollView::SetAxes(bool horizontal, bool vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
}

RectTransform* ScrollView::ViewportRect() const {
    const Node* viewport = _viewport ? _viewport.Get() : &GetNode();
    return viewport->GetComponent<RectTransform>();
}

RectTransform* ScrollView::ContentRect() const {
    if (_content) return _content->GetComponent<RectTransform>();
    const Node* viewport = _viewport ? _viewport.Get() : &GetNode();
    return viewport->ChildCount() > 0 ? viewport->Child(0).GetComponent<RectTransform>() : nullptr;
}

Vec2 ScrollView::ViewportSize() const {
    auto* rect = ViewportRect();
    return rect ? rect->Size() : Vec2{0, 0};
}

// A changed size or anchor only marks the canvas, so sizes read before this call may be out of
// date.
void ScrollView::EnsureLayout() {
    if (auto* canvas = GetNode().GetComponentInParent<Canvas>(); canvas && canvas->LayoutDirty())
        canvas->Layout();
}

Vec2 ScrollView::MaxOffset() {
    EnsureLayout();
    auto* content = ContentRect();
    if (!content) return {0, 0};
    const Vec2 spare = content->Size() - ViewportSize();
    // A disabled axis gets a limit of 0, as does content smaller than the viewport, so clamping
    // pins both to the start.
    return {_horizontal ? std::max(0.0f, spare.x) : 0, _vertical ? std::max(0.0f, spare.y) : 0};
}

void ScrollView::Apply(Vec2 offset) {
    if (!_horizontal) offset.x = 0;
    if (!_vertical) offset.y = 0;
    auto* content = ContentRect();
    if (!content) return;
    const Vec2 anchored = -offset;
    // Both checks are needed: after a change of content the offset may be the same while the new
    // node is not yet in place.
    if (content->AnchoredPosition() == anchored && offset == _offset) return;
    // Stored before raising `Scrolled`, so a listener that reads `Offset` sees the new value.
    _offset = offset;
    content->SetAnchoredPosition(anchored);
    Scrolled.Raise(_offset);
}

void ScrollView::SetOffset(Vec2 offset) {
    const Vec2 max = MaxOffset();
    _velocity = {0, 0};
    Apply({std::clamp(offset.x, 0.0f, max.x), std::clamp(offset.y, 0.0f, max.y)});
}

Vec2 ScrollView::NormalizedPosition() {
    const Vec2 max = MaxOffset();
    // An axis with no room to scroll reports 0 rather than dividing by zero.
    return {max.x > 0 ? _offset.x / max.x : 0, max.y > 0 ? _offset.y / max.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Vec2 max = MaxOffset();
    SetOffset({std::clamp(position.x, 0.0f, 1.0f) * max.x, std::clamp(position.y, 0.0f, 1.0f) * max.y});
}

void ScrollView::ScrollTo(const Node& descendant) {
    EnsureLayout();
    auto* target = descendant.GetComponent<RectTransform>();
    auto* viewport = ViewportRect();
    if (!target || !viewport) return;
    const Rect local = target->LocalRect();
    const Node& viewNode = viewport->GetNode();
    // The corners are compared in the viewport's space, so they already include the present
    // scroll, and `fit` only has to correct the current offset.
    const Vec2 a = viewNode.InverseTransformPoint(descendant.TransformPoint(local.Min()));
    const Vec2 b = viewNode.InverseTransformPoint(descendant.TransformPoint(local.Max()));
    const Rect view = viewport->LocalRect();
    Vec2 offset = _offset;
    auto fit = [](float& value, float low, float high, float viewLow, float viewHigh) {
        if (low < viewLow || high - low > viewHigh - viewLow) {
            // A target starting 30 above the view lowers the offset by 30, which moves the content
            // down.
            value -= viewLow - low;  // above the view, or too big for it: show its start
        } else if (high > viewHigh) {
            // A target ending at 450 in a view ending at 400 raises the offset by 50.
            value += high - viewHigh;
        }
    };
    fit(offset.x, std::min(a.x, b.x), std::max(a.x, b.x), view.x, view.x + view.width);
    fit(offset.y, std::min(a.y, b.y), std::max(a.y, b.y), view.y, view.y + view.height);
    SetOffset(offset);
}

Vec2 ScrollView::PlaceInContent(const Node& descendant) {
    EnsureLayout();
    auto* target = descendant.GetComponent<RectTransform>();
    auto* content = ContentRect();
    if (!target || !content) return {0, 0};
    const Rect local = target->LocalRect();
    const Node& contentNode = content->GetNode();
    const Vec2 a = contentNode.InverseTransformPoint(descendant.TransformPoint(local.Min()));
    const Vec2 b = contentNode.InverseTransformPoint(descendant.TransformPoint(local.Max()));
    const Rect bounds = content->LocalRect();
    // Local coordinates are measured from the pivot, so the content's own top left is subtracted.
    // Scrolling moves both nodes together and cancels out.
    return {std::min(a.x, b.x) - bounds.x, std::min(a.y, b.y) - bounds.y};
}

// A press catches content that is still flinging.
void ScrollView::OnPointerDown(const PointerEvent&) { _velocity = {0, 0}; }

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _velocity = {0, 0};
    _rawDrag = _offset;
    // Picking up content that is springing back from an end: continue from where it shows.
    _previous = _offset;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    const Vec2 max = MaxOffset();
    const Vec2 view = ViewportSize();
    // The finger moving down by 10 lowers the offset by 10. The sum is kept without stretch, so
    // resistance applies to the whole overshoot and not again to each event.
    _rawDrag -= event.canvasDelta;
    Apply({Elastic(_rawDrag.x, max.x, view.x), Elastic(_rawDrag.y, max.y, view.y)});
}

void ScrollView::OnEndDrag(const PointerEvent&) { _dragging = false; }

void ScrollView::OnScroll(const PointerEvent& event) {
    // Wheel-up shows what is above.
    Vec2 offset = _offset;
    (_vertical ? offset.y : offset.x) -= event.wheel * kWheelStep;
    // Being clamped, the wheel never stretches past an end, and it also cancels a running fling.
    SetOffset(offset);
}

void ScrollView::OnUpdate() {
    const auto dt = static_cast<float>(GetRuntime().GetTime().RealDelta());
    // The speed measurement below divides by `dt`.
    if (dt <= 0) return;
    if (_dragging) {
        // The fling speed follows the finger, smoothed over a few frames.
        const Vec2 measured = (_offset - _previous) / dt;
        // At 60 frames per second this closes a sixth of the gap each frame; from 0.1 seconds up
        // it takes the measured speed whole. A finger that rests before release thus lets the
        // speed die down.
        _velocity += (measured - _velocity) * std::min(1.0f, dt * 10);
        _previous = _offset;
        return;
    }
    // Checked before `MaxOffset` because that call may run a layout.
    if (_velocity == Vec2{0, 0} && _offset.x >= 0 && _offset.y >= 0) {
        const Vec2 max = MaxOffset();
        if (_offset.x <= max.x && _offset.y <= max.y) return;  // at rest: nothing to do, nothing to lay out
    }
    const Vec2 max = MaxOffset();
    Vec2 offset = _offset;
    for (int axis = 0; axis < 2; ++axis) {
        float& value = offset[axis];
        float& speed = _velocity[axis];
        const float end = std::clamp(value, 0.0f, max[axis]);
        if (value != end) {
            // The fling's speed carries into the spring, so content that hits an end fast still
            // travels past it before returning.
            value = SmoothDamp(value, end, speed, kElasticity, dt);
            if (std::abs(value - end) < 0.1f) {
                value = end;
                speed = 0;
            }
        } else if (speed != 0) {
            // The power makes the slowdown independent of frame rate: 1000 falls to about 367
            // after half a second and 135 after one.
            speed *= std::pow(kDecelerationRate, dt);
            if (std::abs(speed) < kStopSpeed) speed = 0;
            value += speed * dt;
        }
    }
    // `SetOffset` would clamp the offset and clear the speed, ending the spring and the fling at
    // once.
    Apply(offset);
}

void ScrollView::OnDisable() {
    // Later drag events are ignored until a new drag begins.
    _dragging = false;
    _velocity = {0, 0};
}

}  // namespace engine
