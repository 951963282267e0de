/*
 * Builds an analytics event from name and value pairs and raises it only once every name has
 * proved distinct.
 */
#include "game/framework/events/analytics_events.h"

#include "engine/core/log.h"
#include "game/framework/events/events_holder.h"

namespace veloria {

bool OnAnalyticsEvent::Push(std::string_view id,
                            std::initializer_list<std::pair<std::string_view, AnalyticsValue>> values) {
    OnAnalyticsEvent record;
    record.id = std::string(id);
    for (const auto& [name, value] : values) {
        // With "level" given as 3 and then 4, the second emplace inserts nothing and the push ends
        // here.
        if (!record.values.emplace(std::string(name), value).second) {
            engine::log::Error("Analytics event {} names the value {} twice; not sent", id, name);
            return false;
        }
    }
    EventsHolder<OnAnalyticsEvent>::Invoke(record);
    return true;
}

}  // namespace veloria
