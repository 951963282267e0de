/*
 * Runs the popup that shows one active offer, with a separate layout for the starter pack. An
 * offer arrives from a state change, from the closing of the equipment window or from a direct
 * caller; InitializeView then fills the cards, art, price and countdown. A press on buy passes
 * through ClaimReward to the purchase handler, and the store's answer comes back as an event that
 * leads to OnBought or straight to Hide. The current offer and the awaited-purchase flag tie these
 * steps together, so an answer counts only while this popup is waiting for it.
 */
#include "game/monetisation/offers/generic_offer.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/store_purchases.h"
#include "game/framework/windows/button_action.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/monetisation/offers/offer_purchases.h"
#include "game/monetisation/offers/offer_reward_slot.h"
#include "game/monetisation/offers/offer_view_texts.h"
#include "game/monetisation/purchases/i_product_service.h"
#include "game/salon/equipment_window/equipment_info_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace veloria {

VELORIA_COMPONENT(StarterPackGenericOffer);
VELORIA_COMPONENT(GenericOffer);

namespace {

void SetLabel(engine::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// The caption is the first label found beneath the button, with `true` passed to the search. A
// button without a label is left as it is.
void SetButtonCaption(engine::Button* button, const std::string& caption) {
    if (!button) return;
    if (auto* label = button->GetNode().GetComponentInChildren<engine::Label>(true)) label->SetText(caption);
}

}  // namespace

// Takes the first reward of the type and does not add up duplicates. 50 gems give "+50", while
// coins go through the short number format first. Without such a reward the result is empty, which
// blanks the column.
std::string StarterPackGenericOffer::ColumnValue(const std::vector<RewardConfig>& rewards, RewardType type) {
    const auto found = std::ranges::find(rewards, type, &RewardConfig::GetRewardType);
    if (found == rewards.end()) return {};
    if (type == RewardType::Soft) return "+" + GetShortNumber(found->NumData(), 1000);
    return fmt::format("+{}", found->NumData());
}

void StarterPackGenericOffer::UpdateView(IOfferModel& offer, const std::string& buyLabel,
                                         std::function<void()> close, std::function<void()> buy) {
    SetLabel(_title, Localize(UpperCase(offer.Id()) + "_TITLE"));
    SetLabel(_description, OfferDescription(offer));
    SetLabel(_leftRewardTitle, Localize("OFFER_NOADS_TICKET_TITLE"));
    // The ticket column's title has a second line with its own size and colour, so it is set as
    // markup and not as plain text.
    if (_leftRewardTitle)
        _leftRewardTitle->SetMarkup(Localize("OFFER_NOADS_TICKET_TITLE") + "\n<size=32><color=white>" +
                                    Localize("OFFER_NOADS_TICKET_TITLE_1"));
    SetLabel(_centerRewardTitle, Localize("COINS"));
    SetLabel(_rightRewardTitle, Localize("GEMS"));
    const std::vector<RewardConfig>& rewards = offer.Rewards();
    SetLabel(_rightRewardValue, ColumnValue(rewards, RewardType::Hard));
    SetLabel(_centerRewardValue, ColumnValue(rewards, RewardType::Soft));
    SetLabel(_leftRewardValue, ColumnValue(rewards, RewardType::AdTickets));
    SetButtonCaption(_buyButton, buyLabel);
    // UpdateView runs each time the pack is shown, so both actions are set again here with the
    // callbacks of that showing.
    if (_closeButton) ButtonAction::Set(*_closeButton, std::move(close));
    if (_buyButton) ButtonAction::Set(*_buyButton, std::move(buy));
    // Shown last, once every label and button has been filled. InitializeView hides this layout
    // again when another offer takes the popup.
    SetActive(true);
}

void StarterPackGenericOffer::SetActive(bool active) {
    if (_root) _root->GetNode().SetActive(active);
}

void StarterPackGenericOffer::UpdateTimer(const std::string& text) {
    if (_timer) _timer->SetMarkup(text);
}

void GenericOffer::Inject(IDeferredWindowsService& windowsService, IOffersService& offersService,
                          IProductService& productService, OfferPurchases& purchases) {
    DeferredWindow::Inject(windowsService);
    _offersService = &offersService;
    _productService = &productService;
    _purchases = &purchases;
}

// The key and value are not read. The call serves only to reach the build context, and it returns
// false whatever the attribute is.
bool GenericOffer::SetAttribute(std::string_view, std::string_view, engine::BuildContext& context,
                                std::string&) {
    // Each offer names its art variant at run time, so the popup keeps the scene's sprite lookup.
    _sprites = context.lookup.sprite;
    return false;
}

// Art is looked up as sheet, colon, name, for example "offers:POPUP_MAIN_2" with the default
// sheet. A missing lookup or picture is logged and gives null, which ShowArt passes on to the
// image.
const engine::SpriteFrame* GenericOffer::Sprite(const std::string& name) const {
    const engine::SpriteFrame* sprite = _sprites ? _sprites(_artSheet + ":" + name) : nullptr;
    if (!sprite) engine::log::Error("{}: no offer art \"{}:{}\"", GetNode().Name(), _artSheet, name);
    return sprite;
}

void GenericOffer::OnCreate() {
    DeferredWindow::OnCreate();
    if (_buyButton) ButtonAction::Set(*_buyButton, [this] { ClaimReward(); });
    // Offer and window events are listened to only once the offers service reports that it is
    // initialized. This subscription has then done its work and is disposed, so the handlers are
    // added once.
    _initialized = _offersService->IsInitialized().Subscribe(*this, [this](const bool& initialized) {
        if (!initialized) return;
        EventsHolder<veloria::OnOfferStateChanged>::Subscribe(*this, &GenericOffer::OnOfferStateChanged);
        EventsHolder<veloria::OnCloseWindow>::Subscribe(*this, &GenericOffer::OnCloseWindow);
        _initialized.Dispose();
    });
    StorePurchaseEvents::Success().Subscribe(*this,
                                             [this](const StoreProduct& p) { OnPurchaseAnswered(p, true); });
    // A delayed purchase is treated like a successful one: the flights play and the popup closes.
    StorePurchaseEvents::Delayed().Subscribe(*this,
                                             [this](const StoreProduct& p) { OnPurchaseAnswered(p, true); });
    StorePurchaseEvents::Fail().Subscribe(*this,
                                          [this](const StoreProduct& p) { OnPurchaseAnswered(p, false); });
}

void GenericOffer::OnDestroy() {
    _initialized.Dispose();
    EventsHolder<veloria::OnOfferStateChanged>::Unsubscribe(*this, &GenericOffer::OnOfferStateChanged);
    EventsHolder<veloria::OnCloseWindow>::Unsubscribe(*this, &GenericOffer::OnCloseWindow);
    DeferredWindow::OnDestroy();
}

// Only active offers that ask to be shown on activation and have no window of their own pass these
// checks.
void GenericOffer::OnOfferStateChanged(const veloria::OnOfferStateChanged& record) {
    IOfferModel* offer = record.Offer;
    if (!offer || !offer->IsActive()) return;
    const IOfferConfig& config = offer->Config();
    if (!HasFlag(config.ShowingType(), OfferShowingType::OnActivation) || config.HasCustomWindow()) return;
    // A popup that shows an offer keeps it: the buyer pays for what is on screen.
    SetOffer(*offer);
    // An offer without a showing cooldown is only remembered as the next one to show; one that has
    // a cooldown opens the popup unless that cooldown is still running.
    if (config.HasShowingCooldown() && !offer->IsAtShowingCoolDown()) Open("offer");
}

void GenericOffer::OnCloseWindow(const veloria::OnCloseWindow& record) {
    // The cast also rejects a null window. A popup already on screen is left alone, so the
    // cooldown below is not started for an offer that would not be shown.
    if (!dynamic_cast<EquipmentInfoWindow*>(record.Window) || !IsHidden()) return;
    IOfferModel* offer =
        _offersService->GetAvailableOfferWithShowingType(OfferShowingType::OnCloseEquipmentInfoWindow);
    if (!offer) return;
    // Shown once a showing cooldown: closing the window again meanwhile opens nothing.
    offer->StartShowingCooldown();
    OpenOfferFromSource("close_upgrade_window", *offer);
}

void GenericOffer::SetOffer(IOfferModel& offer) {
    if (IsHidden()) _currentOffer = &offer;
}

// Opens at once by calling the queue's own entry point. A popup showing a different offer is
// hidden first, which clears its cards and its awaited purchase; the same offer is simply filled
// in again. If the new offer is not active, nothing opens.
void GenericOffer::OpenOfferFromSource(std::string source, IOfferModel& offer) {
    if (!IsHidden() && _currentOffer != &offer) Hide();
    _currentOffer = &offer;
    OnOpenFromQueue(std::move(source));
}

BaseWindow* GenericOffer::OnOpenFromQueue(std::string forcedSource) {
    // An offer whose period ended while the popup waited its turn is no longer on sale.
    if (!_currentOffer || !_currentOffer->IsActive()) return nullptr;
    InitializeView(*_currentOffer);
    DeferredWindow::OnOpenFromQueue(std::move(forcedSource));
    return this;
}

// Up to four rewards each get a card. With more, the fourth place is kept for the shared card, so
// five rewards give three cards of their own and leave two for the additional row.
std::size_t GenericOffer::MainCardsFor(std::size_t visible) {
    return visible > kMainCards ? kMainCards - 1 : visible;
}

// The caption goes by "free" in the product name, while ClaimReward goes by the price tier. An
// offer's configuration has to agree on both for the caption to match what the button does.
std::string GenericOffer::BuyLabel(const IOfferModel& offer) const {
    if (SafeContains(offer.GetStoreProductName(), "free")) return Localize("CUSTOM_REWARD_WINDOW_BUTTON");
    return _productService->GetProductPriceAsString(&offer);
}

void GenericOffer::ResetPools() {
    for (GenericOfferRewardSlotsPool* pool : {_mainSlotsPool, _additionalSlotsPool}) {
        if (pool) pool->Clear();
    }
}

void GenericOffer::ShowArt(const IOfferConfig& config) {
    const std::int32_t variant = config.ArtVariant();
    if (_mainArt) _mainArt->SetSprite(Sprite(fmt::format("POPUP_MAIN_{}", variant)));
    if (_leftArt) _leftArt->SetSprite(Sprite(fmt::format("POPUP_ADDITIONAL_LEFT_{}", variant)));
    if (_rightArt) _rightArt->SetSprite(Sprite(fmt::format("POPUP_ADDITIONAL_RIGHT_{}", variant)));
}

void GenericOffer::InitializeView(IOfferModel& offer) {
    _currentOffer = &offer;
    // Reset before the starter pack's early return, because the press handlers rely on it: while
    // it is false, holding the popup changes nothing.
    _manyRewards = false;
    ResetPools();
    if (SafeEquals(offer.Id(), kStarterPackId) && _starterPack) {
        if (_mainBlockGO) _mainBlockGO->GetNode().SetActive(false);
        if (_buyButton) _buyButton->GetNode().SetActive(false);
        _starterPack->UpdateView(offer, BuyLabel(offer), [this] { Hide(); }, [this] { ClaimReward(); });
        KeepWhileShown(offer.LeftDuration().Subscribe(*this, [this](const std::int32_t& left) {
            _starterPack->UpdateTimer(TimeSpanToFormattedTime(std::chrono::seconds(left), kOfferClock));
        }));
        return;
    }
    if (_mainBlockGO) _mainBlockGO->GetNode().SetActive(true);
    if (_starterPack) _starterPack->SetActive(false);
    SetLabel(_title, Localize(UpperCase(offer.Id()) + "_TITLE"));
    if (_buyButton) SetButtonView(*_buyButton, BuyLabel(offer), [this] { ClaimReward(); });
    ShowArt(offer.Config());
    if (_additionalSlotsPool) _additionalSlotsPool->GetNode().SetActive(false);

    const std::vector<RewardConfig> visible = VisibleRewards(offer);
    _manyRewards = visible.size() > kMainCards;
    const std::size_t mainCards = MainCardsFor(visible.size());
    // With six visible rewards, indexes 0 to 2 go to the main row and 3 to 5 to the additional
    // one. The shared card added below brings the main row to four.
    for (std::size_t i = 0; i < visible.size(); ++i) {
        GenericOfferRewardSlotsPool* pool = i < mainCards ? _mainSlotsPool : _additionalSlotsPool;
        if (GenericOfferRewardSlot* slot = pool ? pool->Get() : nullptr)
            slot->UpdateView(visible[i], 0, false);
    }
    if (_manyRewards && _mainSlotsPool) {
        // The place of the rewards that do not fit: shown while the popup is held.
        if (GenericOfferRewardSlot* slot = _mainSlotsPool->Get()) slot->UpdateView(visible.front(), 0, true);
    }
    SetLabel(_description, OfferDescription(offer));
    if (_description) _description->GetNode().SetActive(true);
    KeepWhileShown(offer.LeftDuration().Subscribe(*this, [this](const std::int32_t& left) {
        if (_timer) _timer->SetMarkup(SecondsToFormattedTime(left, kOfferClock));
    }));
}

void GenericOffer::ClaimReward() {
    if (!_currentOffer) return;
    // The period ran out while the popup was open: there is nothing left to buy.
    if (!_currentOffer->IsActive()) return Hide();
    // A free offer has no store answer to wait for, so a successful Buy finishes the claim here
    // and the awaited flag is not touched.
    if (_currentOffer->Config().PriceTier() == OfferPriceTier::free) {
        const std::vector<RewardConfig> rewards = _currentOffer->Rewards();
        if (_purchases->Buy(*_currentOffer, "offer_popup", "GenericOffer")) OnBought();
        return;
    }
    // The flag takes Buy's result, so a purchase that did not start leaves the popup open and
    // ignoring store answers.
    _awaitingPurchase = _purchases->Buy(*_currentOffer, "offer_popup", "GenericOffer");
}

// Store events reach this popup for other products too, so an answer counts only if a purchase is
// awaited and the product belongs to the shown offer. A failed purchase also closes the popup,
// without flights.
void GenericOffer::OnPurchaseAnswered(const StoreProduct& product, bool completed) {
    if (!_awaitingPurchase || !_currentOffer || !OfferPurchases::IsPurchaseOf(product, *_currentOffer))
        return;
    _awaitingPurchase = false;
    if (completed) return OnBought();
    Hide();
}

// Plays pictures only and grants nothing. It must run before Hide, since flights are skipped for a
// hidden popup. They start from the buy button of the layout in use, or from the popup itself if
// there is none.
void GenericOffer::OnBought() {
    auto* flights = CurrenciesAnimationsController::Instance();
    if (flights && _currentOffer && !IsHidden()) {
        const engine::Button* from = _starterPack && SafeEquals(_currentOffer->Id(), kStarterPackId)
                                         ? _starterPack->BuyButton()
                                         : _buyButton;
        const engine::Vec2 at = from ? from->GetNode().WorldPosition() : GetNode().WorldPosition();
        for (const RewardConfig& reward : _currentOffer->Rewards()) {
            switch (reward.GetRewardType()) {
                case RewardType::Soft:
                    flights->Play(CurrencyType::Soft, at);
                    break;
                case RewardType::Hard:
                    flights->Play(CurrencyType::Hard, at);
                    break;
                case RewardType::AdTickets:
                    flights->Play(CurrencyType::AdTickets, at);
                    break;
                case RewardType::Lootbox:
                    // Only these two lootbox kinds have a flight; another kind is passed over
                    // silently.
                    if (reward.Data() == "Rare") flights->Play(CurrencyType::LootBox_Rare, at);
                    if (reward.Data() == "Epic") flights->Play(CurrencyType::LootBox_Epic, at);
                    break;
                default:
                    break;
            }
        }
    }
    Hide();
}

// Dropping the awaited flag means that a store answer arriving after the popup closes is ignored
// here. The current offer stays set.
void GenericOffer::Hide() {
    ResetPools();
    _awaitingPurchase = false;
    DeferredWindow::Hide();
}

// While the popup is held, the additional rewards take the description's place; OnPointerUp swaps
// them back. With four rewards or fewer, or with the starter pack, there is nothing to swap.
void GenericOffer::OnPointerDown(const engine::PointerEvent&) {
    if (!_currentOffer || !_manyRewards) return;
    if (_description) _description->GetNode().SetActive(false);
    if (_additionalSlotsPool) _additionalSlotsPool->GetNode().SetActive(true);
}

void GenericOffer::OnPointerUp(const engine::PointerEvent&) {
    if (!_currentOffer || !_manyRewards) return;
    if (_additionalSlotsPool) _additionalSlotsPool->GetNode().SetActive(false);
    if (_description) _description->GetNode().SetActive(true);
}

}  // namespace veloria
