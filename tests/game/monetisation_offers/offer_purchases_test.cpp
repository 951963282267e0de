/*
 * Checks how offers are bought: a paid offer goes to the store and is granted when the store's
 * completion event arrives, while a free one is granted at once. The recording store keeps each
 * request until Complete answers it, and that answer carries back the request's product and
 * payload. The payload, not the product name, ties a completion to its offer. Each test calls
 * StartWith first, which brings up one offer that is already active.
 */
#include "offers_fixture.h"

#include "game/framework/events/analytics_events.h"
#include "game/framework/seams/store_purchases.h"
#include "game/monetisation/offers/offer_purchases.h"

#include <string>
#include <vector>

namespace veloria::testing {
namespace {

/// A store that records what it was asked to sell and completes or fails it when the test says.
class RecordingStore final : public IStorePurchases {
public:
    struct Request {
        std::string product;
        std::string source;
        std::string payload;
    };
    // The store counts as busy from here until Complete, so IsDone is false while a request is
    // open.
    void InitializePurchase(const std::string& productId, const std::string& source, std::int32_t,
                            const std::string& payload) override {
        requests.push_back({productId, source, payload});
        awaiting = true;
    }
    [[nodiscard]] bool IsDone() const override { return !awaiting; }

    /// The store's answer to the last request, as the purchase manager raises it.
    void Complete(bool delayed = false) {
        // Cleared before the event is raised, so handlers already find the store idle. It answers
        // the last request and needs at least one to exist.
        awaiting = false;
        StoreProduct product;
        product.Definition.id = requests.back().product;
        product.Receipt = "receipt-" + std::to_string(requests.size());
        product.Payload = requests.back().payload;
        (delayed ? StorePurchaseEvents::Delayed() : StorePurchaseEvents::Success()).Raise(product);
    }

    std::vector<Request> requests;
    bool awaiting = false;
};

class OfferPurchasesTest : public OffersTest {
protected:
    OfferPurchasesTest() {
        EventsHolder<OnAnalyticsEvent>::Subscribe(listener, [this](const OnAnalyticsEvent& e) {
            // Keeps only purchase events and stores the offer id each one reports. The id must be
            // present and a string, otherwise the lookup throws.
            if (e.id == "offer_purchase") bought.push_back(std::get<std::string>(e.values.at("id").Get()));
        });
    }

    void StartWith(const std::string& entry) {
        auto trigger = std::make_unique<SwitchTrigger>();
        // A trigger that holds on subscription makes the offer active during Start, so it can be
        // bought at once.
        trigger->activeAtSubscribe = true;
        AddOffer(entry).AddTrigger(std::move(trigger));
        Start();
        // Comes last, once the service has its catalogue and has started.
        purchases.Inject(service, store);
    }

    RecordingStore store;
    OfferPurchases purchases;
    std::vector<std::string> bought;
};

// The duration is in minutes, so this offer runs for 9 * 60 = 540 seconds. It names no tier and is
// sold under the first-tier product.
constexpr const char* kPaid = R"({"_id": "paid", "_duration": 9, "_cooldownType": "Delayed",
    "_cooldownDuration": 60, "_rewards": [{"_type": "Hard", "_numData": 50}]})";

TEST_F(OfferPurchasesTest, APaidOfferIsGrantedOnceWhenTheStoreCompletesItsPayload) {
    StartWith(kPaid);
    ASSERT_TRUE(purchases.Buy(Model("paid"), "offer_popup", "GenericOffer"));
    ASSERT_EQ(store.requests.size(), 1u);
    EXPECT_EQ(store.requests[0].product, "talvenko.veloria.offer_first_tier_nonpayer");
    EXPECT_EQ(store.requests[0].source, "offer_popup");
    EXPECT_EQ(store.requests[0].payload, "offer:paid");
    EXPECT_TRUE(grants.empty()) << "nothing is granted before the store answers";
    EXPECT_FALSE(purchases.Buy(Model("paid"), "offer_popup", "GenericOffer")) << "a second press waits";

    // The payer mark changes the product's name by the time the store answers; the payload still finds it.
    bills.payer.Set(true);
    store.Complete();
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Rewards.at(0).NumData(), 50);
    EXPECT_EQ(Model("paid").PurchasedCount(), 1);
    EXPECT_EQ(StateOf("paid"), OfferState::Cooldown);
    EXPECT_EQ(bought, std::vector<std::string>{"paid"});
}

TEST_F(OfferPurchasesTest, APurchaseCompletedAfterTheActivePeriodIsPaidWithoutMovingTheOffer) {
    StartWith(kPaid);
    ASSERT_TRUE(purchases.Buy(Model("paid"), "offer_popup", "GenericOffer"));
    // Uses up exactly the active period while the purchase is still open, which moves the offer
    // into its cooldown.
    Pass(9 * 60);
    ASSERT_EQ(StateOf("paid"), OfferState::Cooldown);
    const std::int64_t cooldownStart = Model("paid").StateStartTime();
    store.Complete(/*delayed=*/true);
    EXPECT_EQ(grants.size(), 1u);
    EXPECT_EQ(Model("paid").PurchasedCount(), 1);
    EXPECT_EQ(StateOf("paid"), OfferState::Cooldown);
    // A late payment is granted and counted but does not restart the cooldown, so the start time
    // is the one noted before it.
    EXPECT_EQ(Model("paid").StateStartTime(), cooldownStart);
    EXPECT_FALSE(purchases.Buy(Model("paid"), "offer_popup", "GenericOffer")) << "an ended offer is not sold";
}

TEST_F(OfferPurchasesTest, AFreeOfferIsGrantedWithoutTheStore) {
    StartWith(
        R"({"_id": "gift", "_duration": 9, "_tier": "free", "_rewards": [{"_type": "Soft", "_numData": 5}]})");
    ASSERT_TRUE(purchases.Buy(Model("gift"), "offer_popup", "GenericOffer"));
    EXPECT_TRUE(store.requests.empty());
    EXPECT_EQ(grants.size(), 1u);
    // The purchase is reported to analytics even though no store request was made.
    EXPECT_EQ(bought, std::vector<std::string>{"gift"});
}

TEST_F(OfferPurchasesTest, PurchasesOfOtherProductsOrOfUnknownOffersGrantNothing) {
    StartWith(kPaid);
    // Requests are put in by hand so that Complete can answer purchases Buy never made. The three
    // differ in what fails to match: an empty payload, an offer id not in the catalogue, and a
    // payload with the "chain:" prefix instead of "offer:".
    store.requests.push_back({"talvenko.veloria.gems_item1", "shop", ""});
    store.Complete();
    store.requests.push_back({"talvenko.veloria.offer_first_tier_payer", "offer_popup", "offer:removed"});
    store.Complete();
    store.requests.push_back({"talvenko.veloria.offer_first_tier_payer", "offer_popup", "chain:3"});
    store.Complete();
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(Model("paid").PurchasedCount(), 0);
}

}  // namespace
}  // namespace veloria::testing
