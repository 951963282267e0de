// Service tickets and discount bundles: the grants (first of each kind), spending, the purchases that use
// bundles up, and the save read once per main scene while the service lives on.
#include "game/boosts/consumables/consumable_service.h"
#include "engine/core/process_state.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/services/service_data.h"

#include <gtest/gtest.h>

namespace veloria::testing {
namespace {

// Fills in only what these tests vary: `number` is the ticket count and `data` the id of a bundle.
RewardConfig Reward(RewardType type, std::int64_t number, std::string data = {}) {
    return RewardConfig(type, std::move(data), std::nullopt, number, 0, std::nullopt, false);
}

// Grants go through the event, not a call on the service, so they count only once the service has
// started to listen.
void Grant(std::vector<RewardConfig> rewards) {
    OnGetReward grant;
    grant.Rewards = std::move(rewards);
    EventsHolder<OnGetReward>::Invoke(grant);
}

// The holder is declared before the service, so it is destroyed after it and the lookup the
// service was given stays valid for its whole life.
class Consumables : public ::testing::Test {
protected:
    Consumables() {
        holder.SetConfigs({DiscountBundleConfig("Gems", {{"gems_1", "gems_1_off"}, {"box", "box_off"}}),
                           DiscountBundleConfig("Boxes", {{"box", "box_cheap"}}),
                           DiscountBundleConfig("Empty", {{"plain", ""}})});
        // Reading an empty save is what makes the service start listening for grants; without it
        // each Grant below would be ignored.
        service.Deserialize({});
    }
    // The destructor's body runs before the members are destroyed, so process-wide state is reset
    // while the service still exists, and no test hands its state to the next.
    ~Consumables() override { engine::ProcessState::ResetAll(); }

    DiscountBundleHolder holder;
    ConsumableService service{[this] { return &holder; }};
};

// Of two rewards of one kind in a single grant the later is dropped, not added: 3 and 5 buy
// tickets give 3, not 8.
TEST_F(Consumables, AGrantTakesTheFirstRewardOfEachKind) {
    Grant({Reward(RewardType::BuyServiceTickets, 3), Reward(RewardType::BuyServiceTickets, 5),
           Reward(RewardType::UpgradeServiceTickets, 2), Reward(RewardType::DiscountBundle, 0, "Gems")});
    EXPECT_EQ(service.BuyServiceTickets().Value(), 3);
    EXPECT_EQ(service.UpgradeServiceTickets().Value(), 2);
    ASSERT_EQ(service.Bundles().Count(), 1u);
    Grant({Reward(RewardType::DiscountBundle, 0, "Gems"), Reward(RewardType::DiscountBundle, 0, "Unknown")});
    // "Unknown" gets a grant of its own because in the one before it stood second of its kind and
    // was never looked at.
    Grant({Reward(RewardType::DiscountBundle, 0, "Unknown")});
    EXPECT_EQ(service.Bundles().Count(), 1u) << "a held bundle, and one without a definition, add nothing";
}

// Buying and upgrading draw on separate tickets, each with its own count of used ones. A null
// service is refused without costing a ticket, as the purchase right after it still succeeds.
TEST_F(Consumables, ATicketPaysForOneServiceOnly) {
    const ServiceData haircut;
    Grant({Reward(RewardType::BuyServiceTickets, 1), Reward(RewardType::UpgradeServiceTickets, 1)});
    EXPECT_FALSE(service.TryPurchase(nullptr));
    EXPECT_TRUE(service.TryPurchase(&haircut));
    EXPECT_EQ(service.BuyServiceTickets().Value(), 0);
    EXPECT_EQ(service.BuyServiceTicketsUsed(), 1);
    EXPECT_FALSE(service.TryPurchase(&haircut));
    EXPECT_TRUE(service.TryUpgrade(&haircut));
    EXPECT_FALSE(service.TryUpgrade(&haircut));
    EXPECT_EQ(service.UpgradeServiceTicketsUsed(), 1);
}

TEST_F(Consumables, DiscountsAreLookedUpInHeldBundlesAndAPurchaseUsesThemUp) {
    EXPECT_FALSE(service.TryGetDiscountByOriginalId("box")) << "no bundles held";
    Grant({Reward(RewardType::DiscountBundle, 0, "Gems")});
    // The bundles come in two grants because one grant takes only the first. Both discount "box",
    // so their order decides which answer is given.
    Grant({Reward(RewardType::DiscountBundle, 0, "Boxes")});
    EXPECT_EQ(service.TryGetDiscountByOriginalId("box")->DiscountedProductId(), "box_off")
        << "the first bundle";
    EXPECT_EQ(service.GetDiscountBundleForProduct("box")->Config().Id(), "Gems");
    EXPECT_EQ(service.GetDiscountBundleForProduct("box_off"), nullptr) << "only full-price products";

    service.OnSuccessPurchase("box_off");
    EXPECT_EQ(service.Bundles().Count(), 2u) << "buying the discounted product keeps the bundles";
    // Bundles are used up by the full-price id. "box" is in both, so a single purchase empties the
    // list.
    service.OnSuccessPurchase("box");
    EXPECT_EQ(service.Bundles().Count(), 0u) << "both bundles with that product go";

    const DiscountBundleConfig* config = holder.GetBundle("Gems");
    EXPECT_EQ(config->GetTransformedIdByOriginalId("gems_1"), "gems_1_off");
    // GetTransformedIdByOriginalId falls back to the id it was given when there is no discount,
    // while TryGetTransformation returns nothing.
    EXPECT_EQ(config->GetTransformedIdByOriginalId("other"), "other");
    EXPECT_TRUE(config->HasDiscountProductId("box_off"));
    EXPECT_FALSE(holder.GetBundle("Empty")->TryGetTransformation("plain"))
        << "an empty discounted id is none";
    EXPECT_EQ(holder.AllBundleIds(), (std::vector<std::string>{"Gems", "Boxes", "Empty"}));
}

// Reading the save replaces what the service holds, so a second read leaves two bundles, not four.
// It must not subscribe again either: 4 saved tickets and a grant of 2 make 6, where two
// subscriptions would make 8.
TEST_F(Consumables, TheSaveRestoresTheSameBundlesEachTimeAndListensOnce) {
    SerializedConsumableManager saved;
    saved.BuyServiceTickets = 4;
    saved.UpgradeServiceTickets = 1;
    saved.Bundles = {{"Gems", true}, {"Gone", false}, {"Boxes", false}};
    service.Deserialize(saved);
    service.Deserialize(saved);  // the main scene reloaded: the service lives on
    ASSERT_EQ(service.Bundles().Count(), 2u) << "a bundle no longer defined is skipped, the rest restored";
    EXPECT_TRUE(service.Bundles()[0]->IsUsed());
    // "Gems" also has "box" and comes first, but it is marked used, so the lookup goes on to
    // "Boxes".
    EXPECT_EQ(service.GetDiscountBundleForProduct("box")->Config().Id(), "Boxes") << "used bundles give none";

    Grant({Reward(RewardType::BuyServiceTickets, 2)});
    EXPECT_EQ(service.BuyServiceTickets().Value(), 6) << "one grant counts once";
    const SerializedConsumableManager written = service.Serialize();
    EXPECT_EQ(written.BuyServiceTickets, 6);
    EXPECT_EQ(written.UpgradeServiceTickets, 1);
    // The undefined "Gone" was dropped on reading and is not written back, while the used "Gems"
    // is kept with its mark.
    ASSERT_EQ(written.Bundles.size(), 2u);
    EXPECT_EQ(written.Bundles[0].Id, "Gems");
    EXPECT_TRUE(written.Bundles[0].IsUsed);
}

// Makes its own service instead of using the fixture, whose constructor already reads a save. A
// grant that arrives before Deserialize is lost to the count, which stays 0.
TEST(ConsumablesBeforeTheSave, NothingIsGrantedUntilThePartIsRead) {
    DiscountBundleHolder holder;
    ConsumableService service{[&holder] { return &holder; }};
    Grant({Reward(RewardType::BuyServiceTickets, 3)});
    EXPECT_EQ(service.BuyServiceTickets().Value(), 0);
    service.Dispose();
    engine::ProcessState::ResetAll();
}

}  // namespace
}  // namespace veloria::testing
