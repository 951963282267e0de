/*
 * Keeps one observable flag per feature and creates it, switched on, at first use. Reads, changes
 * and saving all work on the same map, so a feature missing from it counts as on. Loading applies
 * the saved switches first and then lets the observer add its rules. Initialize also publishes the
 * instance for process-wide callers, and Dispose withdraws it.
 */
#include "game/startup/features/features_availability_service.h"

#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/startup/features/features_availability_observer.h"

#include "engine/core/process_state.h"

#include <array>

namespace veloria {

namespace {

// A new player starts without these; the tutorial switches them on as it goes.
constexpr std::array kOffForNewPlayer{
    FeatureType::Market,          FeatureType::ServicesByLevel, FeatureType::Scandalists,
    FeatureType::SocialCampaigns, FeatureType::RestEmployees,   FeatureType::RandomEventsSpawn,
    FeatureType::MiniGames,       FeatureType::Influencers,
};

struct CurrentService {
    IFeaturesAvailabilityService* service = nullptr;
};

}  // namespace

IFeaturesAvailabilityService* FeaturesAvailabilityService::Current() {
    return engine::Global<CurrentService>::Get().service;
}

FeaturesAvailabilityService::~FeaturesAvailabilityService() { Dispose(); }

void FeaturesAvailabilityService::Dispose() {
    if (!engine::Global<CurrentService>::Exists()) return;
    auto& current = engine::Global<CurrentService>::Get();
    // Clears the pointer only if it is still this instance, so a late disposal cannot unregister a
    // successor. The destructor's second call is harmless for the same reason.
    if (current.service == this) current.service = nullptr;
}

void FeaturesAvailabilityService::Inject(FeaturesAvailabilityObserver& observer,
                                         std::vector<ISwitchableFeature*> switchables) {
    _observer = &observer;
    _switchables = std::move(switchables);
}

void FeaturesAvailabilityService::Initialize() {
    engine::Global<CurrentService>::Get().service = this;
    // Each switchable gets the flag itself, not its present value, so it can follow later changes.
    for (ISwitchableFeature* switchable : _switchables)
        if (switchable) switchable->SetupFeatureAvailability(IsAvailable(switchable->GetFeatureType()));
}

engine::Property<bool>& FeaturesAvailabilityService::Flag(FeatureType feature) {
    auto& slot = _features[feature];
    // The map lookup leaves an empty slot for a new feature, which is filled here before anyone
    // can dereference it.
    if (!slot) slot = std::make_unique<engine::Property<bool>>(true);
    return *slot;
}

const engine::ReadOnlyProperty<bool>& FeaturesAvailabilityService::IsAvailable(FeatureType feature) {
    return Flag(feature);
}

void FeaturesAvailabilityService::AffectAvailability(FeatureType feature, bool value, bool sendEvent) {
    auto& flag = Flag(feature);
    // Setting the same value again ends here, so no event is sent for it.
    if (flag.Value() == value) return;
    // The flag changes before the event goes out, so listeners that read it see the new value.
    flag.Set(value);
    if (sendEvent) EventsHolder<OnFeatureAvailabilityChanged>::Invoke({feature, value});
}

SerializedFeatures FeaturesAvailabilityService::Serialize() const {
    std::vector<std::int32_t> off;
    // The map is ordered, so the numbers come out ascending: with only Market and MiniGames off,
    // the list is 9, 12.
    for (const auto& [feature, flag] : _features)
        if (!flag->Value()) off.push_back(static_cast<std::int32_t>(feature));
    return SerializedFeatures{std::move(off)};
}

void FeaturesAvailabilityService::Deserialize(const SerializedFeatures* part) {
    if (part && part->NotAvailableFeatures) {
        // Restored switches raise no availability event; those the observer makes afterwards do
        // when they change a flag.
        for (std::int32_t number : *part->NotAvailableFeatures)
            AffectAvailability(static_cast<FeatureType>(number), false, false);
        _observer->SetupAvailability();
        return;
    }
    _observer->SetupAvailability();
    // Runs after the setup, so for a new player this list has the last word on its features.
    for (FeatureType feature : kOffForNewPlayer) AffectAvailability(feature, false);
}

}  // namespace veloria
