#pragma once

#include "game/hud/buttons/hud_button.h"

namespace veloria {

class IOfferModel;

/// The HUD button of one offer: bound to it, it shows while the offer is active and hides itself when the
/// offer leaves that state.
class GenericOfferButton : public HudButton {
public:
    [[nodiscard]] const char* TypeName() const override { return "GenericOfferButton"; }
    virtual void Initialize(IOfferModel& offer);
    [[nodiscard]] IOfferModel* Offer() const { return _offer; }
    [[nodiscard]] bool IsOfferActive() const;

private:
    IOfferModel* _offer = nullptr;
    engine::Subscription _stateSubscription;
    BOOST_DESCRIBE_CLASS(GenericOfferButton, (HudButton), (), (), ())
};

}  // namespace veloria
