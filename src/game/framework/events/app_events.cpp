/*
 * Each Invoke builds an empty record and raises it through the EventsHolder of its type.
 */
#include "game/framework/events/app_events.h"

#include "game/framework/events/events_holder.h"

namespace veloria {

void OnNeedsToSave::Invoke() { EventsHolder<OnNeedsToSave>::Invoke(OnNeedsToSave{}); }

void OnTutorialProgress::Invoke() { EventsHolder<OnTutorialProgress>::Invoke(OnTutorialProgress{}); }

}  // namespace veloria
