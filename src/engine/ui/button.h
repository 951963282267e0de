#pragma once

#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/render/draw_types.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

#include <chrono>
#include <functional>
#include <optional>

namespace engine {

class Graphic;

/// A tappable control. `Interactable` is apart from being enabled: a disabled-looking button still blocks
/// taps behind it, and shows its disabled face (or, without one, the disabled fill). Pressing sinks its
/// content a little, as a real button gives, and it springs back on release.
class Button : public Component, public PointerDownHandler, public ClickHandler, public Updatable {
public:
    static constexpr float kPressSink = 6;  ///< reference pixels
    static constexpr std::chrono::duration<float> kPressTime{0.08f};
    /// The fill of a button that cannot be used.
    static constexpr Color kDisabledFill{0xCE / 255.0f, 0xC6 / 255.0f, 0xDA / 255.0f, 1};

    [[nodiscard]] const char* TypeName() const override { return "Button"; }

    [[nodiscard]] const ReadOnlyProperty<bool>& Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    [[nodiscard]] bool Pressed() const { return _pressed; }

    /// Raised on a tap that ends over the button while it is interactable.
    Subject<> Clicked;
    /// Raised on a tap while not interactable (to explain why, or to offer a purchase).
    Subject<> ClickedWhileDisabled;

    /// What every press of a usable button sounds like, for the whole game: the owner of the interface sound
    /// sets it and clears it when it goes. None by default.
    static void SetPressFeedback(std::function<void()> feedback);
    /// The face a button shows while it cannot be used, for a given usable face: the game's kit has one for
    /// each shape of button. A face the function answers none for takes the disabled fill instead.
    using DisabledFaces = std::function<std::optional<SpriteFrame>(const SpriteFrame& face)>;
    static void SetDisabledFaces(DisabledFaces faces);

    /// The node that sinks when pressed (the button's first child by default).
    void SetContent(Node* content) { _content = content; }
    /// The graphic that takes the disabled fill (the one on the button's node by default).
    void SetTargetGraphic(Graphic* graphic);
    /// How far the content is sunk now, 0 at rest and 1 fully pressed; springing back overshoots below 0.
    [[nodiscard]] float Sink() const { return _sink; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Look {
        Color fill;
        std::optional<Color> gradient;
        /// The usable face and the disabled face put in its place, when the kit has one.
        std::optional<SpriteFrame> face;
        std::optional<SpriteFrame> disabledFace;
    };
    Node* Content() const;
    Graphic* Target() const;
    void ApplyLook();
    void MoveContent();

    Property<bool> _interactable{true};
    Node* _content = nullptr;
    Graphic* _target = nullptr;
    std::optional<Look> _enabledLook;  ///< kept while the disabled fill shows
    bool _pressed = false;
    float _sink = 0;
    float _sinkSpeed = 0;
    float _restY = 0;
    bool _hasRest = false;
};

}  // namespace engine
