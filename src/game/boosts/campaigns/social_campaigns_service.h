#pragma once

#include "engine/reactive/property.h"
#include "game/startup/features/i_features_availability_service.h"

namespace veloria {

/// What the main scene knows of the social campaigns feature beyond the campaign itself.
class ISocialCampaignsService {
public:
    virtual ~ISocialCampaignsService() = default;
};

/// The switchable feature of the social campaigns: it only keeps whether the feature is on.
class SocialCampaignsService final : public ISocialCampaignsService, public ISwitchableFeature {
public:
    [[nodiscard]] FeatureType GetFeatureType() const override { return FeatureType::SocialCampaigns; }
    void SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) override {
        _availabilityFlag = &available;
    }
    [[nodiscard]] bool IsAvailable() const { return _availabilityFlag && _availabilityFlag->Value(); }
    void Dispose() {}

private:
    const engine::ReadOnlyProperty<bool>* _availabilityFlag = nullptr;
};

}  // namespace veloria
