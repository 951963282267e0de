#pragma once

#include "engine/reactive/property.h"
#include "game/startup/features/feature_type.h"
#include "game/startup/save/serialized_settings.h"

namespace veloria {

/// One on/off flag per feature, saved as the list of features that are off.
class IFeaturesAvailabilityService {
public:
    virtual ~IFeaturesAvailabilityService() = default;
    /// The feature's flag; a feature never touched reads true.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsAvailable(FeatureType feature) = 0;
    /// Sets the flag; a change is announced with `OnFeatureAvailabilityChanged`.
    virtual void AffectAvailability(FeatureType feature, bool value) = 0;
    [[nodiscard]] virtual SerializedFeatures Serialize() const = 0;
    /// None, or a part without a list, is a new player.
    virtual void Deserialize(const SerializedFeatures* part) = 0;
};

/// A service or view that belongs to a feature and follows its flag.
class ISwitchableFeature {
public:
    virtual ~ISwitchableFeature() = default;
    [[nodiscard]] virtual FeatureType GetFeatureType() const = 0;
    virtual void SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) = 0;
};

}  // namespace veloria
