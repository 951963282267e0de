/*
 * Reads the starting focus as the negation of InBackground, then lets each FocusChanged event
 * overwrite the property its readers watch.
 */
#include "game/boosts/idle/application_state_observer.h"

#include "engine/app/application.h"

namespace veloria {

ApplicationStateObserver::ApplicationStateObserver(engine::Application& application)
    : _isFocused(!application.InBackground()) {
    application.FocusChanged.Subscribe(*this, [this](bool focused) { _isFocused.Set(focused); });
}

}  // namespace veloria
