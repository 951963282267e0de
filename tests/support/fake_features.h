/*
 * Keeps one observable flag for each feature, created as on when the feature is first asked about,
 * and changes it through AffectAvailability or directly through Flag.
 */
#pragma once

#include "engine/reactive/property.h"
#include "game/startup/features/i_features_availability_service.h"

#include <map>
#include <memory>

namespace veloria::testing {

/// Feature switches that are all on until the test turns one off.
class FakeFeatures final : public IFeaturesAvailabilityService {
public:
    const engine::ReadOnlyProperty<bool>& IsAvailable(FeatureType feature) override { return Flag(feature); }
    void AffectAvailability(FeatureType feature, bool value) override { Flag(feature).Set(value); }
    [[nodiscard]] SerializedFeatures Serialize() const override { return {}; }
    void Deserialize(const SerializedFeatures*) override {}
    engine::Property<bool>& Flag(FeatureType feature) {
        // Indexing inserts an empty pointer for a feature not seen before, which the null check
        // then fills.
        auto& flag = flags[feature];
        if (!flag) flag = std::make_unique<engine::Property<bool>>(true);
        return *flag;
    }
    // The class removes no entry, so a reference from IsAvailable stays valid as other features
    // are added.
    std::map<FeatureType, std::unique_ptr<engine::Property<bool>>> flags;
};

}  // namespace veloria::testing
