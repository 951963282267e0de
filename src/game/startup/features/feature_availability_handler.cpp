/*
 * Ties a scene node's active state to the flag of the feature its scene text names; injection and
 * creation both try to start the subscription.
 */
#include "game/startup/features/feature_availability_handler.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "game/startup/features/i_features_availability_service.h"

namespace veloria {

VELORIA_COMPONENT(FeatureAvailabilityHandler);

void FeatureAvailabilityHandler::Inject(IFeaturesAvailabilityService& features) {
    _features = &features;
    Follow();
}

void FeatureAvailabilityHandler::OnCreate() {
    if (!ParseFeature(_feature, _featureType))
        engine::log::Error("FeatureAvailabilityHandler on {}: no feature named \"{}\"", GetNode().Name(),
                           _feature);
    Follow();
}

// The container may inject before or after the node wakes; whichever comes second starts following.
void FeatureAvailabilityHandler::Follow() {
    if (_following || !_features || Destroyed()) return;
    // An injection that precedes OnCreate parses the name here itself. An unknown name stops here
    // with no subscription, so the node's active state is left alone.
    if (_featureType == FeatureType::None && !ParseFeature(_feature, _featureType)) return;
    _following = true;
    _features->IsAvailable(_featureType).Subscribe(*this, [this](bool on) { GetNode().SetActive(on); });
}

}  // namespace veloria
