/*
 * Drives a button's look, shine and clicks from stored state: the current colour and alpha, the
 * sprite look switch, the interactable flag and the attached window. Start-up picks a palette,
 * connects clicks, window events and the flag, then paints. A press paints a temporary look, and
 * release repaints from the stored colour and alpha. Changes of the flag pass through
 * OnInteractableChanged, which updates the button's own state before the sprites and the shine
 * read it.
 */
#include "game/framework/widgets/generic_button.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/window_events.h"
#include "game/framework/localization/localize.h"
#include "game/framework/widgets/gradient.h"

#include <algorithm>

namespace veloria {

namespace {

// Subtracts what the tint lacks to full white from each channel, alpha included: 0.8 with a tint
// of 0.7 gives 0.8 - 0.3 = 0.5. A white tint changes nothing.
engine::Color Darken(engine::Color color, engine::Color tint) {
    return {color.r - (1 - tint.r), color.g - (1 - tint.g), color.b - (1 - tint.b), color.a - (1 - tint.a)};
}

}  // namespace

GenericButton& GenericButton::SetText(std::string_view text, bool localize) {
    if (_text) _text->SetText(localize ? Localize(text) : std::string(text));
    return *this;
}

GenericButton& GenericButton::SetLocalization(std::string_view key) {
    if (!_text) return *this;
    const std::string text = Localize(key);
    // Localize answers an unknown key with this text, so the label keeps what it showed before.
    if (text == "No key") return *this;
    _text->SetText(_prefixTag + text);
    return *this;
}

std::string GenericButton::Text() const { return _text ? _text->PlainText() : std::string(); }

GenericButton& GenericButton::SetColor(float alpha) {
    if (!_colorsHolder || _colorsHolder->Colors.empty()) {
        engine::log::Error("{} has null _colorsHolder", GetNode().Name());
        return *this;
    }
    // Kept unclamped and stored before the scheme lookup, so the repaint on release uses the alpha
    // last asked for.
    _currentAlfa = alpha;
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    const ButtonColors* scheme = _colorsHolder->Find(_currentColor);
    if (!scheme) return *this;
    if (_innerBorder) {
        _innerBorder->SetColors(scheme->BorderStartColor.WithAlpha(clamped),
                                scheme->BorderEndColor.WithAlpha(clamped));
    }
    if (_mainColor) {
        // The rim takes the requested alpha in every scheme, but schemes picked by KeepsBodyAlpha
        // draw the body with the alpha of their own MainColor.
        _mainColor->SetColor(KeepsBodyAlpha(scheme->ColorName) ? scheme->MainColor
                                                               : scheme->MainColor.WithAlpha(clamped));
    }
    return *this;
}

GenericButton& GenericButton::SetColor(Colors color, float alpha) {
    if (color == _currentColor) return *this;
    _currentColor = color;
    // The new colour must be stored first, because CurrentConfig picks the sprites by it.
    if (_useSlisedImage) ApplySlicedSprites(false);
    return SetColor(alpha);
}

void GenericButton::SetAttachedWindow(const BaseWindow* window, bool open) {
    _attachedWindow = window;
    _attachedWindowOpen = open;
    BlickAnimation(open);
}

GenericButton& GenericButton::AddListener(std::function<void()> listener) {
    _listeners.push_back(std::move(listener));
    return *this;
}

GenericButton& GenericButton::SetListener(std::function<void()> listener, bool removeAll) {
    if (removeAll) _listeners.clear();
    return AddListener(std::move(listener));
}

void GenericButton::RemoveAllListeners() { _listeners.clear(); }

void GenericButton::SetSlicedLook(std::vector<SlicedImageConfig> configs,
                                  const engine::SpriteFrame* disabled) {
    _useSlisedImage = true;
    _slicedImageConfigs = std::move(configs);
    _disableButtonSprite = disabled;
    // RefreshView switches the parts over and picks a sprite; the call after it clears the tint
    // and brings the button's own state in line with the flag.
    RefreshView();
    OnInteractableChanged(_interactableFlag.Value());
}

void GenericButton::UseAnimation(bool use) {
    _useAnimation = use;
    BlickAnimation(use);
}

// The middle of the rectangle in the space TransformPoint maps to, wherever the pivot lies;
// without a rectangle, the node's origin.
engine::Vec2 GenericButton::Center() const {
    const auto* rect = GetNode().GetComponent<engine::RectTransform>();
    return rect ? GetNode().TransformPoint(rect->LocalRect().Center()) : GetNode().TransformPoint({0, 0});
}

// Each call first kills the running sweep and hides the shine, so at most one sequence exists and
// a refused start leaves nothing on screen. The conditions are checked again on every round, since
// the sequence ends by calling this method.
void GenericButton::BlickAnimation(bool play) {
    _sequence.Kill();
    if (_blickImage) _blickImage->GetNode().SetActive(false);
    // An attached window must be open; a button with no attached window skips that test.
    const bool usable = Interactable().Value() && _useAnimation && GetNode().ActiveInHierarchy() && play &&
                        (!_attachedWindow || _attachedWindowOpen) && _blickImage;
    if (!usable) return;
    const auto* rect = GetNode().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const float width = rect->LocalRect().width;
    engine::Node& shine = _blickImage->GetNode();
    auto& tweens = GetRuntime().GetTweens();
    _sequence = tweens.NewSequence(*this);
    // For a button 200 wide the shine waits 2 s, jumps to x = -200, and moves to x = 200 in 4 s.
    // It stays hidden during the pause because only the callback activates it.
    _sequence.AppendInterval(kShinePause)
        .AppendCallback([&shine, width] {
            shine.SetLocalPosition({-width, shine.LocalPosition().y});
            shine.SetActive(true);
        })
        .Append(engine::tween::MoveLocal(tweens, shine, {width, 0}, kShineSweep)
                    .SetEase(engine::Ease::InOutCubic))
        .AppendCallback([this] { BlickAnimation(true); });
}

void GenericButton::OnPointerDown(const engine::PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!Interactable().Value()) return;
    PaintPressed();
}

void GenericButton::OnPointerUp(const engine::PointerEvent& event) {
    Button::OnPointerUp(event);
    if (_useSlisedImage) ApplySlicedSprites(false);
    // Undoes the darkening of PaintPressed. The check keeps SetColor from logging an error when no
    // palette is set yet.
    if (_colorsHolder) SetColor(_currentAlfa);
}

void GenericButton::OnUpdate() {
    Button::OnUpdate();
    if (!_labelSet) {
        // Texts are applied on the first frame, once the localization of the scene is in place.
        _labelSet = true;
        // With a tag, this replaces a text set before the first update; with an empty tag, the
        // label stays as it is.
        if (!_tag.empty()) SetLocalization(_tag);
    }
}

void GenericButton::OnStart() {
    if (!_colorsHolder) {
        // One default palette is shared by all buttons without an injected one, and being static
        // it outlives the pointer kept here.
        static const ColorsHolder defaults = ColorsHolder::Default();
        _colorsHolder = &defaults;
    }
    Clicked.Subscribe(*this, [this] {
        const auto listeners = _listeners;  // a listener may replace the listeners
        for (const auto& listener : listeners) listener();
    });
    // Events of other windows are ignored. For the attached one, SetAttachedWindow records the new
    // state and starts or stops the shine.
    auto follow = [this](const void* window, bool open) {
        if (_attachedWindow && window == _attachedWindow) SetAttachedWindow(_attachedWindow, open);
    };
    EventsHolder<OnOpenWindow>::Subscribe(*this, [follow](const OnOpenWindow& e) { follow(e.Window, true); });
    EventsHolder<OnCloseWindow>::Subscribe(*this,
                                           [follow](const OnCloseWindow& e) { follow(e.Window, false); });
    EventsHolder<OnOpenPopupWindow>::Subscribe(
        *this, [follow](const OnOpenPopupWindow& e) { follow(e.Window, true); });
    EventsHolder<OnClosePopupWindow>::Subscribe(
        *this, [follow](const OnClosePopupWindow& e) { follow(e.Window, false); });
    // Takes over the button's own state before subscribing, so this first write does not run
    // OnInteractableChanged.
    _interactableFlag.Set(Interactable().Value());
    _interactableFlag.Subscribe(*this, [this](const bool& value) { OnInteractableChanged(value); });
    RefreshView();
    SetColor(_currentAlfa);
    if (_blickImage && _blickImage->GetNode().Parent()) {
        // The shine sweeps from beyond one edge to beyond the other: its area clips it to the button.
        engine::Node& area = *_blickImage->GetNode().Parent();
        if (!area.GetComponent<engine::RectMask>()) area.AddComponent<engine::RectMask>();
    }
    BlickAnimation(true);
}

void GenericButton::OnDisable() {
    Button::OnDisable();
    // Stops the pending callbacks, which would otherwise activate the shine again or start a new
    // round on a disabled button.
    _sequence.Kill();
    if (_blickImage) _blickImage->GetNode().SetActive(false);
}

// Releases whatever the listeners captured.
void GenericButton::OnDestroy() { _listeners.clear(); }

// Shows either the sprite image or the colour parts, depending on the look in use.
void GenericButton::RefreshView() {
    if (_slicedImage) _slicedImage->GetNode().SetActive(_useSlisedImage);
    for (engine::Image* part : {_mainColor, _shadow, static_cast<engine::Image*>(_innerBorder)}) {
        // Without a separate sliced image the sprites are drawn on the button's own image, which
        // may be one of these parts; hiding it would hide the sprite look too.
        if (part && part != SpriteTarget()) part->GetNode().SetActive(!_useSlisedImage);
    }
    if (_useSlisedImage) ApplySlicedSprites(false);
}

const GenericButton::SlicedImageConfig* GenericButton::CurrentConfig() const {
    if (_slicedImageConfigs.empty()) return nullptr;
    const auto found = std::ranges::find(_slicedImageConfigs, _currentColor, &SlicedImageConfig::Color);
    // A colour without an entry borrows the first one, so null means only that the list is empty.
    // If a colour is listed twice, the earlier entry wins.
    return found == _slicedImageConfigs.end() ? &_slicedImageConfigs.front() : &*found;
}

engine::Image* GenericButton::SpriteTarget() const {
    return _slicedImage ? _slicedImage : GetNode().GetComponent<engine::Image>();
}

void GenericButton::ApplySlicedSprites(bool pressed) {
    const SlicedImageConfig* config = CurrentConfig();
    engine::Image* image = SpriteTarget();
    if (!config || !image || !_useSlisedImage) return;
    // The disabled sprite comes first, then the pressed, then the normal one. A missing disabled
    // or pressed sprite falls through to the normal sprite, and if that is missing too the image
    // keeps its current one.
    if (!Interactable().Value() && _disableButtonSprite) {
        image->SetSprite(_disableButtonSprite);
    } else if (pressed && config->PressedSprite) {
        image->SetSprite(config->PressedSprite);
    } else if (config->NormalSprite) {
        image->SetSprite(config->NormalSprite);
    }
}

void GenericButton::OnInteractableChanged(bool interactable) {
    // The flag goes first: the shine only starts on a button that can already be used.
    const bool changed = interactable != Interactable().Value();
    SetInteractable(interactable);
    // Only a real change touches the shine, so a repeated value does not restart a sweep halfway.
    if (changed) BlickAnimation(interactable);
    if (_useSlisedImage && !_slicedImageConfigs.empty()) {
        // The sprite look has a disabled sprite of its own, drawn untinted.
        if (auto* image = SpriteTarget()) image->SetColor(engine::Color::White());
        ApplySlicedSprites(false);
    }
}

void GenericButton::PaintPressed() {
    if (_useSlisedImage) ApplySlicedSprites(true);
    if (!_colorsHolder) return;
    // Darkens the scheme's colours, not those on screen, so repeated presses do not add up.
    const ButtonColors* scheme = _colorsHolder->Find(_currentColor);
    if (!scheme) return;
    if (_innerBorder) {
        _innerBorder->SetColors(Darken(scheme->BorderStartColor, _pressedColor),
                                Darken(scheme->BorderEndColor, _pressedColor));
    }
    if (_mainColor) _mainColor->SetColor(Darken(scheme->MainColor, _pressedColor));
}

bool GenericButton::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                                 std::string& error) {
    auto sprite = [&](std::string_view name) -> const engine::SpriteFrame* {
        // A missing lookup function is reported in the same way as an unknown name: null, with the
        // error filled in.
        const engine::SpriteFrame* frame = context.lookup.sprite ? context.lookup.sprite(name) : nullptr;
        if (!frame) error = "no sprite \"" + std::string(name) + "\"";
        return frame;
    };
    if (key == "disabledSprite") {
        _disableButtonSprite = sprite(value);
        return _disableButtonSprite != nullptr;
    }
    if (key == "sliced") {
        // "Green:ui:button/green:ui:button/green_pressed; Blue:..." — colour, normal sprite, pressed sprite.
        std::string_view rest = value;
        while (!rest.empty()) {
            const auto end = rest.find(';');
            std::string_view entry = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
            if (entry.empty()) continue;
            // Fields are split at commas, so sprite names may contain colons. In "Green,a,b" the
            // commas are at 5 and 7, which gives the colour "Green", the normal sprite "a" and the
            // pressed sprite "b".
            const auto colon = entry.find(',');
            // With no comma at all, colon + 1 wraps round to 0 and this search finds nothing
            // either; the check below then rejects the entry.
            const auto second = entry.find(',', colon + 1);
            auto color = engine::ParseValue<Colors>(entry.substr(0, colon));
            if (!color || colon == std::string_view::npos || second == std::string_view::npos) {
                error =
                    "a sliced look is Colour,normal sprite,pressed sprite: \"" + std::string(entry) + "\"";
                return false;
            }
            SlicedImageConfig config{*color, sprite(entry.substr(colon + 1, second - colon - 1)),
                                     sprite(entry.substr(second + 1))};
            if (!config.NormalSprite || !config.PressedSprite) return false;
            _slicedImageConfigs.push_back(config);
        }
        // Reached only when every entry was accepted, so a bad entry does not switch the look on.
        _useSlisedImage = true;
        return true;
    }
    return false;
}

VELORIA_COMPONENT(GenericButton);

}  // namespace veloria
