#pragma once

#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// A tappable control. `Interactable` is apart from being enabled: a disabled-looking button still blocks
/// taps behind it. Pressing sinks its content a little, as a real button gives.
class Button : public Component, public PointerDownHandler, public ClickHandler, public Updatable {
public:
    static constexpr float kPressSink = 6;  ///< reference pixels
    static constexpr float kPressSeconds = 0.08f;

    [[nodiscard]] const char* TypeName() const override { return "Button"; }

    [[nodiscard]] const ReadOnlyProperty<bool>& Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    [[nodiscard]] bool Pressed() const { return _pressed; }

    /// Raised on a tap that ends over the button while it is interactable.
    Subject<> Clicked;
    /// Raised on a tap while not interactable (to explain why, or to offer a purchase).
    Subject<> ClickedWhileDisabled;

    /// The node that sinks when pressed (the button's first child by default).
    void SetContent(Node* content) { _content = content; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnUpdate() override;

protected:
    void OnDisable() override;

private:
    Node* Content() const;
    Property<bool> _interactable{true};
    Node* _content = nullptr;
    bool _pressed = false;
    float _sink = 0;  ///< 0..1 of the press travel
    float _restY = 0;
    bool _hasRest = false;
};

}  // namespace engine
