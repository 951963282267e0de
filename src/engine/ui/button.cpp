/*
 * Turns pointer events into clicks and a sinking motion of the content, and swaps the target
 * graphic between its usual and its disabled look. OnUpdate turns the pressed flag into a sink
 * amount, which MoveContent writes to the content node. ApplyLook keeps the usual look in
 * _enabledLook while the disabled one shows. The press feedback and the disabled faces are shared
 * by all buttons through globals.
 */
#include "engine/ui/button.h"

#include "engine/core/process_state.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The release spring: a quarter-second period, under-damped so that the content pops a pixel past its rest.
constexpr float kSpringStiffness = 630;
// Critical damping would be 2 * sqrt(630), about 50, so 30 is roughly 0.6 of it; at 50 or more the
// content would return without overshooting.
constexpr float kSpringDamping = 30;
constexpr float kAtRest = 0.002f;

}  // namespace

Node* Button::Content() const {
    if (_content) return _content;
    return GetNode().ChildCount() > 0 ? &GetNode().Child(0) : nullptr;
}

Graphic* Button::Target() const { return _target ? _target : GetNode().GetComponent<Graphic>(); }

// The saved look belongs to the old graphic, so it is put back there before the swap and taken
// afresh from the new one. Interactable passes through true and back to false on the way.
void Button::SetTargetGraphic(Graphic* graphic) {
    const bool disabled = _enabledLook.has_value();
    if (disabled) SetInteractable(true);
    _target = graphic;
    if (disabled) SetInteractable(false);
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Dropping the press lets OnUpdate spring the content back without waiting for a pointer-up.
    if (!interactable) _pressed = false;
    ApplyLook();
}

namespace {

struct DisabledFaceTable {
    Button::DisabledFaces faces;
};

std::optional<SpriteFrame> DisabledFaceOf(const Image* image) {
    if (!image || !image->Sprite() || !Global<DisabledFaceTable>::Exists()) return std::nullopt;
    const auto& faces = Global<DisabledFaceTable>::Get().faces;
    return faces ? faces(*image->Sprite()) : std::nullopt;
}

}  // namespace

// The function is asked only when a button turns disabled, so buttons already showing a disabled
// look keep it.
void Button::SetDisabledFaces(DisabledFaces faces) {
    Global<DisabledFaceTable>::Get().faces = std::move(faces);
}

// Acts only on a change: a filled _enabledLook means the disabled look is showing, so repeated
// calls cannot save that look as the usual one.
void Button::ApplyLook() {
    Graphic* target = Target();
    if (!target) return;
    auto* image = dynamic_cast<Image*>(target);
    if (!_interactable.Value() && !_enabledLook) {
        _enabledLook =
            Look{target->GetColor(), image ? image->Gradient() : std::nullopt, std::nullopt, std::nullopt};
        // With a disabled face the fill and gradient stay untouched, so only the sprite has to be
        // restored later.
        if (const auto face = DisabledFaceOf(image)) {
            _enabledLook->face = *image->Sprite();
            _enabledLook->disabledFace = face;
            image->SetSprite(&*face);
            return;
        }
        target->SetColor(kDisabledFill);
        if (image && image->Gradient()) {
            // Keep the button's relief: the bottom of the disabled fill is a little deeper.
            constexpr float kDeeper = 0.88f;
            image->SetGradient(
                Color{kDisabledFill.r * kDeeper, kDisabledFill.g * kDeeper, kDisabledFill.b * kDeeper, 1});
        }
    } else if (_interactable.Value() && _enabledLook) {
        if (_enabledLook->face && _enabledLook->disabledFace) {
            // A face the owner changed meanwhile is the owner's to keep.
            if (image && image->Sprite() && *image->Sprite() == *_enabledLook->disabledFace)
                image->SetSprite(&*_enabledLook->face);
        } else {
            target->SetColor(_enabledLook->fill);
            if (image) image->SetGradient(_enabledLook->gradient);
        }
        _enabledLook.reset();
    }
}

void Button::OnEnable() { ApplyLook(); }

namespace {

struct PressFeedback {
    std::function<void()> feedback;
};

}  // namespace

void Button::SetPressFeedback(std::function<void()> feedback) {
    Global<PressFeedback>::Get().feedback = std::move(feedback);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!_interactable.Value()) return;
    _pressed = true;
    if (Global<PressFeedback>::Exists()) {
        if (const auto& feedback = Global<PressFeedback>::Get().feedback) feedback();
    }
}

void Button::OnPointerUp(const PointerEvent&) { _pressed = false; }

void Button::OnPointerClick(const PointerEvent&) {
    if (_interactable.Value()) {
        Clicked.Raise();
    } else {
        ClickedWhileDisabled.Raise();
    }
}

void Button::OnUpdate() {
    if (!_pressed && _sink == 0) return;
    const auto dt = static_cast<float>(GetRuntime().GetTime().RealDelta());
    if (_pressed) {
        // The press is linear: a frame of 1/60 s adds about 0.21, so the fifth frame reaches the
        // full sink.
        _sink = std::min(1.0f, _sink + dt / kPressTime.count());
        _sinkSpeed = 0;
    } else {
        // Semi-implicit Euler in small steps stays stable at any frame rate.
        constexpr float kStep = 1.0f / 240;
        for (float left = dt; left > 0; left -= kStep) {
            const float h = std::min(left, kStep);
            _sinkSpeed += (-kSpringStiffness * _sink - kSpringDamping * _sinkSpeed) * h;
            _sink += _sinkSpeed * h;
        }
        // Both must be small, because the content passes through 0 at speed while it overshoots.
        // The exact 0 ends the updates and lets MoveContent drop the rest position.
        if (std::abs(_sink) < kAtRest && std::abs(_sinkSpeed) < kAtRest * 20) {
            _sink = 0;
            _sinkSpeed = 0;
        }
    }
    MoveContent();
}

void Button::MoveContent() {
    Node* content = Content();
    if (!content) return;
    // The rest height is read once as a movement begins; read on every frame, it would already
    // include the sink and the content would creep away.
    if (!_hasRest) {
        _restY = content->LocalPosition().y;
        _hasRest = true;
    }
    auto position = content->LocalPosition();
    // Layout may have moved the content meanwhile: sink relative to where it rests.
    position.y = _restY + kPressSink * _sink;
    content->SetLocalPosition(position);
    if (_sink == 0) _hasRest = false;
}

// Puts the content back at once instead of springing, with the sink zeroed first so that
// MoveContent writes the rest height.
void Button::OnDisable() {
    _pressed = false;
    _sink = 0;
    _sinkSpeed = 0;
    if (_hasRest) MoveContent();
    // MoveContent returns early when there is no content, so the flag is cleared here as well.
    _hasRest = false;
}

}  // namespace engine
