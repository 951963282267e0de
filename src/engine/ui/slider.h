#pragma once

#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// A value picked along a track: a tap jumps to the tapped point and a drag follows the finger. A fill grows
/// from the start of the track to the value and a handle sits on it.
class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };

    [[nodiscard]] const char* TypeName() const override { return "Slider"; }

    [[nodiscard]] const ReadOnlyProperty<float>& Value() const { return _value; }
    /// Clamped to the range, and rounded to a whole number if asked.
    void SetValue(float value);
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    void SetRange(float min, float max);
    [[nodiscard]] float Min() const { return _min; }
    [[nodiscard]] float Max() const { return _max; }
    void SetWholeNumbers(bool whole);
    void SetDirection(Direction direction);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Children placed by the value (either may be null): the fill is stretched from the start to the value,
    /// the handle is centred on it.
    void SetFill(Node* fill);
    void SetHandle(Node* handle);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override {}
    void OnBeginDrag(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    void OnEndDrag(const PointerEvent&) override {}

protected:
    void OnEnable() override { Place(); }

private:
    void Follow(const PointerEvent& event);
    void Place();
    [[nodiscard]] float Constrain(float value) const;

    Property<float> _value{0};
    float _min = 0;
    float _max = 1;
    bool _whole = false;
    bool _interactable = true;
    Direction _direction = Direction::LeftToRight;
    Ref<Node> _fill;
    Ref<Node> _handle;
};

}  // namespace engine
