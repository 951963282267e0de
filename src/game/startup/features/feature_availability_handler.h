#pragma once

#include "engine/scene/component.h"
#include "game/startup/features/feature_type.h"

#include <boost/describe/class.hpp>

#include <string>

namespace veloria {

class IFeaturesAvailabilityService;

/// Shows its object while a feature is on and hides it while the feature is off.
class FeatureAvailabilityHandler : public engine::Component {
public:
    void Inject(IFeaturesAvailabilityService& features);
    [[nodiscard]] FeatureType Feature() const { return _featureType; }
    [[nodiscard]] const char* TypeName() const override { return "FeatureAvailabilityHandler"; }

protected:
    void OnCreate() override;

private:
    void Follow();

    IFeaturesAvailabilityService* _features = nullptr;
    std::string _feature;  ///< the feature's name, as the scene writes it
    FeatureType _featureType = FeatureType::None;
    bool _following = false;
    BOOST_DESCRIBE_CLASS(FeatureAvailabilityHandler, (), (), (), (_feature))
};

}  // namespace veloria
