/*
 * Ends a start-up step either by running its callback and then the next step, or by recording the
 * failure and announcing it.
 */
#include "game/startup/steps/responsibility_base.h"

#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/localization/localize.h"

namespace veloria {

void ResponsibilityBase::OnSuccess() {
    _errorMessage.clear();
    _isSucceed = true;
    if (_onSuccess) _onSuccess();
    // Runs the next step inside this call, after the callback, so what the callback sets up is
    // already there.
    if (_nextHandler) _nextHandler->Handle();
}

void ResponsibilityBase::SendAnalytics(const std::string& message) const {
    OnAnalyticsEvent::Push("cors_fail", {{"responsibility", AnalyticsName()}, {"message", message}});
}

void ResponsibilityBase::OnFail(Failure failure) {
    if (failure.analyticsMessage && !failure.analyticsLast) SendAnalytics(*failure.analyticsMessage);
    _showedOwnNotice = static_cast<bool>(failure.before);
    if (failure.before) failure.before();
    _errorMessage = Localize(failure.errorKey);
    _isSucceed = false;
    // Listeners get this step itself, so its text and flags are set beforehand.
    EventsHolder<OnFailedCORS>::Invoke(OnFailedCORS{this});
    if (failure.analyticsMessage && failure.analyticsLast) SendAnalytics(*failure.analyticsMessage);
}

}  // namespace veloria
