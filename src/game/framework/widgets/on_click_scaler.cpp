#include "game/framework/widgets/on_click_scaler.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace veloria {

engine::Node& OnClickScaler::Target() const {
    return _useCustomTransform && _customTransform ? _customTransform->GetNode() : GetNode();
}

void OnClickScaler::OnUpdate() {
    // The button on this node takes the pointer; the scaler follows its pressed state in the same frame.
    if (!_button) _button = GetNode().GetComponent<engine::Button>();
    const bool pressed = _button && _button->Pressed();
    if (pressed == _wasPressed) return;
    _wasPressed = pressed;
    const float scale = pressed ? _pressedScaleValue : _defaultScaleValue;
    Target().SetLocalScale({scale, scale});
}

VELORIA_COMPONENT(OnClickScaler);

}  // namespace veloria
