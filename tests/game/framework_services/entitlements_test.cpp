/*
 * Checks how BillsData combines three sources: purchases and saves, which change the stored
 * entitlements, and a running store subscription, which only changes what the getters report. Ad
 * tickets are counted separately, with a switch for using them that partly follows the count. Each
 * test starts with a fresh BillsData, and the fixture resets the process state afterwards because
 * feature events go through static holders.
 */
#include "game/startup/entitlements/bills_data.h"

#include "engine/core/process_state.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/features/features_availability_service.h"
#include "platform/store.h"

#include <gtest/gtest.h>

namespace {

using veloria::BillsData;
using veloria::FeatureType;

// Builds a grant with a single AdTickets reward. The count is not checked, so tests can pass zero
// or a negative number.
veloria::OnGetReward Tickets(std::int64_t count) {
    veloria::OnGetReward grant;
    grant.Rewards.emplace_back(veloria::RewardType::AdTickets, std::nullopt, std::nullopt, count, 0,
                               std::nullopt, false);
    return grant;
}

class EntitlementsTest : public ::testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the reset happens while
    // `bills` still exists.
    ~EntitlementsTest() override { engine::ProcessState::ResetAll(); }
    BillsData bills;
};

TEST_F(EntitlementsTest, AFreshPlayerHasNothing) {
    EXPECT_FALSE(bills.IsAdsFree());
    EXPECT_EQ(bills.SoftMultiplier(), 1);
    EXPECT_EQ(bills.ExperienceMultiplier(), 1);
    EXPECT_EQ(bills.MaxIdleMinutes(), 360);
    EXPECT_FALSE(bills.HasPremium());
    EXPECT_EQ(bills.AdTickets().Value(), 0);
    EXPECT_FALSE(bills.IsPayer().Value());
}

// Three of the four products are not enough; the fourth completes premium, whichever flags the
// earlier ones set.
TEST_F(EntitlementsTest, FourSingleProductsMakePremiumWhileTheStoredCapStays) {
    for (auto product : {BillsData::NoAds, BillsData::ExtendedIdle, BillsData::CoinsMultiplier}) {
        EXPECT_TRUE(bills.TryPurchase(product));
        EXPECT_FALSE(bills.HasPremium()) << product;
    }
    EXPECT_TRUE(bills.TryPurchase(BillsData::ExpMultiplier));
    EXPECT_TRUE(bills.HasPremium());
    // Premium lifts the reported cap to 720 when it is read. The purchases raised the stored cap
    // only from 360 to 600, and that is what gets saved.
    EXPECT_EQ(bills.MaxIdleMinutes(), 720);
    EXPECT_EQ(bills.Serialize().maxIdleMinutes, 600);
    EXPECT_FALSE(bills.IsPayer().Value());  // derived at the next start
    // A gem pack is no entitlement, so the call returns false, yet it still marks the player as a
    // payer. A false result does not mean that nothing changed.
    EXPECT_FALSE(bills.TryPurchase("talvenko.veloria.gems_item2"));
    EXPECT_TRUE(bills.IsPayer().Value());
}

/// A store with one running subscription.
class SubscribedStore final : public platform::IStore {
public:
    void Initialize(std::function<void(const platform::StoreStart&)>) override {}
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] const std::vector<platform::Product>& Products() const override { return _products; }
    [[nodiscard]] const platform::Product* FindProduct(const std::string&) const override { return nullptr; }
    void Buy(const std::string&, std::string, std::function<void(const platform::PurchaseResult&)>) override {
    }
    void Confirm(const std::string&, std::function<void(const platform::CallResult&)>) override {}
    [[nodiscard]] std::optional<std::string> PayloadOf(const std::string&) const override { return {}; }
    [[nodiscard]] bool IsSubscriptionActive(const std::string& id) const override { return id == running; }
    [[nodiscard]] bool Owns(const std::string& id) const override { return id == running; }
    // The one product id reported as active and owned. Tests change it without notifying
    // BillsData, so premium has to be worked out from the store on each read.
    std::string running;

private:
    std::vector<platform::Product> _products;
};

TEST_F(EntitlementsTest, ARunningSubscriptionIsPremiumWithoutChangingTheStoredEntitlements) {
    SubscribedStore store;
    bills.Inject(store);
    for (const std::string_view product : {BillsData::PremiumSub, BillsData::PremiumSubTrial}) {
        store.running = std::string(product);
        EXPECT_TRUE(bills.HasPremium()) << product;
        EXPECT_TRUE(bills.IsAdsFree());
        EXPECT_EQ(bills.MaxIdleMinutes(), 720);
        EXPECT_FLOAT_EQ(bills.SoftMultiplier(), 2.0f);
        // While the subscription runs the getter gives 720, but the saved value stays at the
        // default 360, so nothing has to be undone when it ends.
        EXPECT_EQ(bills.Serialize().maxIdleMinutes, 360) << "the stored cap stays as bought";
    }
    store.running.clear();
    EXPECT_FALSE(bills.HasPremium()) << "it ends with the subscription";
}

TEST_F(EntitlementsTest, PremiumSwitchesTheTicketButtonsOffOnce) {
    veloria::FeaturesAvailabilityService features;
    features.Initialize();
    struct Heard : engine::Owner {
        int count = 0;
        void On(const veloria::OnFeatureAvailabilityChanged& e) {
            // The comparison adds 1 for an AdTickets event and 0 for other features, so unrelated
            // switches do not disturb the count.
            count += e.Feature == FeatureType::AdTickets;
        }
    } heard;
    // Subscribing after Initialize keeps events raised during the service's start out of the
    // count.
    veloria::EventsHolder<veloria::OnFeatureAvailabilityChanged>::Subscribe(heard, &Heard::On);
    EXPECT_TRUE(bills.TryPurchase(BillsData::Premium));
    // Buying premium again still succeeds, but the ticket feature is already off, so no second
    // event is raised.
    EXPECT_TRUE(bills.TryPurchase(BillsData::Premium));
    EXPECT_TRUE(bills.TryPurchase(BillsData::PremiumSub));
    EXPECT_EQ(heard.count, 1);
    EXPECT_FALSE(features.IsAvailable(FeatureType::AdTickets).Value());
    features.Dispose();
    EXPECT_TRUE(bills.TryPurchase(BillsData::PremiumSubTrial));  // no scene: nothing to switch, no fault
}

TEST_F(EntitlementsTest, ASaveOnlyRaisesEntitlements) {
    struct Case {
        veloria::SerializedBillInfo saved;
        float soft;
        std::int32_t cap;
        bool payer;
    };
    // Each row gives a save, then the expected soft multiplier, idle cap and payer flag. In the
    // first row 0.5 and 100 lie below the defaults 1 and 360 and are ignored. The later rows show
    // that a raised cap, a raised multiplier or ad-free play marks a payer even when `isPayer` was
    // not set in the save.
    const Case cases[] = {
        {{.softMultiplier = 0.5f, .maxIdleMinutes = 100}, 1, 360, false},
        {{.maxIdleMinutes = 720}, 1, 720, true},
        {{.softMultiplier = 2}, 2, 360, true},
        {{.isPayer = true}, 1, 360, true},
        {{.isAdsFree = true}, 1, 360, true},
    };
    for (const auto& c : cases) {
        // A new object per row is needed because loading only raises values: the cap of 720 from
        // one row would otherwise carry into the next.
        BillsData fresh;
        fresh.Deserialize(c.saved);
        EXPECT_EQ(fresh.SoftMultiplier(), c.soft);
        EXPECT_EQ(fresh.MaxIdleMinutes(), c.cap);
        EXPECT_EQ(fresh.IsPayer().Value(), c.payer);
    }
    bills.Deserialize({.adTicketsCount = 4, .tryUseAdTickets = true});
    bills.Deserialize({.adTicketsCount = 1, .tryUseAdTickets = false});  // tickets are taken as they stand
    EXPECT_EQ(bills.AdTickets().Value(), 1);
    EXPECT_FALSE(bills.TryUseAdTickets().Value());
}

TEST_F(EntitlementsTest, FirstTicketsSwitchTheirUseOnAndTheLastOneOff) {
    bills.OnReceiveReward(Tickets(0));
    bills.OnReceiveReward(Tickets(-2));
    EXPECT_EQ(bills.AdTickets().Value(), 0);
    EXPECT_FALSE(bills.TryUseAdTickets().Value());
    // Going from zero to three tickets turns their use on. The later grant of one starts from
    // three, so it leaves the player's switch alone.
    bills.OnReceiveReward(Tickets(3));
    EXPECT_TRUE(bills.TryUseAdTickets().Value());
    bills.SetTryToUseAdTickets(false);
    bills.OnReceiveReward(Tickets(1));
    EXPECT_FALSE(bills.TryUseAdTickets().Value());  // the player's choice stands
    bills.SetTryToUseAdTickets(true);
    // The grants add up to 3 + 1 = 4 tickets, so the fourth use empties the count and turns the
    // switch off. One more use keeps the count at 0 instead of going to -1.
    for (int i = 0; i < 4; ++i) bills.OnAdTicketUsed();
    EXPECT_EQ(bills.AdTickets().Value(), 0);
    EXPECT_FALSE(bills.TryUseAdTickets().Value());
    bills.OnAdTicketUsed();
    EXPECT_EQ(bills.AdTickets().Value(), 0);
}

}  // namespace
