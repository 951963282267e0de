/*
 * Ties the random-event button to the drop event, the time of day and the cards window. A dropped
 * event shows the button, while a tap or nightfall hides it through SetShown. Inject has to come
 * before OnStart, which uses the day-night service at once and hands the other two to callbacks.
 */
#include "game/boosts/events/random_event_offer.h"

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/boosts/buffs/bonus_button.h"
#include "game/boosts/events/cards_ui.h"
#include "game/boosts/events/i_random_events_service.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/framework/windows/button_action.h"

namespace veloria {

VELORIA_COMPONENT(RandomEventOffer);

void RandomEventOffer::Inject(IRandomEventsService& events, IDayNightService& dayNight, CardsUI& cards) {
    _randomEventsService = &events;
    _dayNightService = &dayNight;
    _randomEventPopup = &cards;
}

void RandomEventOffer::OnStart() {
    // Without a button there is nothing to show, so no subscription is made either.
    if (!_randomEventButton) return;
    _randomEventButton->Initialize([this] { _randomEventsService->BeginCount(); });
    if (engine::Button* button = _randomEventButton->GetNode().GetComponentInChildren<engine::Button>(true)) {
        ButtonAction::Set(*button, [this] {
            _randomEventPopup->Open("hud_button");
            SetShown(false);
        });
    }
    EventsHolder<OnRandomEventDropped>::Subscribe(*this, &RandomEventOffer::OnEventDropped);
    _dayNightService->IsDay().Subscribe(*this, [this](const bool& isDay) {
        // Only the night is acted on: daybreak does not bring the button back, a new drop does.
        if (!isDay) SetShown(false);
    });
}

void RandomEventOffer::OnDestroy() {
    EventsHolder<OnRandomEventDropped>::Unsubscribe(*this, &RandomEventOffer::OnEventDropped);
}

// A drop may carry no event, when none suited the salon; the button is then hidden instead of
// opening empty cards.
void RandomEventOffer::OnEventDropped(const OnRandomEventDropped& record) {
    SetShown(record.EventData != nullptr);
}

void RandomEventOffer::SetShown(bool shown) {
    if (_randomEventButton) _randomEventButton->GetNode().SetActive(shown);
}

}  // namespace veloria
