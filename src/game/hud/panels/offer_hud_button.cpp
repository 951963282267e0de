#include "game/hud/panels/offer_hud_button.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "game/framework/seams/i_offers.h"
#include "game/hud/popups/tooltip/i_ui_tooltip.h"
#include "game/startup/features/i_features_availability_service.h"

namespace veloria {

VELORIA_COMPONENT(GenericOfferButton);

bool GenericOfferButton::IsOfferActive() const { return _offer && _offer->IsActive(); }

void GenericOfferButton::Initialize(IOfferModel& offer) {
    _stateSubscription.Dispose();
    _offer = &offer;
    _stateSubscription = offer.State().SubscribeChanges(*this, [this](OfferState state) {
        if (state != OfferState::Active) GetNode().SetActive(false);
    });
    GetNode().SetActive(true);
}

}  // namespace veloria
