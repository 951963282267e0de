#pragma once

#include "engine/reactive/property.h"
#include "engine/render/sprite_frame.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/framework/widgets/button_colors.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
struct BuildContext;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

class BaseWindow;
class Gradient;

/// The standard button of every window and HUD panel: a colour scheme (a tinted body with a gradient rim, or
/// a sprite per colour), a localized label, a darker look while pressed, and a shine that sweeps across it
/// every few seconds while it can be used.
class GenericButton : public engine::Button {
public:
    /// The sprites of the sprite look for one colour.
    struct SlicedImageConfig {
        Colors Color = Colors::Blue;
        const engine::SpriteFrame* NormalSprite = nullptr;
        const engine::SpriteFrame* PressedSprite = nullptr;
    };

    static constexpr engine::Seconds kShinePause{2.0f};
    static constexpr engine::Seconds kShineSweep{4.0f};

    [[nodiscard]] const char* TypeName() const override { return "GenericButton"; }

    /// The game's schemes; a button built without a container wears the default palette.
    void Inject(const ColorsHolder& colors) { _colorsHolder = &colors; }

    GenericButton& SetText(std::string_view text, bool localize = false);
    /// The label becomes the prefix and the key's text, unless the key has none.
    GenericButton& SetLocalization(std::string_view key);
    [[nodiscard]] std::string Text() const;

    /// Repaints from the current scheme.
    GenericButton& SetColor(float alpha = 1);
    /// Switches the scheme and repaints; the scheme already worn is left alone, whatever the alpha.
    GenericButton& SetColor(Colors color, float alpha = 1);
    GenericButton& SetColorOpaque() { return SetColor(1.0f); }
    [[nodiscard]] Colors CurrentColor() const { return _currentColor; }

    /// Sets the flag that code reads and writes; the look and the shine follow it.
    engine::Property<bool>& InteractableFlag() { return _interactableFlag; }
    /// Sets the button's own flag, leaving the sprites and the shine as they are.
    void ForceSetInteractable(bool interactable) { SetInteractable(interactable); }

    /// The shine runs only while this window is open (announced by the window events).
    void SetAttachedWindow(const BaseWindow* window, bool open);
    GenericButton& AddListener(std::function<void()> listener);
    GenericButton& SetListener(std::function<void()> listener, bool removeAll = true);
    void RemoveAllListeners();
    /// Runs the click listeners as a tap would.
    void SimulateClick() { Clicked.Raise(); }

    /// The parts of the colour look, for buttons made in code; markup binds them by id.
    void SetParts(engine::Image* body, Gradient* border, engine::Image* shine, engine::Label* text) {
        _mainColor = body;
        _innerBorder = border;
        _blickImage = shine;
        _text = text;
    }
    /// The pressed look darkens each channel by 1 minus the tint's.
    void SetPressedColor(engine::Color tint) { _pressedColor = tint; }
    void SetSlicedLook(std::vector<SlicedImageConfig> configs, const engine::SpriteFrame* disabled);
    void UseAnimation(bool use);
    [[nodiscard]] bool UseAnim() const { return _useAnimation; }
    /// Starts or stops the shine; it only runs while the button can be used.
    void BlickAnimation(bool play);
    [[nodiscard]] bool ShineRunning() const { return _sequence.IsActive(); }
    [[nodiscard]] engine::Vec2 Center() const;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnUpdate() override;

    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshView();
    void ApplySlicedSprites(bool pressed);
    void OnInteractableChanged(bool interactable);
    void PaintPressed();
    [[nodiscard]] const SlicedImageConfig* CurrentConfig() const;
    [[nodiscard]] engine::Image* SpriteTarget() const;

    const ColorsHolder* _colorsHolder = nullptr;
    engine::Label* _text = nullptr;
    std::string _tag;
    std::string _prefixTag;
    Colors _currentColor = Colors::Blue;
    engine::Color _pressedColor = engine::Color::White();
    bool _useSlisedImage = false;
    engine::Image* _slicedImage = nullptr;
    engine::Image* _mainColor = nullptr;
    engine::Image* _shadow = nullptr;
    Gradient* _innerBorder = nullptr;
    engine::Image* _blickImage = nullptr;
    const engine::SpriteFrame* _disableButtonSprite = nullptr;
    std::vector<SlicedImageConfig> _slicedImageConfigs;
    bool _useAnimation = false;
    const BaseWindow* _attachedWindow = nullptr;
    bool _attachedWindowOpen = true;
    std::vector<std::function<void()>> _listeners;
    bool _labelSet = false;
    float _currentAlfa = 1;
    engine::Property<bool> _interactableFlag{true};
    engine::Sequence _sequence;
    BOOST_DESCRIBE_CLASS(GenericButton, (), (), (),
                         (_text, _tag, _prefixTag, _currentColor, _pressedColor, _useSlisedImage,
                          _slicedImage, _mainColor, _shadow, _innerBorder, _blickImage, _useAnimation))
};

}  // namespace veloria
