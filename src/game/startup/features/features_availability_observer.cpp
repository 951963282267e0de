/*
 * Applies progress rules to the feature flags, in two separate paths. SetupAvailability is run by
 * the flags' service while it loads, and sets the starting switches from the premium state, the
 * developer settings and the salon. The cleaning rule runs once on Initialize and again after each
 * of four events, reading the to-do lists afresh instead of the event's contents. Inject has to
 * come before both, since they work through the stored pointers.
 */
#include "game/startup/features/features_availability_observer.h"

#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/helpers/dev_config.h"
#include "game/startup/features/feature_rule_sources.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <algorithm>
#include <cctype>

namespace veloria {

namespace {

bool IsCleaningList(std::string_view id) {
    constexpr std::string_view target = FeaturesAvailabilityObserver::CleanManagerFeatureUnlockToDoListId;
    return std::ranges::equal(id, target, [](char a, char b) {
        // The casts matter because toupper is undefined for negative char values other than EOF.
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}

}  // namespace

void FeaturesAvailabilityObserver::Inject(IFeaturesAvailabilityService& features, IToDoListIds& todo,
                                          IDevConfig& devConfig, ISalonInitialization& salon) {
    _features = &features;
    _todo = &todo;
    _devConfig = &devConfig;
    _salon = &salon;
}

void FeaturesAvailabilityObserver::Initialize() {
    EventsHolder<OnToDoListCompleted>::Subscribe(*this, &FeaturesAvailabilityObserver::OnListCompleted);
    EventsHolder<OnToDoListTaken>::Subscribe(*this, &FeaturesAvailabilityObserver::OnListTaken);
    EventsHolder<OnTutorialFinished>::Subscribe(*this, &FeaturesAvailabilityObserver::OnTutorialDone);
    EventsHolder<OnLoadingFinished>::Subscribe(*this, &FeaturesAvailabilityObserver::OnLoadingDone);
    // Covers progress that already exists, without waiting for the first event.
    EvaluateCleaningRule();
}

void FeaturesAvailabilityObserver::Dispose() { GetLifetime().End(); }

void FeaturesAvailabilityObserver::SetupAvailability() {
    _features->AffectAvailability(FeatureType::Construction, false);
    _features->AffectAvailability(FeatureType::Market, false);
    _features->AffectAvailability(FeatureType::ServicesByLevel, false);
    // A premium player has no ad-ticket buttons.
    const IBillsData* bills = PlayerData::BillsInfo();
    // With no bills data the player counts as not premium and the flag goes on.
    _features->AffectAvailability(FeatureType::AdTickets, !(bills && bills->HasPremium()));
    if (_devConfig->SkipTutorial()) {
        _features->AffectAvailability(FeatureType::Scandalists, true);
        _features->AffectAvailability(FeatureType::SocialCampaigns, true);
        _features->AffectAvailability(FeatureType::CleanManager, true);
    }
    // Every setup watches the salon afresh; the watch of an earlier setup ends here, so it never doubles.
    _salonWatch.Dispose();
    // The watch only ever switches the payoff split on; an uninitialized salon leaves that flag as
    // it was.
    _salonWatch = _salon->IsInitialized().Subscribe(*this, [this](bool initialized) {
        if (initialized) _features->AffectAvailability(FeatureType::PayoffSplit, true);
    });
}

// Writes the flag in both directions: one match among the completed lists or the current one turns
// cleaning on, and no match turns it off.
void FeaturesAvailabilityObserver::EvaluateCleaningRule() {
    if (!_features) return;
    bool unlocked = false;
    for (const auto& id : _todo->CompletedListIds()) unlocked = unlocked || IsCleaningList(id);
    if (auto current = _todo->CurrentListId()) unlocked = unlocked || IsCleaningList(*current);
    _features->AffectAvailability(FeatureType::CleanManager, unlocked);
}

}  // namespace veloria
