#pragma once

#include "engine/reactive/subscription.h"
#include "engine/ui/pointer_events.h"
#include "game/framework/seams/i_offers.h"
#include "game/monetisation/offers/offer_windows.h"
#include "game/monetisation/purchases/i_product_service.h"
#include "game/monetisation/shop/premium_shop_slot.h"
#include "game/startup/player/i_bills_data.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Label;
class Node;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class BaseWindow;
class GenericOfferRewardSlot;
class GenericOfferRewardSlotsPool;
class InfluencerView;
class ShopWindow;
struct OnOfferStateChanged;

/// An active offer advertised in the shop's premium block: its title, description, countdown, art and up to
/// four reward cards, and a button that shows the offer's popup, where the purchase happens.
class GenericOfferShop final : public PremiumShopSlot, public engine::PointerDownHandler {
public:
    /// More rewards than this share the last card's place and show in the popup.
    static constexpr std::size_t kCards = 4;

    [[nodiscard]] const char* TypeName() const override { return "GenericOfferShop"; }
    void Inject(IProductService& products, IBillsData& bills, IOfferPopup& popup);
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// Shows `offer` and activates the slot; without an offer, nothing.
    void Open(IOfferModel* offer);
    void Hide();
    void AttachWindow(BaseWindow* window) { _attachedWindow = window; }
    [[nodiscard]] IOfferModel* CurrentOffer() const { return _currentOffer; }
    /// The button's action: the offer's popup, shown at once.
    void OpenPopup();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitializeView(IOfferModel& offer);
    void ResetPool();
    void CheckState(const veloria::OnOfferStateChanged& record);

    IOfferPopup* _genericOfferPopup = nullptr;
    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;
    engine::Label* _title = nullptr;
    engine::Label* _description = nullptr;
    engine::Image* _art = nullptr;
    GenericOfferRewardSlotsPool* _mainSlotsPool = nullptr;
    /// The template of the mark between two reward cards.
    std::string _separatorTemplate = "ui/offers/reward_separator";
    /// The sheet whose "SLOT_MAIN_<n>" picture shows each art variant.
    std::string _artSheet = "offers";
    std::vector<engine::Node*> _separators;
    IOfferModel* _currentOffer = nullptr;
    BaseWindow* _attachedWindow = nullptr;
    bool _manyRewards = false;
    engine::Subscription _countdown;
    BOOST_DESCRIBE_CLASS(GenericOfferShop, (PremiumShopSlot), (), (),
                         (_title, _description, _art, _mainSlotsPool, _separatorTemplate, _artSheet))
};

/// Gives every active offer a slot in the shop's premium block, but the starter pack and the legendary
/// influencer, which have slots of their own; a slot whose offer ended is reused by the next offer.
class GenericOfferShopSlotHandler final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "GenericOfferShopSlotHandler"; }
    void Inject(IOffersService& offersService) { _offersService = &offersService; }
    [[nodiscard]] const std::vector<GenericOfferShop*>& OpenOfferSlots() const { return _openOfferSlots; }
    /// The starter pack and the influencer offer are sold by slots of their own.
    [[nodiscard]] static bool HasOwnSlot(std::string_view offerId);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OfferStateChanged(const veloria::OnOfferStateChanged& record);
    void Show(IOfferModel& offer);
    [[nodiscard]] GenericOfferShop* NewSlot();

    IOffersService* _offersService = nullptr;
    ShopWindow* _shop = nullptr;
    std::string _slotTemplate = "ui/offers/offer_shop_slot";
    std::vector<GenericOfferShop*> _openOfferSlots;
    engine::Subscription _initialized;
    BOOST_DESCRIBE_CLASS(GenericOfferShopSlotHandler, (), (), (), (_slotTemplate))
};

/// The legendary influencer's card in the shop: shown while its offer is active, with the countdown and the
/// price; its button buys through the influencer's popup.
class InfluencerShopSlot final : public PremiumShopSlot {
public:
    [[nodiscard]] const char* TypeName() const override { return "InfluencerShopSlot"; }
    void Inject(IProductService& products, IBillsData& bills, InfluencerOfferPopup& popup);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnOfferStateChanged(const veloria::OnOfferStateChanged& record);
    InfluencerOfferPopup* _influencerOfferPopup = nullptr;
    InfluencerView* _influencerView = nullptr;
    BOOST_DESCRIBE_CLASS(InfluencerShopSlot, (PremiumShopSlot), (), (), (_influencerView))
};

}  // namespace veloria
