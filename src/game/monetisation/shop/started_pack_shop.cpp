/*
 * Keeps the starter-pack card in step with the offers service: the service becoming ready and the
 * offer's state changes lead to `Show` or `Hide`, which switch the card's node. A click passes the
 * offer to the store with a payload built from the offer's id, and the store's success event is
 * matched against that same payload. `Inject` must run before `OnCreate`, which uses the offers
 * service without a null check.
 */
#include "game/monetisation/shop/started_pack_shop.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_offers.h"
#include "game/framework/seams/store_purchases.h"
#include "game/framework/windows/button_action.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/monetisation/purchases/i_product_service.h"
#include "game/salon/market/shop_parts.h"
#include "game/startup/player/i_bills_data.h"

#include <algorithm>
#include <cctype>

namespace veloria {

VELORIA_COMPONENT(StartedPackShop);

namespace {

using shop_parts::Upper;

// Both sides go through `Upper`, so ids that differ only in letter case count as the same offer.
bool SameId(std::string_view a, std::string_view b) { return Upper(a) == Upper(b); }

// Gives "offer:offer_starterPack". The click sends it and `OnPurchased` compares with it, so both
// must keep building it here or the card would miss its own purchase.
std::string OfferPayload() { return "offer:" + std::string(StartedPackShop::kOfferId); }

}  // namespace

void StartedPackShop::Inject(IProductService& products, IBillsData& bills, IOffersService& offers,
                             IStorePurchases& purchases) {
    PremiumShopSlot::Inject(products, bills);
    _offersService = &offers;
    _purchases = &purchases;
}

void StartedPackShop::OnCreate() {
    if (_button) ButtonAction::Set(*_button, [this] { OnClick(); });
    // The localisation key comes from the offer's id, here "OFFER_STARTERPACK_TITLE", so changing
    // `kOfferId` also changes which texts are looked up.
    if (_title) _title->SetMarkup(Localize(Upper(kOfferId) + "_TITLE"));
    if (_description) {
        std::string text = Localize(Upper(kOfferId) + "_DESCRIPTION");
        std::ranges::replace(text, '#', ' ');
        _description->SetMarkup(text);
    }
    StorePurchaseEvents::Success().Subscribe(*this, [this](const StoreProduct& p) { OnPurchased(p); });
    EventsHolder<OnOfferStateChanged>::Subscribe(*this, &StartedPackShop::OnStateChanged);
    // A false value is ignored and leaves the card as it stands; the offer is looked up only once
    // the service reports ready.
    _offersService->IsInitialized().Subscribe(*this, [this](const bool& ready) {
        if (ready) Show();
    });
}

void StartedPackShop::OnDestroy() {
    EventsHolder<OnOfferStateChanged>::Unsubscribe(*this, &StartedPackShop::OnStateChanged);
    PremiumShopSlot::OnDestroy();
}

void StartedPackShop::OnStateChanged(const OnOfferStateChanged& changed) {
    // The event is raised for other offers too, and may carry none, so anything but the starter
    // pack is dropped here.
    if (!changed.Offer || !SameId(changed.Offer->Id(), kOfferId)) return;
    if (changed.Offer->IsActive())
        Show();
    else
        Hide();
}

// Looks the offer up afresh instead of relying on the caller, because readiness of the service
// says nothing about this offer. A missing or inactive offer therefore ends in `Hide`.
void StartedPackShop::Show() {
    IOfferModel* offer = _offersService->GetOffer(kOfferId);
    if (!offer || !offer->IsActive()) {
        Hide();
        return;
    }
    StartOfferTimer(offer, true);
    // Finds the first reward of a type; a second one of the same type isn't shown. With none it
    // returns null, and the matching label keeps the text it had.
    const auto first = [offer](RewardType type) -> const RewardConfig* {
        const auto& rewards = offer->Rewards();
        const auto found = std::ranges::find_if(
            rewards, [type](const RewardConfig& r) { return r.GetRewardType() == type; });
        return found == rewards.end() ? nullptr : &*found;
    };
    // Only coins pass through the short form; gems and ad tickets are written in full, so 250 gems
    // read "+250".
    if (const auto* coins = first(RewardType::Soft); coins && _rewardValueCoins)
        _rewardValueCoins->SetMarkup("+" + GetShortNumber(coins->NumData(), 1000));
    if (const auto* gems = first(RewardType::Hard); gems && _rewardValueGems)
        _rewardValueGems->SetMarkup("+" + std::to_string(gems->NumData()));
    if (const auto* ads = first(RewardType::AdTickets); ads && _rewardValueAds)
        _rewardValueAds->SetMarkup("+" + std::to_string(ads->NumData()));
    if (_buttonText) _buttonText->SetMarkup(_productService->GetProductPriceAsString(offer));
    // Comes last, so the card appears with its labels already filled.
    GetNode().SetActive(true);
}

// Switches off the node and cancels no subscription, so a later state change can bring the card
// back.
void StartedPackShop::Hide() { GetNode().SetActive(false); }

void StartedPackShop::OnClick() {
    IOfferModel* offer = _offersService->GetOffer(kOfferId);
    // An offer that ended while the card showed is no longer sold.
    if (!offer || !offer->IsActive()) {
        Hide();
        return;
    }
    // Nothing is granted or hidden at this point: the card stays until `OnPurchased` sees the
    // payload come back.
    _purchases->InitializePurchase(offer->GetStoreProductName(), "offer_shop", 1, OfferPayload());
}

void StartedPackShop::OnPurchased(const StoreProduct& product) {
    // The offers grant the pack by the payload; the card shows it flying and steps aside.
    if (product.Payload != OfferPayload()) return;
    // The flights play only while the shop is the current window. If the purchase succeeds after
    // the player has left it, they are skipped and the card still hides.
    if (FullscreenWindow* shown = FullscreenWindow::CurrentWindow();
        shown && shown->GetWindowType() == WindowType::IAPStore)
        if (auto* flights = CurrenciesAnimationsController::Instance()) {
            // An unassigned label falls back to the card's own position, so its flight still has a
            // starting point.
            const auto from = [](engine::Label* label, engine::Node& fallback) {
                return label ? label->GetNode().WorldPosition() : fallback.WorldPosition();
            };
            flights->Play(CurrencyType::Soft, from(_rewardValueCoins, GetNode()), false, 1, 5, 0.3f, 0.5f,
                          false);
            flights->Play(CurrencyType::Hard, from(_rewardValueGems, GetNode()), false, 1, 5, 0.3f, 0.5f,
                          false);
            flights->Play(CurrencyType::AdTickets, from(_rewardValueAds, GetNode()), false, 1, 5, 0.3f, 0.5f,
                          false);
            // The card has no label for the lootbox, so this flight leaves from the ad tickets'
            // label.
            flights->Play(CurrencyType::LootBox_Rare, from(_rewardValueAds, GetNode()), false, 1, 5, 0.3f,
                          0.5f, false);
        }
    Hide();
}

}  // namespace veloria
