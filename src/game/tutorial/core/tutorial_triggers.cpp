/*
 * Creates triggers by configured kind and implements their conditions: coming back from a mini
 * game to the main state, or a big event turning active. Each one subscribes under `Watching()`,
 * so its callback lasts as long as that lifetime, and checks `IsActive()` so that it activates
 * only once.
 */
#include "game/tutorial/core/tutorial_triggers.h"

#include "game/events/bigevents/active_event_window.h"
#include "game/events/bigevents/i_big_event.h"
#include "game/events/bigevents/i_big_events_service.h"
#include "game/events/minigames/mini_games_application_state.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/startup_states.h"
#include "game/tutorial/core/tutorial_node.h"

namespace veloria {

void ReturnFromMiniGameTrigger::Subscribe() {
    // Remembers the state at subscription, so leaving a mini game that was already running then
    // still counts as a return.
    _previous = _stateMachine.CurrentState().Value();
    _stateMachine.CurrentState().SubscribeChanges(Watching(), [this](ApplicationState* const& current) {
        // Recorded before the early returns, so it follows every reported change: going from mini
        // games to a third state and then to main leaves the third state here, and nothing
        // activates.
        ApplicationState* previous = std::exchange(_previous, current);
        // It fires once; the model stops watching when it ends.
        if (IsActive().Value()) return;
        if (!dynamic_cast<MiniGamesApplicationState*>(previous) ||
            !dynamic_cast<MainApplicationState*>(current))
            return;
        // A return with the window hidden is passed over, and the trigger keeps waiting for a
        // later one.
        if (_activeEventWindow.IsHidden()) return;
        SetActivated(true);
    });
}

void StartDuzuzovuvudeTrigger::Subscribe() {
    IBigEvent* event = _bigEventsService.GetEvent(kEventId);
    // Without the event nothing is watched, and the trigger stays inactive.
    if (!event) return;
    event->State().Subscribe(Watching(), [this](const BigEventState& state) {
        if (state != BigEventState::Active || IsActive().Value()) return;
        SetActivated(true);
    });
}

void TutorialTriggers::Inject(IApplicationStateMachine& stateMachine, ActiveEventWindow& activeEventWindow,
                              IBigEventsService& bigEventsService) {
    _stateMachine = &stateMachine;
    _activeEventWindow = &activeEventWindow;
    _bigEventsService = &bigEventsService;
}

std::unique_ptr<TutorialTrigger> TutorialTriggers::Create(const TutorialTriggerConfig& config) {
    // Kinds must match exactly, including case. `Inject` has to come first, since the pointers are
    // dereferenced here.
    if (config.Kind == "ReturnFromMiniGame")
        return std::make_unique<ReturnFromMiniGameTrigger>(*_stateMachine, *_activeEventWindow);
    if (config.Kind == "StartDuzuzovuvude")
        return std::make_unique<StartDuzuzovuvudeTrigger>(*_bigEventsService);
    return nullptr;
}

}  // namespace veloria
