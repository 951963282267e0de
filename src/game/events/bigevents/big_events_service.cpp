/*
 * Owns the festival events and turns their state changes into queued popups. Construct creates the
 * events and listens to their state, Tick announces resting events and advances them, and
 * OnEventStateChanged decides from the old and new state which popup to queue. While a save is
 * being read those reactions are held back, and Deserialize queues the popups itself once the
 * states are restored. The raw pointers in _eventViews mirror _events, so both lists have to be
 * filled and cleared together.
 */
#include "game/events/bigevents/big_events_service.h"

#include "game/events/bigevents/big_event_base.h"
#include "game/events/bigevents/big_event_configs_holder.h"
#include "game/events/bigevents/manicure_game_event.h"
#include "game/framework/seams/i_mini_games_service.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/goals/daily/i_daily_rewards_service.h"
#include "game/goals/i_to_do_manager.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"

#include <algorithm>

namespace veloria {

BigEventsService::BigEventsService(engine::Random& random) : _random(random) {}

BigEventsService::~BigEventsService() { Dispose(); }

void BigEventsService::Inject(const BigEventConfigsHolder& configs, IFormulasService& formulas,
                              INotificationsObserver& notifications, ISalonContainer& salon,
                              IFeaturesAvailabilityService& features, IMiniGamesService& miniGames,
                              IToDoManager& toDo, IDailyRewardsService& dailyRewards,
                              IBigEventPopups& popups) {
    Construct(configs, formulas, notifications, salon.IncomePerMinuteValue(), features, miniGames, toDo,
              dailyRewards, popups);
}

void BigEventsService::Construct(const BigEventConfigsHolder& configs, IFormulasService& formulas,
                                 INotificationsObserver& notifications,
                                 const engine::ReadOnlyProperty<float>& incomePerMinute,
                                 IFeaturesAvailabilityService& features, IMiniGamesService& miniGames,
                                 IToDoManager& toDo, IDailyRewardsService& dailyRewards,
                                 IBigEventPopups& popups) {
    _popups = &popups;
    // Events from an earlier call are ended first, so constructing again replaces them instead of
    // adding a second festival.
    Dispose();
    auto festival = std::make_unique<ManicureGameEvent>();
    ManicureGameEvent& event = *festival;
    _events.push_back(std::move(festival));
    for (const auto& each : _events) {
        _eventViews.push_back(each.get());
        // The subscription is owned by the event itself and ends with it. The handler keeps its
        // own copy of the last state because the notification carries only the new one. It is
        // attached before the event's Construct, so changes made there are tracked too.
        each->State().SubscribeChanges(*each, [this, event = each.get(), previous = each->State().Value()](
                                                  const BigEventState& current) mutable {
            // The remembered state moves on even while a save is read. If loading takes the event
            // from Waiting to Active without a popup, the later step to ReadyToComplete is still
            // seen as coming from Active and queues the completion popup.
            const BigEventState before = std::exchange(previous, current);
            if (!_deserializationInProgress) OnEventStateChanged(before, current, *event);
        });
    }
    event.Construct(configs, formulas, notifications, incomePerMinute, _random,
                    {features, miniGames, toDo, dailyRewards});
}

bool BigEventsService::HasActiveEvent() const { return GetEvent(BigEventState::Active) != nullptr; }

IBigEvent* BigEventsService::GetEvent(std::string_view id) const {
    const auto found =
        std::ranges::find_if(_eventViews, [id](const IBigEvent* event) { return event->Id() == id; });
    return found == _eventViews.end() ? nullptr : *found;
}

// Returns the first event in that state, or null when there is none.
IBigEvent* BigEventsService::GetEvent(BigEventState state) const {
    const auto found = std::ranges::find_if(
        _eventViews, [state](const IBigEvent* event) { return event->State().Value() == state; });
    return found == _eventViews.end() ? nullptr : *found;
}

void BigEventsService::Tick() {
    for (const auto& event : _events) {
        const BigEventState state = event->State().Value();
        // Only an event at rest is offered for announcement; it is ticked in the same frame
        // whether or not that succeeds.
        if (state == BigEventState::Waiting || state == BigEventState::Completed) event->TryAnnounce(false);
        event->Tick();
    }
}

void BigEventsService::OnEventStateChanged(BigEventState previous, BigEventState current,
                                           const IBigEvent& event) {
    const bool fromRest = previous == BigEventState::Waiting || previous == BigEventState::Completed;
    // The coming festival is announced by popup only while its CompleteCount is zero; later rounds
    // queue nothing at this step.
    if (fromRest && current == BigEventState::Announced && event.CompleteCount() == 0) {
        _popups->QueueAnnouncement();
    } else if (previous == BigEventState::Announced && current == BigEventState::ReadyToStart) {
        // An announcement already on screen follows the state itself and switches to BEGIN, so it
        // is queued only when hidden.
        if (_popups->IsAnnouncementHidden()) _popups->QueueAnnouncement();
    } else if (previous == BigEventState::Active && current == BigEventState::ReadyToComplete) {
        _popups->QueueCompleted();
    }
}

SerializedBigEvents BigEventsService::Serialize() const {
    SerializedBigEvents part;
    for (const auto& event : _events) part.SerializedEvents.push_back(event->Serialize());
    return part;
}

// Without a saved part the events stay as constructed. Records are matched by id, so their order
// does not matter and one with an unknown id is skipped.
void BigEventsService::Deserialize(const SerializedBigEvents* part) {
    if (!part) return;
    _deserializationInProgress = true;
    for (const SerializedBigEvent& record : part->SerializedEvents)
        if (IBigEvent* event = GetEvent(record.Id)) event->Deserialize(&record);
    _deserializationInProgress = false;
    // A restored event that waits for the player needs its popup queued here, since its state
    // change was ignored during loading. One restored as Announced or Active queues nothing.
    if (GetEvent(BigEventState::ReadyToStart)) _popups->QueueAnnouncement();
    if (GetEvent(BigEventState::ReadyToComplete)) _popups->QueueCompleted();
}

// Events are disposed while they still exist, then destroyed, and the views go last because they
// point into them. A second call, such as the destructor's, finds empty lists.
void BigEventsService::Dispose() {
    for (const auto& event : _events) event->Dispose();
    _events.clear();
    _eventViews.clear();
}

}  // namespace veloria
