#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace veloria {

class IBillsData;
class IOfferModel;
class IProductService;

/// A large card of the shop's premium block that advertises one offer or feature (the VIP slot, the starter
/// pack, the piggy bank, an offer). The shop keeps it at `PositionInGroup` among the block's children; a slot
/// made at run time is placed there by `ShopWindow::UpdatePremiumGroupView`. It can show an offer's
/// countdown and its price, which follows the player's payer mark.
class PremiumShopSlot : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "PremiumShopSlot"; }
    void Inject(IProductService& products, IBillsData& bills);

    [[nodiscard]] std::int32_t PositionInGroup() const { return _positionInGroup; }
    void SetPositionInGroup(std::int32_t position) { _positionInGroup = position; }

    /// Ends the offer subscriptions, then, for an offer, shows its countdown on `_timer`; with
    /// `followPayerStatus`, also its price on `_button`.
    void StartOfferTimer(const IOfferModel* offer, bool followPayerStatus);
    /// The offer's price on `_button`, again at every change of the payer mark.
    void SubscribeOnPayerStatus(const IOfferModel& offer);
    void UpdateTimer(std::int32_t seconds);

protected:
    void OnDestroy() override;

    IProductService* _productService = nullptr;
    IBillsData* _billsData = nullptr;
    std::int32_t _positionInGroup = -1;
    engine::Label* _timer = nullptr;
    engine::Button* _button = nullptr;
    engine::Label* _buttonText = nullptr;
    std::vector<engine::Subscription> _offerSubscriptions;

    BOOST_DESCRIBE_CLASS(PremiumShopSlot, (), (), (_positionInGroup, _timer, _button, _buttonText), ())
};

}  // namespace veloria
