#pragma once

#include "engine/reactive/property.h"
#include "game/hud/seams/feature_type.h"

namespace veloria {

/// One reactive on/off flag per switchable feature; a flag never set is on.
class IFeaturesAvailabilityService {
public:
    virtual ~IFeaturesAvailabilityService() = default;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsAvailable(FeatureType feature) = 0;
};

/// An object switched by a feature flag; the features service hands it the flag of its feature once.
class ISwitchableFeature {
public:
    virtual ~ISwitchableFeature() = default;
    [[nodiscard]] virtual veloria::FeatureType FeatureType() const = 0;
    virtual void SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) = 0;
};

}  // namespace veloria
