/*
 * Shows one big event on the HUD and turns a press into the action its state calls for. OnCreate
 * looks the event up by id and follows its state and remaining time; each change redraws the label
 * or the timer. Inject must come before OnCreate, which needs the service for that lookup.
 */
#include "game/events/bigevents/big_event_hud_button.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/events/bigevents/active_event_window.h"
#include "game/events/bigevents/big_event_popups.h"
#include "game/events/bigevents/i_big_event.h"
#include "game/events/bigevents/i_big_events_service.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localize.h"

namespace veloria {

VELORIA_COMPONENT(BigEventHudButton);

void BigEventHudButton::Inject(IBigEventsService& events, ActiveEventWindow& activeWindow,
                               EventAnnouncementPopup& announcement) {
    _bigEventsService = &events;
    _activeEventWindow = &activeWindow;
    _eventAnnouncementPopup = &announcement;
}

void BigEventHudButton::OnCreate() {
    if (_button) _button->Clicked.Subscribe(*this, [this] { Press(); });
    _event = _bigEventsService ? _bigEventsService->GetEvent(_eventId) : nullptr;
    if (!_event) {
        engine::log::Error("The HUD has a button for the big event \"{}\", which the salon does not run",
                           _eventId);
        if (_view) _view->GetNode().SetActive(false);
        return;
    }
    // A lifetime for the event subscriptions alone. OnDestroy resets it, so that their callbacks,
    // which capture this, stop with the button.
    _following = std::make_unique<engine::Lifetime>();
    _event->State().Subscribe(*_following, [this](const BigEventState& state) { ShowState(state); });
    _event->LeftStateTime().Subscribe(*_following, [this](const std::int32_t&) { ShowTimer(); });
}

void BigEventHudButton::OnDestroy() { _following.reset(); }

void BigEventHudButton::ShowState(BigEventState state) {
    // Shown from the first announcement on; also while a festival whose time is over waits to be closed.
    const bool shown = state != BigEventState::None && state != BigEventState::Waiting;
    if (_view) _view->GetNode().SetActive(shown);
    std::string key;
    if (state == BigEventState::Announced) key = "SOON";
    if (state == BigEventState::ReadyToStart) key = "STARTED";
    if (state == BigEventState::ReadyToComplete) key = "COMPLETED";
    if (_stateText) _stateText->SetMarkup(key.empty() ? std::string() : Localize(key));
    // Must precede ShowTimer, which reads this container's active flag to decide whether the timer
    // may appear.
    if (_stateContainer) _stateContainer->GetNode().SetActive(!key.empty());
    ShowTimer();
}

void BigEventHudButton::ShowTimer() {
    if (!_event) return;
    const std::int32_t seconds = _event->LeftStateTime().Value();
    // The event reports -1 when no timer runs, which gives an empty text and hides the timer.
    const std::string text = seconds > 0 ? SecondsToFormattedTime(seconds) : std::string();
    if (_timerText) _timerText->SetText(text);
    const bool stateShown = _stateContainer && _stateContainer->GetNode().ActiveSelf();
    // The state label takes precedence: with 90 seconds left, an Active event shows the timer,
    // while an Announced one shows its label instead if a state container is set.
    if (_timerContainer) _timerContainer->GetNode().SetActive(!stateShown && !text.empty());
}

void BigEventHudButton::Press() {
    if (!_event) return;
    switch (_event->State().Value()) {
        case BigEventState::Announced:
        case BigEventState::ReadyToStart:
            _eventAnnouncementPopup->Open("");
            break;
        case BigEventState::Active:
            _activeEventWindow->Open(*_event, "");
            break;
        case BigEventState::ReadyToComplete:
            // No window opens here: the press itself closes the event and pays the rewards still
            // waiting.
            _event->TryComplete();
            break;
        default:
            break;
    }
}

}  // namespace veloria
