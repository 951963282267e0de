#pragma once

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "game/events/bigevents/big_event_state.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

class ActiveEventWindow;
class EventAnnouncementPopup;
class IBigEvent;
class IBigEventsService;

/// The festival's button on the HUD, from its first announcement on: "SOON", "STARTED" or "COMPLETED", or
/// the time left while it runs. A tap opens the announcement, the running festival's window, or closes a
/// festival whose time is over.
class BigEventHudButton final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "BigEventHudButton"; }
    void Inject(IBigEventsService& events, ActiveEventWindow& activeWindow,
                EventAnnouncementPopup& announcement);

    /// The button's action in the festival's current state.
    void Press();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowState(BigEventState state);
    void ShowTimer();

    IBigEventsService* _bigEventsService = nullptr;
    ActiveEventWindow* _activeEventWindow = nullptr;
    EventAnnouncementPopup* _eventAnnouncementPopup = nullptr;

    std::string _eventId = "Duzuzovuvude";
    engine::RectTransform* _view = nullptr;
    engine::RectTransform* _stateContainer = nullptr;
    engine::RectTransform* _timerContainer = nullptr;
    engine::Label* _stateText = nullptr;
    engine::Label* _timerText = nullptr;
    engine::Button* _button = nullptr;

    IBigEvent* _event = nullptr;
    std::unique_ptr<engine::Lifetime> _following;
    BOOST_DESCRIBE_CLASS(BigEventHudButton, (), (), (),
                         (_eventId, _view, _stateContainer, _timerContainer, _stateText, _timerText, _button))
};

}  // namespace veloria
