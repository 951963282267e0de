#pragma once

#include "engine/core/lifetime.h"
#include "game/framework/seams/i_offers.h"
#include "game/framework/seams/store_purchases.h"

#include <string>
#include <string_view>

namespace veloria {

/// Buys offers and grants them. Every store purchase of an offer carries "offer:" and the offer's id as its
/// payload, and this one handler, alive as long as the scene, grants the offer the payload names when the
/// store completes it: so a purchase is granted once to the offer that was bought, whichever window showed
/// it, whether that window is still open, and also when the store delivers it after a restart.
class OfferPurchases final : public engine::Owner {
public:
    static constexpr std::string_view kPayloadPrefix = "offer:";

    OfferPurchases();
    void Inject(IOffersService& offers, IStorePurchases& store);

    /// Starts buying `offer` from the store with the purchase `source`; `buttonSource` names the pressed
    /// button for analytics. A free offer is granted at once. False when nothing started: the offer is not
    /// active (its period ran out while it was shown) or another purchase is still awaited.
    bool Buy(IOfferModel& offer, std::string_view source, std::string_view buttonSource);

    /// The payload that marks a purchase of `offer`.
    [[nodiscard]] static std::string PayloadOf(const IOfferModel& offer);
    /// The completed or failed store purchase is the purchase of `offer`.
    [[nodiscard]] static bool IsPurchaseOf(const StoreProduct& product, const IOfferModel& offer);

private:
    void OnCompleted(const StoreProduct& product);
    static void Grant(IOfferModel& offer);

    IOffersService* _offers = nullptr;
    IStorePurchases* _store = nullptr;
};

}  // namespace veloria
