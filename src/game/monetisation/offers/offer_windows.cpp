/*
 * Runs the windows that sell offers, plus the small block and the HUD button that lead to them.
 * Normally Open queues a window, OnOpenFromQueue fills in its texts and shows it, a button press
 * starts a purchase, and a store event leads to Hide. The influencer popup works on _currentOffer,
 * which offer state events fill in, and buys through OfferPurchases. The VIP popup leaves
 * _currentOffer null and buys two fixed products straight from the store. Inject has to come
 * before all of this, because the service pointers are used without null checks.
 */
#include "game/monetisation/offers/offer_windows.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/influencers/ui/influencer_view.h"
#include "game/boosts/influencers/ui/influencers_popup.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localize.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/framework/windows/popup_window.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/popups/tooltip/i_ui_tooltip.h"
#include "game/monetisation/offers/offer_view_texts.h"
#include "game/salon/equipment_window/equipment_info_window.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/persistence/progress_serializer.h"

namespace veloria {

VELORIA_COMPONENT(VIPOfferPopup);
VELORIA_COMPONENT(VIPMiniBlock);
VELORIA_COMPONENT(InfluencerOfferPopup);
VELORIA_COMPONENT(InfluencerOfferHudButton);

// The references are kept as plain pointers and are not owned, so the services have to outlive the
// window.
void OfferWindowBase::Inject(IDeferredWindowsService& windowsService, IOffersService& offersService,
                             OfferPurchases& purchases) {
    DeferredWindow::Inject(windowsService);
    _offersService = &offersService;
    _purchases = &purchases;
}

void OfferWindowBase::OnCreate() {
    DeferredWindow::OnCreate();
    StorePurchaseEvents::Success().Subscribe(*this, [this](const StoreProduct& p) { OnPurchaseAnswered(p); });
    StorePurchaseEvents::Delayed().Subscribe(*this, [this](const StoreProduct& p) { OnPurchaseAnswered(p); });
    StorePurchaseEvents::Fail().Subscribe(*this, [this](const StoreProduct& p) { OnPurchaseAnswered(p); });
    // Initialize runs last, so a handler that a derived class adds there is subscribed after the
    // three above.
    Initialize();
}

BaseWindow* OfferWindowBase::Open(std::string source) {
    _hasBeenSeen = true;
    return DeferredWindow::Open(std::move(source));
}

void OfferWindowBase::Hide() {
    // Cleared on every close, so an answer that arrives after the window was closed does not hide
    // it again.
    _awaitingPurchase = false;
    DeferredWindow::Hide();
}

void OfferWindowBase::ClaimReward() {
    if (!_currentOffer) return;
    if (!_currentOffer->IsActive()) return Hide();
    const bool started = _purchases->Buy(*_currentOffer, "offer_popup", "GenericOffer");
    // A free offer that was started closes the window here without waiting for a store event. For
    // a priced offer the window stays open and waits, and if the purchase did not start, the flag
    // stays false and later store events are ignored.
    if (started && _currentOffer->Config().PriceTier() == OfferPriceTier::free) return Hide();
    _awaitingPurchase = started;
}

void OfferWindowBase::OnPurchaseAnswered(const StoreProduct& product) {
    // Success, delay and failure all arrive here, and each closes the window. The store events
    // carry whichever product was answered, so the flag and the product check keep a purchase made
    // elsewhere from closing this window.
    if (!_awaitingPurchase || !_currentOffer || !OfferPurchases::IsPurchaseOf(product, *_currentOffer))
        return;
    Hide();
}

void VIPOfferPopup::Inject(IDeferredWindowsService& windowsService, IOffersService& offersService,
                           OfferPurchases& purchases, IProductService& productService, IStorePurchases& store,
                           IBillsData& bills, ILegalPages& pages) {
    OfferWindowBase::Inject(windowsService, offersService, purchases);
    _productService = &productService;
    _store = &store;
    _bills = &bills;
    _pages = &pages;
}

void VIPOfferPopup::OnCreate() {
    if (_subscriptionButton)
        ButtonAction::Set(*_subscriptionButton, [this] { TryPurchase(kSubscriptionId); });
    if (_foreverButton) ButtonAction::Set(*_foreverButton, [this] { TryPurchase(kPremiumId); });
    if (_privacyBtn) ButtonAction::Set(*_privacyBtn, [this] { _pages->ShowPrivacy(); });
    if (_termsBtn) ButtonAction::Set(*_termsBtn, [this] { _pages->ShowTerms(); });
    EventsHolder<veloria::OnOfferStateChanged>::Subscribe(*this, &VIPOfferPopup::OnOfferStateChanged);
    EventsHolder<veloria::OnGoTo>::Subscribe(*this, &VIPOfferPopup::OnGoTo);
    OfferWindowBase::OnCreate();
}

void VIPOfferPopup::Initialize() {
    // The base handler returns early for this popup because _currentOffer stays null, so success
    // needs a handler of its own. A delayed or failed purchase therefore leaves the popup open.
    StorePurchaseEvents::Success().Subscribe(*this, [this](const StoreProduct& p) { OnSuccessPurchase(p); });
}

void VIPOfferPopup::OnDestroy() {
    EventsHolder<veloria::OnOfferStateChanged>::Unsubscribe(*this, &VIPOfferPopup::OnOfferStateChanged);
    EventsHolder<veloria::OnGoTo>::Unsubscribe(*this, &VIPOfferPopup::OnGoTo);
    OfferWindowBase::OnDestroy();
}

void VIPOfferPopup::FitContent() {
    if (!_contentBoxRT) return;
    auto* canvas = GetNode().GetComponentInParent<engine::Canvas>();
    if (!canvas) return;
    const engine::Rect rect = canvas->LocalRect();
    // The width test comes first to avoid dividing by zero. A 1080 by 1920 canvas gives about
    // 1.78, below 1.8, and is scaled to 0.9; 1080 by 2400 gives about 2.22 and keeps full size.
    const bool wide = rect.width > 0 && rect.height / rect.width < kTallScreenRatio;
    _contentBoxRT->GetNode().SetLocalScale(wide ? engine::Vec2{0.9f, 0.9f} : engine::Vec2{1, 1});
}

// Texts and prices are requested at each showing and not in OnCreate, so a reopened popup does not
// keep the strings of an earlier one.
BaseWindow* VIPOfferPopup::OnOpenFromQueue(std::string forcedSource) {
    const std::string forText = Localize("VIP_OFFER_FOR") + " ";
    if (_subscriptionButtonText_1) _subscriptionButtonText_1->SetText(Localize("VIP_OFFER_SUBSCRIBE_SHORT"));
    if (_subscriptionButtonText_2)
        _subscriptionButtonText_2->SetText(
            forText + _productService->GetProductPriceAsString(std::string(kSubscriptionId)));
    if (_foreverButtonText_1) _foreverButtonText_1->SetText(Localize("VIP_OFFER_FOREVER_SHORT"));
    if (_foreverButtonText_2)
        _foreverButtonText_2->SetText(forText +
                                      _productService->GetProductPriceAsString(std::string(kPremiumId)));
    FitContent();
    // An empty source keeps the one the popup was opened with.
    if (forcedSource.empty()) forcedSource = CurrentSource();
    DeferredWindow::OnOpenFromQueue(std::move(forcedSource));
    return this;
}

void VIPOfferPopup::TryPurchase(std::string_view productId) {
    // The press is reported before the store is checked, so it counts even when the store is not
    // ready and no purchase starts.
    EventsHolder<OnPressBuyButton>::Invoke({std::string(productId), "VIPOfferPopup", {}});
    if (!_store->IsDone()) return;
    _store->InitializePurchase(std::string(productId), "vip_offer", 1);
}

void VIPOfferPopup::OnSuccessPurchase(const StoreProduct& product) {
    const bool subscription = SafeEquals(product.Id(), kSubscriptionId);
    if (!subscription && !SafeEquals(product.Id(), kPremiumId)) return;
    // A success can arrive while the popup is closed. Going on would play the flights with no
    // popup on screen, and Hide could reopen a remembered window.
    if (IsHidden()) return;
    auto* shop = FullscreenWindow::CurrentWindow();
    auto* flights = CurrenciesAnimationsController::Instance();
    // The flights are skipped while the IAPStore window is the current fullscreen window, but the
    // popup still closes. They start at the button of the bought product, or at the popup itself
    // if that button is not set.
    if (flights && !(shop && shop->GetWindowType() == WindowType::IAPStore)) {
        const engine::Button* from = subscription ? _subscriptionButton : _foreverButton;
        const engine::Vec2 at = from ? from->GetNode().WorldPosition() : GetNode().WorldPosition();
        flights->Play(subscription ? CurrencyType::LootBox_Rare : CurrencyType::LootBox_Epic, at);
        flights->Play(CurrencyType::Hard, at);
    }
    Hide();
}

void VIPOfferPopup::Hide() {
    // OnGoTo and VIPMiniBlock show the popup without Open, which is where the seen flag is
    // normally set, so closing sets it too. The test has to precede the base Hide, while the popup
    // still counts as shown.
    if (!IsHidden()) SetAsSeen(true);
    OfferWindowBase::Hide();
    // The pointer is emptied before the previous window opens, so a second Hide does not open it
    // again.
    if (IReturnableWindow* previous = std::exchange(_previousWindow, nullptr))
        previous->OpenAsReturnable("VIPOfferPopup");
}

// The request is matched by name, so TypeName has to stay equal to the name the request's
// WindowType carries.
void VIPOfferPopup::OnGoTo(const veloria::OnGoTo& request) {
    // The shop's VIP card and the wheel's offer panel show the popup at once, over the window they sit in.
    if (request.WindowType.Name() == TypeName()) OnOpenFromQueue(request.Source);
}

void VIPOfferPopup::OnOfferStateChanged(const veloria::OnOfferStateChanged& record) {
    if (!record.Offer || record.Offer->Id() != kOfferId || !record.Offer->IsActive()) return;
    // A player with premium is not shown the popup, yet the offer's timings are still forced
    // below.
    if (!_bills->HasPremium()) Open("");
    // The offer only decides when the popup is offered: it leaves its active state at once.
    record.Offer->TryForceTimings();
}

void VIPMiniBlock::OnCreate() {
    if (_vipButton) {
        ButtonAction::Set(*_vipButton, [this] { OnClicked(); });
        if (auto* label = _vipButton->GetNode().GetComponentInChildren<engine::Label>(true))
            label->SetText(Localize("GENERIC_REWARD_POPUP_VIP_BUTTON"));
    }
    if (_title) _title->SetText(Localize("GENERIC_REWARD_POPUP_VIP_TITLE"));
}

void VIPMiniBlock::SetActive(bool active) { GetNode().SetActive(active); }

void VIPMiniBlock::OnClicked() {
    if (PopupWindow* popup = PopupWindow::CurrentWindow()) popup->Hide();
    // The current deferred window is remembered so that the VIP popup's Hide can bring it back.
    // The VIP popup itself is excluded, or closing it would open it again.
    if (DeferredWindow* deferred = DeferredWindow::CurrentWindow(); deferred && deferred != _vipOfferPopup)
        _vipOfferPopup->SetReturnableWindow(deferred);
    _vipOfferPopup->OnOpenFromQueue("");
}

// The effect is switched together with the block, here and in OnDisable.
void VIPMiniBlock::OnEnable() {
    if (_vipVfx) _vipVfx->GetNode().SetActive(true);
}

void VIPMiniBlock::OnDisable() {
    if (_vipVfx) _vipVfx->GetNode().SetActive(false);
}

std::string InfluencerOfferPopup::InfluencerOf(IOfferModel& offer) {
    for (const RewardConfig& reward : offer.Rewards()) {
        // For this reward type Data holds the influencer's id, which is what InfluencerView::Setup
        // receives. Later cards in the list are ignored.
        if (reward.GetRewardType() == RewardType::InfluencerCard) return reward.Data();
    }
    return {};
}

void InfluencerOfferPopup::OnCreate() {
    EventsHolder<veloria::OnOfferStateChanged>::Subscribe(*this, &InfluencerOfferPopup::OnOfferStateChanged);
    EventsHolder<veloria::OnCloseWindow>::Subscribe(*this, &InfluencerOfferPopup::OnCloseWindow);
    // This path needs OnOfferStateChanged to have stored an active offer already; if there is none
    // when readiness is reported, nothing opens.
    _ready = ProgressSerializer::IsReady().Subscribe(*this, [this](const bool& ready) {
        if (!ready || !_currentOffer || !_currentOffer->IsActive()) return;
        if (!HasFlag(_currentOffer->Config().ShowingType(), OfferShowingType::OnStartSession)) return;
        StartCountdown();
        Open("OnStartSession");
    });
    OfferWindowBase::OnCreate();
}

void InfluencerOfferPopup::OnDestroy() {
    // Both callbacks use this popup's fields, so they are released before the base is torn down.
    _timerDisposable.Dispose();
    _ready.Dispose();
    EventsHolder<veloria::OnOfferStateChanged>::Unsubscribe(*this,
                                                            &InfluencerOfferPopup::OnOfferStateChanged);
    EventsHolder<veloria::OnCloseWindow>::Unsubscribe(*this, &InfluencerOfferPopup::OnCloseWindow);
    OfferWindowBase::OnDestroy();
}

void InfluencerOfferPopup::OnOfferStateChanged(const veloria::OnOfferStateChanged& record) {
    // The id only has to contain INFLUENCER_OFFER, so offers with a longer id match as well.
    if (!record.Offer || !SafeContains(record.Offer->Id(), IOffersService::INFLUENCER_OFFER)) return;
    if (!record.Offer->IsActive()) {
        _timerDisposable.Dispose();
        return;
    }
    // Stored before the flag test, because session start, window closing and the HUD button need
    // the offer even when it does not open on activation. It is not reset when the offer ends, so
    // the code that shows or buys it checks IsActive again.
    _currentOffer = record.Offer;
    if (!HasFlag(record.Offer->Config().ShowingType(), OfferShowingType::OnActivation)) return;
    StartCountdown();
    Open("OnActivation");
}

void InfluencerOfferPopup::OnCloseWindow(const veloria::OnCloseWindow& record) {
    // Only this route tests the cooldown. Closing the influencers list can open the popup, for
    // example, but closing it again during the cooldown does nothing, while activation, session
    // start and the HUD button still open it.
    if (!_currentOffer || !_currentOffer->IsActive() || _currentOffer->IsAtShowingCoolDown()) return;
    const OfferShowingType showing = _currentOffer->Config().ShowingType();
    if (dynamic_cast<InfluencersPopup*>(record.Window) &&
        HasFlag(showing, OfferShowingType::OnCloseInfluencersWindow))
        Open("OnCloseInfluencersWindow");
    else if (dynamic_cast<EquipmentInfoWindow*>(record.Window) &&
             HasFlag(showing, OfferShowingType::OnCloseEquipmentInfoWindow))
        Open("OnCloseEquipmentInfoWindow");
}

void InfluencerOfferPopup::StartCountdown() {
    // The old subscription goes first, so the label never follows two offers at once.
    _timerDisposable.Dispose();
    if (!_currentOffer) return;
    _timerDisposable = _currentOffer->LeftDuration().Subscribe(*this, [this](const std::int32_t& left) {
        if (_timerText) _timerText->SetMarkup(SecondsToFormattedTime(left, kOfferClock));
    });
}

BaseWindow* InfluencerOfferPopup::OnOpenFromQueue(std::string forcedSource) {
    // The offer may have ended while the window waited in the queue, so it is checked again; a
    // null result means nothing was shown.
    if (!_currentOffer || !_currentOffer->IsActive()) return nullptr;
    const std::string influencer = InfluencerOf(*_currentOffer);
    if (influencer.empty()) {
        engine::log::Error("{}: the offer {} has no influencer card to show", GetNode().Name(),
                           _currentOffer->Id());
        return nullptr;
    }
    if (_influencerView) _influencerView->Setup(influencer);
    // Started when the popup is shown, not when it is queued, and only after the checks above, so
    // a refused showing does not use up the cooldown.
    _currentOffer->StartShowingCooldown();
    if (_button) {
        ButtonAction::Set(*_button, [this] { ClaimReward(); });
        if (auto* label = _button->GetNode().GetComponentInChildren<engine::Label>(true))
            label->SetText(_productService->GetProductPriceAsString(_currentOffer));
    }
    // Opening from the HUD button or after another window closes does not start the countdown, so
    // it starts here unless one is already running.
    if (_timerDisposable.Empty()) StartCountdown();
    DeferredWindow::OnOpenFromQueue(std::move(forcedSource));
    return this;
}

// The features and tooltip pointers are dereferenced at once, so neither may be null.
void InfluencerOfferHudButton::Inject(IFeaturesAvailabilityService* features, IUITooltip* tooltip,
                                      IOfferPopup& popup, InfluencerOfferPopup& influencerPopup) {
    GenericOfferButton::Inject(*features, *tooltip, popup);
    _influencerOfferPopup = &influencerPopup;
}

void InfluencerOfferHudButton::Initialize(IOfferModel& offer) {
    GenericOfferButton::Initialize(offer);
    if (_influencerView) _influencerView->Setup(IOffersService::INFLUENCER_OFFER_ID);
}

// The tap goes through Open and so through the queue; if the offer has ended by then,
// OnOpenFromQueue refuses to show it.
void InfluencerOfferHudButton::OnPressed() { _influencerOfferPopup->Open("button"); }

}  // namespace veloria
