/*
 * Turns each focus change of the application into two opposite flags, so losing focus also counts
 * as being paused.
 */
#include "game/framework/services/analytics/application_state_observer.h"

#include "engine/app/application.h"

namespace veloria {

ApplicationStateObserver::ApplicationStateObserver(engine::Application* application) {
    if (!application) return;
    application->FocusChanged.Subscribe(*this, [this](bool focused) {
        _isPaused.Set(!focused);
        _isFocused.Set(focused);
    });
}

}  // namespace veloria
