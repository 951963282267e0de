/*
 * Listens for random events that have happened and passes their customer effects on to the
 * callbacks in Targets, from construction until Stop.
 */
#include "game/boosts/events/random_event_effects.h"

#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/startup/modifiers/result_events.h"

namespace veloria {

RandomEventEffects::RandomEventEffects(Targets targets) : _targets(std::move(targets)) {
    EventsHolder<OnRandomEventHappened>::Subscribe(*this, &RandomEventEffects::OnEventHappened);
}

RandomEventEffects::~RandomEventEffects() { Stop(); }

// The destructor calls this too, so after an explicit Stop it runs a second time.
void RandomEventEffects::Stop() {
    EventsHolder<OnRandomEventHappened>::Unsubscribe(*this, &RandomEventEffects::OnEventHappened);
}

void RandomEventEffects::OnEventHappened(const OnRandomEventHappened& record) {
    if (!record.Results) return;
    // An outcome may hold several effects; they are handled in order, and one whose callback was
    // left empty is skipped.
    for (const EventData& effect : record.Results->Events) {
        if (effect.EventResultType == EventType::MakeVisitorsScandalist && _targets.forceNextScandalist)
            _targets.forceNextScandalist();
        if (effect.EventResultType == EventType::ForceGiveTips && _targets.forceTips) _targets.forceTips();
    }
}

}  // namespace veloria
