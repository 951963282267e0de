#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"

namespace engine {
class Application;
}

namespace veloria {

/// Whether the game is paused in the background and whether it has the player's focus.
class IApplicationStateObserver {
public:
    virtual ~IApplicationStateObserver() = default;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsPaused() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsFocused() const = 0;
};

/// Follows the application going to the background and coming back: the desktop's hidden or minimised
/// window is a phone's paused, unfocused game.
class ApplicationStateObserver final : public IApplicationStateObserver, public engine::Owner {
public:
    /// Without an application (tests, tools) the game is always running and focused.
    explicit ApplicationStateObserver(engine::Application* application);
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsPaused() const override { return _isPaused; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsFocused() const override { return _isFocused; }

private:
    engine::Property<bool> _isPaused{false};
    engine::Property<bool> _isFocused{true};
};

}  // namespace veloria
