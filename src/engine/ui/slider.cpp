/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle. Pointer
 * events become a fraction of the track in `Follow`, then pass through `SetNormalizedValue` to
 * `SetValue`, which constrains and stores the value before `Place` reads it back.
 */
#include "engine/ui/slider.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Constrain(float value) const {
    // The ends may be given in reverse, and `std::clamp` needs them in order.
    value = std::clamp(value, std::min(_min, _max), std::max(_min, _max));
    if (_whole) value = std::round(value);
    return value;
}

void Slider::SetValue(float value) {
    _value = Constrain(value);
    Place();
}

// A reversed range works too: from 10 to 0, a value of 8 gives -2 / -10 = 0.2. Equal ends give 0.
float Slider::NormalizedValue() const { return _max == _min ? 0 : (_value.Value() - _min) / (_max - _min); }

void Slider::SetNormalizedValue(float normalized) {
    SetValue(_min + (_max - _min) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Setting the value again pulls it into the new range and moves the children.
    SetValue(_value.Value());
}

void Slider::SetWholeNumbers(bool whole) {
    _whole = whole;
    SetValue(_value.Value());
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    Place();
}

void Slider::SetFill(Node* fill) {
    _fill = fill;
    Place();
}

void Slider::SetHandle(Node* handle) {
    _handle = handle;
    Place();
}

void Slider::OnPointerDown(const PointerEvent& event) { Follow(event); }

void Slider::Follow(const PointerEvent& event) {
    // This blocks the pointer only; code can still set the value.
    if (!_interactable) return;
    auto* rect = GetNode().GetComponent<RectTransform>();
    if (!rect) return;
    const Rect track = rect->LocalRect();
    const Vec2 local = GetNode().InverseTransformPoint(event.position);
    float t = 0;
    if (_direction == Direction::LeftToRight) {
        t = track.width > 0 ? (local.x - track.x) / track.width : 0;
    } else {
        // y points down, so the distance is taken from the bottom edge: a track from -50 to 50
        // touched at 25 gives 0.25.
        t = track.height > 0 ? (track.y + track.height - local.y) / track.height : 0;
    }
    SetNormalizedValue(t);
}

void Slider::Place() {
    const float t = std::clamp(NormalizedValue(), 0.0f, 1.0f);
    const bool horizontal = _direction == Direction::LeftToRight;
    if (auto* fill = _fill ? _fill->GetComponent<RectTransform>() : nullptr) {
        const Vec2 min = horizontal ? Vec2{0, 0} : Vec2{0, 1 - t};
        const Vec2 max = horizontal ? Vec2{t, 1} : Vec2{1, 1};
        // `SetAnchors` marks the canvas for layout, so unchanged anchors are left alone.
        if (fill->AnchorMin() != min || fill->AnchorMax() != max) fill->SetAnchors(min, max);
    }
    if (auto* handle = _handle ? _handle->GetComponent<RectTransform>() : nullptr) {
        const Vec2 at = horizontal ? Vec2{t, 0.5f} : Vec2{0.5f, 1 - t};
        if (handle->AnchorMin() != at || handle->AnchorMax() != at) handle->SetAnchors(at, at);
    }
}

}  // namespace engine
