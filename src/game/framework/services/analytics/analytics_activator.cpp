/*
 * Activates the analytics service at most once per process and gives later callers the remembered
 * result, even when that result was a failure.
 */
#include "game/framework/services/analytics/analytics_activator.h"

#include "engine/core/process_state.h"
#include "platform/reports.h"

namespace veloria {

namespace {

struct Activation {
    bool done = false;
    bool activated = false;
};

}  // namespace

bool AnalyticsActivator::Activate(platform::IAnalyticsService& service, const std::string& apiKey) {
    auto& activation = engine::Global<Activation>::Get();
    if (!activation.done) {
        // Set before the call, so an activation that throws is not tried again.
        activation.done = true;
        activation.activated = service.Activate(apiKey);
    }
    return activation.activated;
}

}  // namespace veloria
