#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace engine {
class Button;
}  // namespace engine

namespace veloria {

/// The one action a window gives a button: setting another replaces it, so a button that a window reuses
/// for every request never runs the action of an earlier one.
class ButtonAction : public engine::Component {
public:
    /// Makes `action` the button's only window action (empty: the button does nothing for the window).
    static void Set(engine::Button& button, std::function<void()> action);
    [[nodiscard]] const char* TypeName() const override { return "ButtonAction"; }

protected:
    void OnCreate() override;

private:
    void Subscribe();

    std::function<void()> _action;
    bool _subscribed = false;
};

}  // namespace veloria
