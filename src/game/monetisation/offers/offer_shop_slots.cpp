/*
 * Shows active offers in the shop and takes them away when they end. The handler waits for the
 * offers service, opens a slot for each suitable active offer and then follows the state events
 * for newly active ones. An open slot listens to the same events, hides itself when its offer ends
 * and thereby becomes free for the handler to fill again. The influencer's slot is a single card
 * that the events show and hide. Event subscriptions are made once and released in OnDestroy, not
 * each time a slot opens or hides.
 */
#include "game/monetisation/offers/offer_shop_slots.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/data/template_instantiator.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/influencers/ui/influencer_view.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/framework/localization/localize.h"
#include "game/framework/windows/button_action.h"
#include "game/monetisation/offers/offer_reward_slot.h"
#include "game/monetisation/offers/offer_view_texts.h"
#include "game/monetisation/shop/shop_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace veloria {

VELORIA_COMPONENT(GenericOfferShop);
VELORIA_COMPONENT(GenericOfferShopSlotHandler);
VELORIA_COMPONENT(InfluencerShopSlot);

namespace {

constexpr std::string_view kStarterPack = "offer_starterPack";

}  // namespace

// The popup must be injected before the button can be pressed: OpenPopup uses it without a check.
void GenericOfferShop::Inject(IProductService& products, IBillsData& bills, IOfferPopup& popup) {
    PremiumShopSlot::Inject(products, bills);
    _genericOfferPopup = &popup;
}

bool GenericOfferShop::SetAttribute(std::string_view, std::string_view, engine::BuildContext& context,
                                    std::string&) {
    // Each offer names its art variant at run time, so the slot keeps the scene's sprite lookup.
    _sprites = context.lookup.sprite;
    // None of the attributes is the slot's own, so the answer is false for each key and the error
    // stays untouched.
    return false;
}

void GenericOfferShop::OnCreate() {
    if (_button) ButtonAction::Set(*_button, [this] { OpenPopup(); });
    // The button opens the popup, where the price is shown.
    if (_buttonText) _buttonText->SetText(Localize("GET"));
    EventsHolder<veloria::OnOfferStateChanged>::Subscribe(*this, &GenericOfferShop::CheckState);
}

void GenericOfferShop::OnDisable() { _countdown.Dispose(); }

void GenericOfferShop::OnDestroy() {
    _countdown.Dispose();
    // The subscription refers to this slot, so it must end before the slot does.
    EventsHolder<veloria::OnOfferStateChanged>::Unsubscribe(*this, &GenericOfferShop::CheckState);
    PremiumShopSlot::OnDestroy();
}

void GenericOfferShop::Open(IOfferModel* offer) {
    if (!offer) return;
    GetNode().SetActive(true);
    InitializeView(*offer);
}

// Leaves `_currentOffer` set, so a hidden slot can still name an offer. The handler therefore
// tests the node's active flag together with the offer.
void GenericOfferShop::Hide() {
    ResetPool();
    _countdown.Dispose();
    GetNode().SetActive(false);
}

// Cards go back to their pool, but separators are not pooled: they are destroyed here and made
// anew for the next offer. Clearing the list drops the pointers to the destroyed nodes.
void GenericOfferShop::ResetPool() {
    if (_mainSlotsPool) _mainSlotsPool->Clear();
    for (engine::Node* separator : _separators) separator->Destroy();
    _separators.clear();
}

void GenericOfferShop::InitializeView(IOfferModel& offer) {
    // A reused slot still holds the cards and marks of its previous offer.
    ResetPool();
    _currentOffer = &offer;
    _countdown =
        offer.LeftDuration().Subscribe(*this, [this](const std::int32_t& left) { UpdateTimer(left); });
    // The key is the id in capitals plus a suffix: "offer_x" is titled by "OFFER_X_TITLE".
    if (_title) _title->SetText(Localize(UpperCase(offer.Id()) + "_TITLE"));
    if (_art) {
        const std::string name = fmt::format("{}:SLOT_MAIN_{}", _artSheet, offer.Config().ArtVariant());
        const engine::SpriteFrame* sprite = _sprites ? _sprites(name) : nullptr;
        // Missing art is logged and the null sprite is still set, so the previous offer's picture
        // does not stay behind.
        if (!sprite) engine::log::Error("{}: no offer slot art \"{}\"", GetNode().Name(), name);
        _art->SetSprite(sprite);
    }

    const std::vector<RewardConfig> visible = VisibleRewards(offer);
    _manyRewards = visible.size() > kCards;
    // Three rewards give three cards and two marks, four give four cards and three marks. Six give
    // three cards, the place-holder and three marks: the last place is given up so that the row
    // never exceeds kCards.
    const std::size_t cards = _manyRewards ? kCards - 1 : visible.size();
    auto* templates = GetRuntime().Find<engine::ITemplateInstantiator>();
    for (std::size_t i = 0; i < visible.size(); ++i) {
        if (i < cards && _mainSlotsPool) {
            if (GenericOfferRewardSlot* card = _mainSlotsPool->Get()) card->UpdateView(visible[i], 0, false);
        }
        // The marks follow the rewards, not the cards, so the place-holder has its marks too.
        if (i + 1 < std::min(visible.size(), kCards) && templates && _mainSlotsPool) {
            if (engine::Node* separator =
                    templates->Instantiate(_separatorTemplate, _mainSlotsPool->GetNode()))
                _separators.push_back(separator);
        }
    }
    if (_manyRewards && _mainSlotsPool) {
        // The locked view hides the picture and texts, so the first reward merely stands in as an
        // argument. It exists, because this branch needs more than kCards rewards.
        if (GenericOfferRewardSlot* card = _mainSlotsPool->Get()) card->UpdateView(visible.front(), 0, true);
    }
    if (_mainSlotsPool) {
        // A card, a mark, a card...: reused cards keep their old places until put in order here.
        const std::vector<GenericOfferRewardSlot*> open = _mainSlotsPool->OpenList();
        // Three cards and two marks get the places 0, 2, 4 and 1, 3. The last card has no mark
        // after it, hence the bounds check on the separators.
        std::size_t place = 0;
        for (std::size_t i = 0; i < open.size(); ++i) {
            open[i]->GetNode().SetSiblingIndex(place++);
            if (i < _separators.size()) _separators[i]->SetSiblingIndex(place++);
        }
    }
    // The slot is too narrow for the popup's line breaks.
    if (_description) _description->SetText(OfferDescription(offer, ' '));
}

// Once the offer has ended, CheckState has cleared the pointer and a press does nothing.
void GenericOfferShop::OpenPopup() {
    if (_currentOffer) _genericOfferPopup->OpenOfferFromSource("shop", *_currentOffer);
}

// Acts just on the end of the slot's own offer, which is matched by id and not by address.
// Activations are left to the handler.
void GenericOfferShop::CheckState(const veloria::OnOfferStateChanged& record) {
    if (!_currentOffer || !record.Offer || record.Offer->Id() != _currentOffer->Id() ||
        record.Offer->IsActive())
        return;
    _currentOffer = nullptr;
    Hide();
}

// Holding the slot hides the description while there are more rewards than cards.
void GenericOfferShop::OnPointerDown(const engine::PointerEvent&) {
    if (_currentOffer && _manyRewards && _description) _description->GetNode().SetActive(false);
}

// Restores the description without testing the offer, so it also comes back when the offer ended
// or changed during the press.
void GenericOfferShop::OnPointerUp(const engine::PointerEvent&) {
    if (_description) _description->GetNode().SetActive(true);
}

// The starter pack is compared by its whole id, the influencer offer by a part of it, so an id
// that merely contains INFLUENCER_OFFER counts too.
bool GenericOfferShopSlotHandler::HasOwnSlot(std::string_view offerId) {
    return SafeEquals(offerId, kStarterPack) || SafeContains(offerId, IOffersService::INFLUENCER_OFFER);
}

void GenericOfferShopSlotHandler::OnCreate() {
    _shop = GetNode().GetComponentInParent<ShopWindow>();
    // Show and NewSlot use the shop without a check, so without one the handler never starts
    // listening.
    if (!_shop) {
        engine::log::Error("{}: the offers' slots belong in the shop", GetNode().Name());
        return;
    }
    _initialized = _offersService->IsInitialized().Subscribe(*this, [this](const bool& initialized) {
        if (!initialized) return;
        // Listening starts before the first pass over the active offers. An offer that is met both
        // ways is harmless, since Show ignores one that already has an open slot.
        EventsHolder<veloria::OnOfferStateChanged>::Subscribe(
            *this, &GenericOfferShopSlotHandler::OfferStateChanged);
        for (IOfferModel* offer : _offersService->ActiveOffers()) {
            if (offer && !HasOwnSlot(offer->Id())) Show(*offer);
        }
        _initialized.Dispose();
    });
}

void GenericOfferShopSlotHandler::OnDestroy() {
    _initialized.Dispose();
    EventsHolder<veloria::OnOfferStateChanged>::Unsubscribe(*this,
                                                            &GenericOfferShopSlotHandler::OfferStateChanged);
}

// Endings are ignored here: the slot that shows the offer hides itself.
void GenericOfferShopSlotHandler::OfferStateChanged(const veloria::OnOfferStateChanged& record) {
    if (record.Offer && record.Offer->IsActive() && !HasOwnSlot(record.Offer->Id())) Show(*record.Offer);
}

// Null, after an error in the log, when the instantiator, the shop's premium block or the slot
// component in the template is absent. Show then leaves the offer without a slot.
GenericOfferShop* GenericOfferShopSlotHandler::NewSlot() {
    auto* templates = GetRuntime().Find<engine::ITemplateInstantiator>();
    engine::RectTransform* block = _shop->PremiumBlock();
    engine::Node* node =
        templates && block ? templates->Instantiate(_slotTemplate, block->GetNode()) : nullptr;
    auto* slot = node ? node->GetComponent<GenericOfferShop>() : nullptr;
    if (!slot) engine::log::Error("{}: no offer slot could be made from {}", GetNode().Name(), _slotTemplate);
    return slot;
}

// Tries an open slot with this offer, then a hidden slot, then a new one. The first search must
// finish before the second begins: with a hidden slot followed by one already showing the offer, a
// single loop would fill the hidden one and show the offer twice.
void GenericOfferShopSlotHandler::Show(IOfferModel& offer) {
    // An offer announced as active again (the end of a showing cooldown) keeps the slot it has.
    for (GenericOfferShop* slot : _openOfferSlots) {
        if (slot->GetNode().ActiveSelf() && slot->CurrentOffer() == &offer) return;
    }
    for (GenericOfferShop* slot : _openOfferSlots) {
        if (slot->GetNode().ActiveSelf()) continue;
        slot->AttachWindow(_shop);
        slot->Open(&offer);
        return;
    }
    GenericOfferShop* slot = NewSlot();
    if (!slot) return;
    slot->AttachWindow(_shop);
    slot->Open(&offer);
    // The list keeps hidden slots as well, and nothing here removes any; that is what makes reuse
    // possible. A reused slot is already in the list and the block, so just a new one is added and
    // reported to the shop.
    _openOfferSlots.push_back(slot);
    _shop->UpdatePremiumGroupView(*slot);
}

void InfluencerShopSlot::Inject(IProductService& products, IBillsData& bills, InfluencerOfferPopup& popup) {
    PremiumShopSlot::Inject(products, bills);
    _influencerOfferPopup = &popup;
}

void InfluencerShopSlot::OnCreate() {
    // The press goes straight to the popup's claim, unlike the general slot, whose button opens
    // the popup first.
    if (_button) ButtonAction::Set(*_button, [this] { _influencerOfferPopup->ClaimReward(); });
    EventsHolder<veloria::OnOfferStateChanged>::Subscribe(*this, &InfluencerShopSlot::OnOfferStateChanged);
    // Stays hidden until an event reports the influencer offer as active.
    GetNode().SetActive(false);
}

void InfluencerShopSlot::OnDestroy() {
    EventsHolder<veloria::OnOfferStateChanged>::Unsubscribe(*this, &InfluencerShopSlot::OnOfferStateChanged);
    PremiumShopSlot::OnDestroy();
}

void InfluencerShopSlot::OnOfferStateChanged(const veloria::OnOfferStateChanged& record) {
    if (!record.Offer || !SafeContains(record.Offer->Id(), IOffersService::INFLUENCER_OFFER)) return;
    if (!record.Offer->IsActive()) {
        StartOfferTimer(nullptr, false);
        GetNode().SetActive(false);
        return;
    }
    // Without an influencer's name the view keeps what it showed before, while the slot itself
    // still appears.
    if (const std::string influencer = InfluencerOfferPopup::InfluencerOf(*record.Offer);
        _influencerView && !influencer.empty())
        _influencerView->Setup(influencer);
    StartOfferTimer(record.Offer, true);
    GetNode().SetActive(true);
}

}  // namespace veloria
