/*
 * Connects offers with the store. `Buy` grants a free offer on the spot, or starts a store
 * purchase whose payload carries the offer's id. When the store reports completion, the payload
 * leads back to the offer and the same grant runs.
 */
#include "game/monetisation/offers/offer_purchases.h"

#include "engine/core/log.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/seams/i_offers.h"
#include "game/framework/seams/store_purchases.h"

namespace veloria {

// Both events grant in the same way. `Inject` must run before either fires, since the handler
// looks offers up through `_offers`.
OfferPurchases::OfferPurchases() {
    StorePurchaseEvents::Success().Subscribe(*this, [this](const StoreProduct& p) { OnCompleted(p); });
    StorePurchaseEvents::Delayed().Subscribe(*this, [this](const StoreProduct& p) { OnCompleted(p); });
}

void OfferPurchases::Inject(IOffersService& offers, IStorePurchases& store) {
    _offers = &offers;
    _store = &store;
}

std::string OfferPurchases::PayloadOf(const IOfferModel& offer) {
    return std::string(kPayloadPrefix) + offer.Id();
}

bool OfferPurchases::IsPurchaseOf(const StoreProduct& product, const IOfferModel& offer) {
    return product.Payload == PayloadOf(offer);
}

// True means the offer was granted or its purchase was started, not that it has been paid for.
bool OfferPurchases::Buy(IOfferModel& offer, std::string_view source, std::string_view buttonSource) {
    if (!offer.IsActive()) return false;
    if (offer.Config().PriceTier() == OfferPriceTier::free) {
        Grant(offer);
        return true;
    }
    if (!_store->IsDone()) return false;
    const std::string product = offer.GetStoreProductName();
    EventsHolder<OnPressBuyButton>::Invoke({product, std::string(buttonSource), offer.Id()});
    _store->InitializePurchase(product, std::string(source), 1, PayloadOf(offer));
    return true;
}

// The payload identifies the offer because the product name cannot: it depends on price tier and
// payer status, which several offers may share. Purchases with another payload prefix are ignored.
void OfferPurchases::OnCompleted(const StoreProduct& product) {
    if (!product.Payload.starts_with(kPayloadPrefix)) return;
    const std::string_view id = std::string_view(product.Payload).substr(kPayloadPrefix.size());
    IOfferModel* offer = _offers->GetOffer(id);
    if (!offer) {
        engine::log::Error("The store completed {} for the offer {}, which the game no longer has",
                           product.Id(), id);
        return;
    }
    Grant(*offer);
}

void OfferPurchases::Grant(IOfferModel& offer) {
    offer.OnPurchase();
    OnAnalyticsEvent::Push("offer_purchase", {{"id", offer.Id()}});
}

}  // namespace veloria
