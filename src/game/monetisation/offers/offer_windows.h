#pragma once

#include "engine/reactive/subscription.h"
#include "game/framework/seams/i_offers.h"
#include "game/framework/seams/store_purchases.h"
#include "game/framework/windows/deferred_window.h"
#include "game/framework/windows/deferred_windows_service_interface.h"
#include "game/hud/panels/offer_hud_button.h"
#include "game/hud/popups/settings/i_legal_pages.h"
#include "game/monetisation/offers/offer_purchases.h"
#include "game/monetisation/purchases/i_product_service.h"
#include "game/startup/player/i_bills_data.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace engine {
class Button;
class Label;
class ParticleGraphic;
class RectTransform;
}  // namespace engine

namespace veloria {

class InfluencerView;
struct OnCloseWindow;
struct OnGoTo;
struct OnOfferStateChanged;

/// The base of the offer windows with a layout of their own: the offer it sells, its countdown, and a buy
/// button that goes through the offers' purchase handler; the window only closes when that purchase is
/// answered.
class OfferWindowBase : public DeferredWindow {
public:
    void Inject(IDeferredWindowsService& windowsService, IOffersService& offersService,
                OfferPurchases& purchases);

    /// Queues the window and marks it seen.
    BaseWindow* Open(std::string source) override;
    void Hide() override;
    /// The buy button's action: buys the shown offer while it is active, else only closes.
    void ClaimReward();
    [[nodiscard]] bool HasBeenSeen() const { return _hasBeenSeen; }
    void SetAsSeen(bool seen) { _hasBeenSeen = seen; }
    [[nodiscard]] IOfferModel* CurrentOffer() const { return _currentOffer; }

protected:
    void OnCreate() override;
    virtual void Initialize() = 0;

    IOffersService* _offersService = nullptr;
    OfferPurchases* _purchases = nullptr;
    engine::Label* _timerText = nullptr;
    IOfferModel* _currentOffer = nullptr;

private:
    void OnPurchaseAnswered(const StoreProduct& product);
    bool _hasBeenSeen = false;
    bool _awaitingPurchase = false;
    BOOST_DESCRIBE_CLASS(OfferWindowBase, (DeferredWindow), (), (_timerText), ())
};

/// The base of offer windows that count their offer down; it opens, queued, as every offer window does.
class TimedOfferWindow : public OfferWindowBase {
public:
    BaseWindow* Open(std::string source) override { return OfferWindowBase::Open(std::move(source)); }
};

/// The premium status for sale in two forms: a weekly subscription and a one-time purchase for good. It opens
/// from the shop's VIP slot, the VIP mini blocks and the wheel's offer panel, and by itself when the
/// "offer_vip" offer becomes active for a player without premium.
class VIPOfferPopup final : public OfferWindowBase {
public:
    static constexpr std::string_view kSubscriptionId = "talvenko.veloria.premium_sub";
    static constexpr std::string_view kPremiumId = "talvenko.veloria.premium";
    static constexpr std::string_view kOfferId = "offer_vip";
    /// Screens less tall than this for their width show the content a little smaller.
    static constexpr float kTallScreenRatio = 1.8f;

    [[nodiscard]] const char* TypeName() const override { return "VIPOfferPopup"; }
    void Inject(IDeferredWindowsService& windowsService, IOffersService& offersService,
                OfferPurchases& purchases, IProductService& productService, IStorePurchases& store,
                IBillsData& bills, ILegalPages& pages);

    BaseWindow* OnOpenFromQueue(std::string forcedSource) override;
    void Hide() override;
    /// Reports the press and starts buying `productId` from the store.
    void TryPurchase(std::string_view productId);
    void SetReturnableWindow(IReturnableWindow* window) { _previousWindow = window; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Initialize() override;

private:
    void OnOfferStateChanged(const veloria::OnOfferStateChanged& record);
    void OnGoTo(const veloria::OnGoTo& request);
    void OnSuccessPurchase(const StoreProduct& product);
    void FitContent();

    IProductService* _productService = nullptr;
    IStorePurchases* _store = nullptr;
    IBillsData* _bills = nullptr;
    ILegalPages* _pages = nullptr;
    engine::RectTransform* _contentBoxRT = nullptr;
    engine::Button* _subscriptionButton = nullptr;
    engine::Label* _subscriptionButtonText_1 = nullptr;
    engine::Label* _subscriptionButtonText_2 = nullptr;
    engine::Button* _foreverButton = nullptr;
    engine::Label* _foreverButtonText_1 = nullptr;
    engine::Label* _foreverButtonText_2 = nullptr;
    engine::Button* _privacyBtn = nullptr;
    engine::Button* _termsBtn = nullptr;
    IReturnableWindow* _previousWindow = nullptr;
    BOOST_DESCRIBE_CLASS(VIPOfferPopup, (OfferWindowBase), (), (),
                         (_contentBoxRT, _subscriptionButton, _subscriptionButtonText_1,
                          _subscriptionButtonText_2, _foreverButton, _foreverButtonText_1,
                          _foreverButtonText_2, _privacyBtn, _termsBtn))
};

/// The small premium advertisement inside other popups: a title, the cat, a sparkle and a button that shows
/// the VIP popup, coming back to the popup it was opened from.
class VIPMiniBlock final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "VIPMiniBlock"; }
    void Inject(VIPOfferPopup& popup) { _vipOfferPopup = &popup; }
    void SetActive(bool active);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();
    VIPOfferPopup* _vipOfferPopup = nullptr;
    engine::ParticleGraphic* _vipVfx = nullptr;
    engine::Button* _vipButton = nullptr;
    engine::Label* _title = nullptr;
    BOOST_DESCRIBE_CLASS(VIPMiniBlock, (), (), (), (_vipVfx, _vipButton, _title))
};

/// The legendary influencer card for sale: the card, its countdown and the price button. It opens on the
/// occasions its offer's showing flags name: on activation, at the start of a session, and on closing the
/// influencers list or the equipment window, each followed by a showing cooldown.
class InfluencerOfferPopup final : public OfferWindowBase {
public:
    [[nodiscard]] const char* TypeName() const override { return "InfluencerOfferPopup"; }
    void Inject(IDeferredWindowsService& windowsService, IOffersService& offersService,
                OfferPurchases& purchases, IProductService& productService) {
        OfferWindowBase::Inject(windowsService, offersService, purchases);
        _productService = &productService;
    }

    BaseWindow* OnOpenFromQueue(std::string forcedSource) override;
    /// The first influencer card among `offer`'s rewards, or empty.
    [[nodiscard]] static std::string InfluencerOf(IOfferModel& offer);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Initialize() override {}

private:
    void OnOfferStateChanged(const veloria::OnOfferStateChanged& record);
    void OnCloseWindow(const veloria::OnCloseWindow& record);
    void StartCountdown();

    IProductService* _productService = nullptr;
    engine::Button* _button = nullptr;
    InfluencerView* _influencerView = nullptr;
    engine::Subscription _timerDisposable;
    engine::Subscription _ready;
    BOOST_DESCRIBE_CLASS(InfluencerOfferPopup, (OfferWindowBase), (), (), (_button, _influencerView))
};

/// The influencer offer's HUD button: the card of the offer's influencer and its countdown; a tap queues the
/// influencer offer's popup.
class InfluencerOfferHudButton final : public GenericOfferButton {
public:
    [[nodiscard]] const char* TypeName() const override { return "InfluencerOfferHudButton"; }
    void Inject(IFeaturesAvailabilityService* features, IUITooltip* tooltip, IOfferPopup& popup,
                InfluencerOfferPopup& influencerPopup);
    void Initialize(IOfferModel& offer) override;

protected:
    void OnPressed() override;

private:
    InfluencerOfferPopup* _influencerOfferPopup = nullptr;
    InfluencerView* _influencerView = nullptr;
    BOOST_DESCRIBE_CLASS(InfluencerOfferHudButton, (GenericOfferButton), (), (), (_influencerView))
};

}  // namespace veloria
