/*
 * Stores the action in a component beside the button; one click subscription runs whatever is
 * stored at that moment, so replacing an action needs no new subscription.
 */
#include "game/framework/windows/button_action.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace veloria {

void ButtonAction::Set(engine::Button& button, std::function<void()> action) {
    auto* holder = button.GetNode().GetComponent<ButtonAction>();
    if (!holder) holder = &button.GetNode().AddComponent<ButtonAction>();
    holder->_action = std::move(action);
    holder->Subscribe();
}

void ButtonAction::OnCreate() { Subscribe(); }

void ButtonAction::Subscribe() {
    // Creation and Set both come here; a second subscription would run the action twice per click.
    if (_subscribed) return;
    auto* button = GetNode().GetComponent<engine::Button>();
    if (!button) return;
    _subscribed = true;
    button->Clicked.Subscribe(*this, [this] {
        // A copy, since the action may set the next one.
        if (auto action = _action) action();
    });
}

}  // namespace veloria
