/*
 * Drives the offers service through loading, activation, expiry, cooldown, purchase and restart,
 * and checks the state each offer ends in. A test fills the shared catalogue with offers and
 * triggers, calls Start, then fires triggers, raises events or lets time pass. Results are read
 * through StateOf and Model, or from the changes and grants the fixture records. The catalogue has
 * to be complete before Start, and a restart is played by passing Saved() back to Start. Tests
 * that start afresh for each case dispose the service first, and replace the catalogue when the
 * offer itself differs between cases.
 */
#include "offers_fixture.h"

#include "game/framework/events/salon_events.h"
#include "game/framework/events/window_events.h"
#include "game/goals/level_up/level_up_popup.h"
#include "game/monetisation/offers/offer_triggers.h"
#include "game/salon/services/service_data.h"

#include <algorithm>
#include <any>
#include <utility>

namespace veloria::testing {
namespace {

// The duration is in minutes, so the 1 here gives the 60 seconds of time left that the tests
// expect. No cooldown type is given, which makes the offer behave as type None.
constexpr const char* kTimed = R"({"_id": "timed", "_duration": 1, "_rewards": [
    {"_type": "Hard", "_data": "x", "_numData": 50}, {"_type": "Lootbox", "_data": "Rare", "_numData": 1}]})";

// Gives the config ownership of the trigger and returns a reference taken before the move, since
// the pointer is empty afterwards. With activeAtSubscribe set the trigger holds from the
// beginning, so the offer can activate inside Start without a Switch call.
SwitchTrigger& AddSwitch(OfferConfig& config, std::int32_t group = 0, bool activeAtSubscribe = false) {
    auto trigger = std::make_unique<SwitchTrigger>();
    trigger->SetGroup(group);
    trigger->activeAtSubscribe = activeAtSubscribe;
    auto& added = *trigger;
    config.AddTrigger(std::move(trigger));
    return added;
}

TEST(OffersCatalogue, ReadsOffersWithTheirTriggersAndNamesAnUnknownKind) {
    OffersServiceConfig catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.Load(R"({"_configs": [
        {"_id": "a", "_tier": "starter_pack", "_cooldownType": "Delayed", "_showingType": 5,
         "_triggers": [{"Wrapper": "RewardedAdTriggerWrapper", "_trigger": {"_group": 2, "_targetCount": 3}}]},
        {"_id": "b"}]})",
                               &error))
        << error;
    EXPECT_EQ(catalogue.AllOffers(), (std::vector<std::string>{"a", "b"}));
    const OfferConfig& a = *catalogue.GetConfig("a");
    EXPECT_EQ(a.PriceTier(), OfferPriceTier::starter_pack);
    EXPECT_EQ(a.CooldownType(), OfferCooldownType::Delayed);
    // The showing type is a set of bits: 5 is 4 and 1 together, and OnFailedPurchase is the 4. A
    // plain comparison with 5 would fail here.
    EXPECT_TRUE(HasFlag(a.ShowingType(), OfferShowingType::OnFailedPurchase));
    // The JSON leaves the number of cycles out, and -1 is what a missing value reads as. The
    // cooldown test below shows that -1 sets no end to the cycles.
    EXPECT_EQ(a.ActivationCyclesNum(), -1);
    auto copies = a.TriggersCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->Id(), "RewardedAd");
    EXPECT_EQ(copies[0]->Group(), 2);
    EXPECT_EQ(catalogue.GetConfig("c"), nullptr);

    // An unknown trigger kind fails the load as a whole, and the error has to name both the offer
    // and the wrapper so that the bad entry can be found in a long catalogue.
    EXPECT_FALSE(catalogue.Load(
        R"({"_configs": [{"_id": "x", "_triggers": [{"Wrapper": "NoSuchWrapper"}]}]})", &error));
    EXPECT_NE(error.find("offer x"), std::string::npos) << error;
    EXPECT_NE(error.find("NoSuchWrapper"), std::string::npos) << error;
}

// Triggers of one group must all hold, while one complete group is enough. Triggers 0 and 1 form
// group 1 and trigger 2 is group 2 by itself. Switching only 0 leaves the offer waiting; switching
// 0 and 1, or only 2, activates it.
TEST_F(OffersTest, ANewOfferWaitsAndAnyCompleteGroupActivatesIt) {
    OfferConfig& config = AddOffer(kTimed);
    AddSwitch(config, 1);
    AddSwitch(config, 1);
    AddSwitch(config, 2);
    struct Case {
        std::vector<std::size_t> switched;
        bool active;
    };
    for (const Case& c : {Case{{0}, false}, Case{{0, 1}, true}, Case{{2}, true}}) {
        // The catalogue stays the same for every case, so disposing and starting without a save is
        // what brings the offer back to waiting with its triggers unswitched.
        service.Dispose();
        Start();
        ASSERT_EQ(StateOf("timed"), OfferState::Waiting);
        for (std::size_t i : c.switched) TriggerOf<SwitchTrigger>("timed", i).Switch();
        EXPECT_EQ(StateOf("timed") == OfferState::Active, c.active) << c.switched.size();
    }
}

TEST_F(OffersTest, TheNewStateIsPublishedWithItsStartAndTimeLeft) {
    AddSwitch(AddOffer(kTimed));
    Start();
    // Moves the clock on after Start, so that the published start time can only match if it was
    // taken at activation and not when the offer began to wait.
    now += 5000;
    TriggerOf<SwitchTrigger>("timed").Switch();
    ASSERT_FALSE(changes.empty());
    const Change& activated = changes.back();
    EXPECT_EQ(activated.previous, OfferState::Waiting);
    EXPECT_EQ(activated.current, OfferState::Active);
    EXPECT_EQ(activated.startTime, now);
    // Time left is counted in seconds, while the start time above is in the milliseconds of the
    // test clock.
    EXPECT_EQ(activated.leftDuration, 60);
}

TEST_F(OffersTest, TheActivePeriodEndsByItsCooldownType) {
    struct Case {
        const char* cooldown;
        std::int32_t cycles;
        // One expected state for each active period, read just after its 60 seconds have passed.
        std::vector<OfferState> afterEachPeriod;
    };
    const Case cases[] = {
        // Its trigger still holds, so it comes back as soon as it ends.
        {"None", -1, {OfferState::Active, OfferState::Active}},
        {"Single", -1, {OfferState::Completed}},
        {"Delayed", 2, {OfferState::Cooldown, OfferState::Completed}},
        {"Delayed", 1, {OfferState::Completed}},
        {"Delayed", -1, {OfferState::Cooldown, OfferState::Cooldown, OfferState::Cooldown}},
    };
    for (const Case& c : cases) {
        OffersServiceConfig fresh;
        // Every case reuses the id "o" with other cooldown settings, so the catalogue is emptied
        // before the offer is added again.
        catalogue = std::move(fresh);
        OfferConfig& config =
            AddOffer(std::string(R"({"_id": "o", "_duration": 1, "_cooldownDuration": 2, )") +
                     R"("_cooldownType": ")" + c.cooldown + R"(", "_activationCyclesNum": )" +
                     std::to_string(c.cycles) + "}");
        // The trigger holds from the start, so the offer becomes active again whenever it returns
        // to waiting, and the loop below needs no Switch call.
        AddSwitch(config, 0, true);
        service.Dispose();
        Start();
        for (OfferState expected : c.afterEachPeriod) {
            // The cooldown is 2 minutes, hence 120 seconds. For "Delayed" with 2 cycles, the first
            // 60 seconds end in Cooldown, 120 more bring the offer back to Active, and the next 60
            // use up the second cycle and end in Completed.
            if (StateOf("o") == OfferState::Cooldown) Pass(120);
            ASSERT_EQ(StateOf("o"), OfferState::Active) << c.cooldown;
            Pass(60);
            EXPECT_EQ(StateOf("o"), expected) << c.cooldown << " cycles " << c.cycles;
        }
    }
}

TEST_F(OffersTest, ARestoredTimedOfferGoesOnFromItsSavedStart) {
    AddOffer(R"({"_id": "d", "_duration": 10, "_cooldownType": "Delayed", "_cooldownDuration": 10})");
    AddSwitch(*catalogue.GetConfig("d"), 0, true);
    Start();
    ASSERT_EQ(StateOf("d"), OfferState::Active);
    const SerializedInfo save = Saved();

    // Four of the ten minutes go by between the save and the restart, so six must be left. Time
    // spent closed counts against the period.
    now += 4 * 60'000;
    Start(save);
    EXPECT_EQ(StateOf("d"), OfferState::Active);
    EXPECT_EQ(Model("d").LeftDuration().Value(), 6 * 60);

    // Closed for longer than the period and its cooldown together: straight back to waiting.
    now += 20 * 60'000;
    // The same first save is loaded again, now 24 minutes after the saved start. Period and
    // cooldown take 20 together, so both are over, and the offer starts a new period at the
    // present time instead of one dated back.
    Start(save);
    EXPECT_EQ(StateOf("d"), OfferState::Active) << "the armed trigger holds at once";
    EXPECT_EQ(Model("d").StateStartTime(), now);
}

// The catalogue decides which offers exist. A saved record without a config gets no model, and a
// config without a record starts out waiting.
TEST_F(OffersTest, RestoringDropsRemovedOffersAndAddsNewOnes) {
    AddOffer(R"({"_id": "kept"})");
    SerializedInfo save;
    save.OffersService = SerializedOffers{};
    OfferModel::Serialized removed;
    removed.Id = "removed";
    removed.State = OfferState::Active;
    save.OffersService->Offers.push_back(engine::ToJsonValue(removed));
    Start(save);
    EXPECT_EQ(service.GetOffer("removed"), nullptr);
    ASSERT_NE(service.GetOffer("kept"), nullptr);
    EXPECT_EQ(StateOf("kept"), OfferState::Waiting);
    // The single record is that of "kept": the dropped offer is not carried on into the next save.
    ASSERT_EQ(Saved().OffersService->Offers.size(), 1u);
}

// Both triggers are of the same kind and so share one id. A restore that looked up the first
// record with a matching id would give both of them mark 1; the order among equal ids has to count
// as well.
TEST_F(OffersTest, EachSavedTriggerRecordGoesToItsOwnTriggerOfThatId) {
    OfferConfig& config = AddOffer(kTimed);
    AddSwitch(config);
    AddSwitch(config);
    Start();
    TriggerOf<SwitchTrigger>("timed", 0)._mark = 1;
    TriggerOf<SwitchTrigger>("timed", 1)._mark = 2;
    Start(Saved());
    EXPECT_EQ(TriggerOf<SwitchTrigger>("timed", 0)._mark, 1);
    EXPECT_EQ(TriggerOf<SwitchTrigger>("timed", 1)._mark, 2);
}

TEST_F(OffersTest, FormulasApplyBeforeAnOfferActivatesAtStartUp) {
    // A formula is found by the offer id followed by "duration" or the reward type. Here the
    // duration goes from 5 to 60 and the Hard reward from 1 to 500, while Soft has no formula and
    // keeps its 7.
    formulas = FormulasContainer({{"Offer_starter_duration", "", "60"}, {"Offer_starter_Hard", "", "500"}});
    AddSwitch(AddOffer(R"({"_id": "starter", "_hasFormulas": true, "_duration": 5,
                           "_rewards": [{"_type": "Hard", "_numData": 1}, {"_type": "Soft", "_numData": 7}]})"),
              0, true);
    Start();
    ASSERT_EQ(StateOf("starter"), OfferState::Active);
    // The trigger already holds during Start, so the period begins there. Had the formulas been
    // applied after activation, 5 * 60 seconds would be left instead of 60 * 60.
    EXPECT_EQ(Model("starter").LeftDuration().Value(), 60 * 60);
    const auto& rewards = Model("starter").Rewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].NumData(), 500);
    EXPECT_EQ(rewards[1].NumData(), 7);
}

// With a duration of 0 the offer ends as soon as it activates and returns to waiting, where its
// trigger still holds. Checking the trigger again at once would nest activations without end, so
// the next one has to wait for the next second.
TEST_F(OffersTest, AnUntimedOfferWhoseTriggerHoldsComesBackAtTheNextSecondWithoutRecursing) {
    AddSwitch(AddOffer(R"({"_id": "offer_vip", "_duration": 0})"), 0, true);
    // Each activation is over before the test can read the state, which then says Waiting, so
    // activations are counted from the published changes.
    const auto activations = [this] {
        return std::ranges::count_if(changes,
                                     [](const Change& c) { return c.current == OfferState::Active; });
    };
    Start();
    EXPECT_EQ(StateOf("offer_vip"), OfferState::Waiting);
    EXPECT_EQ(activations(), 1);
    Pass(3);
    EXPECT_EQ(StateOf("offer_vip"), OfferState::Waiting);
    // One activation came from Start and one from each of the three seconds.
    EXPECT_EQ(activations(), 4);
}

TEST_F(OffersTest, BuyingGrantsTheRewardsOnceAndMovesOn) {
    AddSwitch(AddOffer(kTimed), 0, true);
    Start();
    Model("timed").OnPurchase();
    // Both rewards travel in a single grant; a grant for each reward would make this 2.
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Sender.Name(), "GenericOffer");
    ASSERT_EQ(grants[0].Rewards.size(), 2u);
    EXPECT_EQ(grants[0].Rewards[0].NumData(), 50);
    EXPECT_EQ(grants[0].Rewards[1].Data(), "Rare");
    EXPECT_EQ(Model("timed").PurchasedCount(), 1);
    EXPECT_EQ(StateOf("timed"), OfferState::Active) << "type None waits again, and its trigger holds at once";
    EXPECT_EQ(Model("timed").StateStartTime(), now);
}

TEST_F(OffersTest, StoreProductsFollowTheTierAndThePayerMark) {
    struct Case {
        const char* tier;
        bool payer;
        const char* product;
    };
    const Case cases[] = {
        {"free", false, "free"},
        {"starter_pack", false, "talvenko.veloria.starter_pack"},
        {"starter_pack", true, "talvenko.veloria.starter_pack_paid"},
        {"first_tier", true, "talvenko.veloria.offer_first_tier_payer"},
        {"second_tier", false, "talvenko.veloria.offer_second_tier_nonpayer"},
    };
    std::int32_t n = 0;
    for (const Case& c : cases)
        AddOffer(R"({"_id": "o)" + std::to_string(n++) + R"(", "_tier": ")" + c.tier + "\"}");
    Start();
    // Counts from 0 again so that the ids o0 to o4 line up with the cases that created them.
    n = 0;
    for (const Case& c : cases) {
        // The payer mark is set after Start and changes between cases, so the product name must be
        // worked out each time it is asked for, not stored when the offer is made.
        bills.payer.Set(c.payer);
        const std::string product = Model("o" + std::to_string(n++)).GetStoreProductName();
        EXPECT_EQ(product, c.product);
        // The free tier yields the plain word "free", which is no store product, so the service
        // must not claim it as an offer purchase.
        EXPECT_EQ(service.IsProductRelativeToOffer(product), product != "free");
    }
    EXPECT_FALSE(service.IsProductRelativeToOffer("talvenko.veloria.gems_item1"));
}

TEST_F(OffersTest, ActiveOffersAreListedEarliestFirstAndShowingTypesMatchExactly) {
    AddOffer(R"({"_id": "a", "_duration": 9, "_showingType": 5})");
    AddOffer(R"({"_id": "b", "_duration": 9, "_showingType": 4})");
    AddOffer(R"({"_id": "c", "_duration": 9})");
    for (const char* id : {"a", "b", "c"}) AddSwitch(*catalogue.GetConfig(id));
    Start();
    TriggerOf<SwitchTrigger>("c").Switch();
    // One millisecond puts the start of "c" before the other two. "a" and "b" then start at the
    // same moment, and for such a tie the expected order is "b" before "a", the reverse of the
    // order in which they were added and switched.
    now += 1;
    TriggerOf<SwitchTrigger>("a").Switch();
    TriggerOf<SwitchTrigger>("b").Switch();
    std::vector<std::string> order;
    for (IOfferModel* offer : service.ActiveOffers()) order.push_back(offer->Id());
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
    // Only "b" has precisely type 4. "a" has 5, which contains that bit, but a shared bit is not
    // enough for this lookup.
    EXPECT_EQ(service.GetAvailableOfferWithShowingType(OfferShowingType::OnFailedPurchase), &Model("b"));
    EXPECT_EQ(service.GetAvailableOfferWithShowingType(OfferShowingType::OnActivation), nullptr);
}

TEST_F(OffersTest, APremiumPlayerEndsOffersThatRequireNoVip) {
    AddSwitch(AddOffer(R"({"_id": "vip", "_duration": 9, "_requireNoVIP": true})"), 0, true);
    Start();
    ASSERT_EQ(StateOf("vip"), OfferState::Active);
    // Premium begins while the offer is already active, so the rule has to be checked as time
    // passes and not only at activation. The offer completes early, with most of its nine minutes
    // left.
    bills.premium = true;
    Pass(1);
    EXPECT_EQ(StateOf("vip"), OfferState::Completed);
    EXPECT_TRUE(Model("vip").IsDisposed());
}

TEST_F(OffersTest, RewardedAdvertsCountAcrossRestarts) {
    OfferConfig& config = AddOffer(kTimed);
    auto trigger = std::make_unique<RewardedAdTrigger>();
    ASSERT_TRUE(trigger->ReadJson(*engine::ParseJson(R"({"_targetCount": 3})")));
    config.AddTrigger(std::move(trigger));
    Start();
    EventsHolder<OnRewardedAdSuccess>::Invoke({});
    EventsHolder<OnRewardedAdSuccess>::Invoke({});
    // The count of two must be in the save. If the restart lost it, the third advert would count
    // as the first and the offer would go on waiting.
    Start(Saved());
    EXPECT_EQ(StateOf("timed"), OfferState::Waiting);
    EventsHolder<OnRewardedAdSuccess>::Invoke({});
    EXPECT_EQ(StateOf("timed"), OfferState::Active);
}

TEST_F(OffersTest, AFailedSkinPurchaseMakesTheOfferGrantThatSkin) {
    OfferConfig& config = AddOffer(R"({"_id": "skin", "_duration": 9, "_hasFormulas": true,
                                      "_rewards": [{"_type": "Skin", "_data": "placeholder"}]})");
    config.AddTrigger(std::make_unique<FailedToBuySkinTrigger>());
    Start();
    // The argument can hold a value of any type, so a plain string has to be ignored and must not
    // activate the offer.
    EventsHolder<OnFailedPurchase>::Invoke({.AdditionalArgument = std::string("not a skin")});
    EXPECT_EQ(StateOf("skin"), OfferState::Waiting);
    // std::any matches only the exact type, so the pair is built from std::string and not from
    // literals. Its first part ends up as the additional data of the reward and its second part as
    // the data.
    EventsHolder<OnFailedPurchase>::Invoke(
        {.AdditionalArgument = std::make_pair(std::string("gold"), std::string("chair"))});
    ASSERT_EQ(StateOf("skin"), OfferState::Active);
    EXPECT_EQ(Model("skin").Rewards().at(0).Data(), "chair");
    EXPECT_EQ(Model("skin").Rewards().at(0).AdditionalData(), "gold");

    // A restart keeps the chosen skin although the formulas refresh the rewards.
    Start(Saved());
    EXPECT_EQ(Model("skin").Rewards().at(0).Data(), "chair");
    EXPECT_EQ(Model("skin").Rewards().at(0).AdditionalData(), "gold");
}

TEST(PersonalisingTriggers, DeclineTheirRewardWhileTheyHoldNoChoice) {
    const RewardConfig skin(RewardType::Skin, "placeholder", std::nullopt, 0, 0, std::nullopt, false);
    const RewardConfig area(RewardType::FillArea, "placeholder", std::nullopt, 0, 0, std::nullopt, false);
    RewardConfig granted;
    EXPECT_FALSE(FailedToBuySkinTrigger().TryHandleReward(skin, granted));
    // Although the trigger declines, the output still receives the reward unchanged, so a caller
    // can use it either way. The same variable then serves for the area reward, which shows that
    // it is overwritten.
    EXPECT_EQ(granted, skin);
    EXPECT_FALSE(EquipNewAreaTrigger().TryHandleReward(area, granted));
    EXPECT_EQ(granted, area);
}

TEST_F(OffersTest, ServiceUpgradesCountFromTheFirstServicePurchaseAcrossRestarts) {
    OfferConfig& config = AddOffer(kTimed);
    auto trigger = std::make_unique<BuyAnyServiceTrigger>();
    ASSERT_TRUE(trigger->ReadJson(*engine::ParseJson(R"({"_upgradeLevelNeeded": 2})")));
    config.AddTrigger(std::move(trigger));
    // This local hides the fixture's service for the rest of the test. The events carry a pointer
    // to it, so it must live until the last one is raised.
    auto service = engine::FromJsonText<ServiceData>(R"({"_id": "haircut"})");
    ASSERT_TRUE(service);
    Start();
    EventsHolder<OnUpgradeService>::Invoke({&*service});
    EventsHolder<OnUpgradeService>::Invoke({&*service});
    EXPECT_EQ(StateOf("timed"), OfferState::Waiting) << "upgrades before the first purchase do not count";
    EventsHolder<OnPurchaseService>::Invoke({&*service});
    EventsHolder<OnUpgradeService>::Invoke({&*service});
    // The save has to keep two things: that a service was bought, and that one upgrade has counted
    // since. Losing either would leave the offer waiting after the next upgrade.
    Start(Saved());
    EXPECT_EQ(StateOf("timed"), OfferState::Waiting);
    EventsHolder<OnUpgradeService>::Invoke({&*service});
    EXPECT_EQ(StateOf("timed"), OfferState::Active);
}

TEST_F(OffersTest, TheLevelUpPopupActivatesALevelOfferUnlessPremiumIsRuledOut) {
    struct Case {
        const char* fields;
        bool premium;
        bool active;
    };
    const Case cases[] = {
        {R"({"_targetLevel": 0})", true, true},
        {R"({"_targetLevel": 0, "_requireNoVIP": true})", true, false},
        {R"({"_targetLevel": 99})", false, false},
    };
    LevelUpPopup popup;
    for (const Case& c : cases) {
        OffersServiceConfig fresh;
        catalogue = std::move(fresh);
        auto trigger = std::make_unique<ReachCertainLevelTrigger>();
        ASSERT_TRUE(trigger->ReadJson(*engine::ParseJson(c.fields)));
        // The case's fields go to the trigger, not to the offer, so the premium rule tested here
        // is the trigger's own and decides whether the offer activates at all.
        AddOffer(kTimed).AddTrigger(std::move(trigger));
        bills.premium = c.premium;
        service.Dispose();
        Start();
        // An event without a window must be passed over, since the trigger has nothing to examine.
        EventsHolder<OnOpenWindow>::Invoke({nullptr});
        EXPECT_EQ(StateOf("timed"), OfferState::Waiting) << "no window";
        EventsHolder<OnOpenWindow>::Invoke({&popup});
        EXPECT_EQ(StateOf("timed") == OfferState::Active, c.active) << c.fields;
    }
}

}  // namespace
}  // namespace veloria::testing
