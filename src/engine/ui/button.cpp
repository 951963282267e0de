#include "engine/ui/button.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

#include <algorithm>

namespace engine {

Node* Button::Content() const {
    if (_content) return _content;
    return GetNode().ChildCount() > 0 ? &GetNode().Child(0) : nullptr;
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!_interactable.Value()) return;
    _pressed = true;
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
    const float target = _pressed ? 1.0f : 0.0f;
    if (_sink == target) return;
    Node* content = Content();
    if (!content) return;
    if (!_hasRest) {
        _restY = content->LocalPosition().y;
        _hasRest = true;
    }
    const float step = static_cast<float>(GetRuntime().GetTime().RealDelta()) / kPressSeconds;
    _sink = _pressed ? std::min(1.0f, _sink + step) : std::max(0.0f, _sink - step);
    auto position = content->LocalPosition();
    // Layout may have moved the content meanwhile: sink relative to where it rests.
    position.y = _restY + kPressSink * _sink;
    content->SetLocalPosition(position);
    if (_sink == 0) _hasRest = false;
}

void Button::OnDisable() {
    _pressed = false;
    if (_sink > 0 && _hasRest) {
        if (Node* content = Content()) {
            auto position = content->LocalPosition();
            position.y = _restY;
            content->SetLocalPosition(position);
        }
    }
    _sink = 0;
    _hasRest = false;
}

}  // namespace engine
