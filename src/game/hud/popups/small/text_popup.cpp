/*
 * Shows a message and, on OK, runs the stored action once and destroys its own node.
 */
#include "game/hud/popups/small/text_popup.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/framework/windows/button_action.h"

namespace veloria {

VELORIA_COMPONENT(PopUp);

void PopUp::OnCreate() {
    if (_ok) ButtonAction::Set(*_ok, [this] { OnOk(); });
}

void PopUp::Init(const std::string& text, std::function<void()> actionOnClose) {
    if (_text) _text->SetText(text);
    _actionOnClose = std::move(actionOnClose);
}

void PopUp::OnOk() {
    if (GetNode().Destroyed()) return;
    // Emptying the member before the call means an action that leads back into OnOk finds nothing
    // to run twice.
    auto action = std::move(_actionOnClose);
    _actionOnClose = nullptr;
    if (action) action();
    GetNode().Destroy();
}

}  // namespace veloria
