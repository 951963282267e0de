#pragma once

#include "engine/core/lifetime.h"
#include "game/boosts/idle/i_application_state_observer.h"

namespace engine {
class Application;
}  // namespace engine

namespace veloria {

/// Follows the application going to the background and coming back.
class ApplicationStateObserver final : public IApplicationStateObserver, public engine::Owner {
public:
    explicit ApplicationStateObserver(engine::Application& application);
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsFocused() const override { return _isFocused; }

private:
    engine::Property<bool> _isFocused{true};
};

}  // namespace veloria
