#pragma once

#include "engine/inject/container.h"
#include "game/startup/features/i_features_availability_service.h"

#include <map>
#include <memory>
#include <vector>

namespace veloria {

class FeaturesAvailabilityObserver;

/// The feature flags of the main scene. Each flag is made, on, the first time anyone asks for it; the
/// switchable features bound beside it receive theirs when the container builds the scene.
class FeaturesAvailabilityService final : public IFeaturesAvailabilityService,
                                          public engine::Initializable,
                                          public engine::Disposable {
public:
    ~FeaturesAvailabilityService() override;
    /// The flags of the main scene now standing, or null between scenes: for the process-wide services that
    /// outlive it.
    [[nodiscard]] static IFeaturesAvailabilityService* Current();

    void Inject(FeaturesAvailabilityObserver& observer, std::vector<ISwitchableFeature*> switchables);
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsAvailable(FeatureType feature) override;
    void AffectAvailability(FeatureType feature, bool value) override {
        AffectAvailability(feature, value, true);
    }
    void AffectAvailability(FeatureType feature, bool value, bool sendEvent);
    [[nodiscard]] SerializedFeatures Serialize() const override;
    void Deserialize(const SerializedFeatures* part) override;

private:
    engine::Property<bool>& Flag(FeatureType feature);

    FeaturesAvailabilityObserver* _observer = nullptr;
    std::vector<ISwitchableFeature*> _switchables;
    // Flags are handed out by reference, so each lives apart from the map's nodes being moved.
    std::map<FeatureType, std::unique_ptr<engine::Property<bool>>> _features;
};

}  // namespace veloria
