/*
 * Drives the chained rewards sale through its cycle, from waiting through a pause to a running
 * chain of slots and back to a pause, on a clock, store and popup the tests control. The fixture
 * builds the service over an eight-slot design, and its helpers move time, find slots and raise
 * store completions. Grants and save requests arrive as events and are collected for the checks.
 * Claiming a free slot pays at once, while a paid one records a store request and pays when Pay
 * raises the completion. Start must run before the helpers that use the service; calling it again
 * acts as a reload.
 */
#include "game/monetisation/chained/chained_rewards_service.h"
#include "engine/core/clock.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/seams/store_purchases.h"
#include "game/monetisation/chained/chained_reward_slot.h"
#include "game/monetisation/chained/chained_rewards_configs_holder.h"
#include "game/startup/driver/game_clock.h"

#include "support/fake_features.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <set>

namespace veloria::testing {
namespace {

// Times here are in milliseconds, and this start value is far beyond 32 bits, hence the 64-bit
// type.
constexpr std::int64_t kStart = 1'800'000'000'000;
constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kHour = 60 * kMinute;

/// Eight slots: 1 free, 2 paid, 3 free, 4 paid with two rewards, 5 free lootbox or coins, 6 to 8 free.
constexpr std::string_view kDesign = R"({
  "_triggerOffer": "offer_trigger",
  "_triggerToDoList": "TODOLIST_8",
  "_paidProductsIds": ["chain_a", "chain_b"],
  "_configs": [
    {"Type": "Soft", "NumFormula": "100", "Rarity": "None", "SlotIndex": 1, "IsFree": true, "RewardsCount": 1},
    {"Type": "Hard", "NumFormula": "20", "Rarity": "None", "SlotIndex": 2, "IsFree": false, "RewardsCount": 1},
    {"Type": "AdTickets", "NumFormula": "2", "Rarity": "None", "SlotIndex": 3, "IsFree": true, "RewardsCount": 1},
    {"Type": "Soft", "NumFormula": "b*5", "Rarity": "None", "SlotIndex": 4, "IsFree": false, "RewardsCount": 2},
    {"Type": "Soft", "NumFormula": "300", "Rarity": "None", "SlotIndex": 4, "IsFree": false, "RewardsCount": 2},
    {"Type": "Lootbox", "NumFormula": "1", "Rarity": "Rare", "SlotIndex": 5, "IsFree": true, "RewardsCount": 1},
    {"Type": "Hard", "NumFormula": "5", "Rarity": "None", "SlotIndex": 5, "IsFree": true, "RewardsCount": 1},
    {"Type": "Soft", "NumFormula": "100", "Rarity": "None", "SlotIndex": 6, "IsFree": true, "RewardsCount": 1},
    {"Type": "Hard", "NumFormula": "10", "Rarity": "None", "SlotIndex": 7, "IsFree": true, "RewardsCount": 1},
    {"Type": "Soft", "NumFormula": "500", "Rarity": "None", "SlotIndex": 8, "IsFree": true, "RewardsCount": 1}
  ]})";

/// A popup that records what the sale asks of it and holds the claim animations until the test ends them.
class RecordingPopup final : public IChainedRewardsPopup {
public:
    void ShowNewSlot(IChainedRewardSlot& slot) override { shown.push_back(slot.Index()); }
    void PlayClaimAnimations(std::function<void()> onComplete) override {
        // Only one callback is held: a second call before Finish replaces the first, so a test
        // that sets shownNow has to call Finish between claims.
        pending = std::move(onComplete);
        if (shownNow) return;
        // A popup that is not shown finishes at once.
        Finish();
    }
    void Finish() {
        // The callback is taken out of pending before it runs, so it runs once even if it calls
        // back into the popup. With nothing pending this does nothing.
        if (auto action = std::exchange(pending, nullptr)) action();
    }
    void TryTriggerOpening(bool force) override { openings.push_back(force); }
    // Hiding completes a held animation, which is how closing the popup can end a run whose last
    // claim is still playing.
    void TryHide() override {
        ++hides;
        Finish();
    }
    std::vector<std::int32_t> shown;
    std::vector<bool> openings;
    std::int32_t hides = 0;
    bool shownNow = false;
    std::function<void()> pending;
};

/// A store that remembers the request and completes it when the test says so.
class FakeStore final : public IStorePurchases {
public:
    // Only the request is kept. The answer comes from the fixture's Pay, so a request stays open
    // until a test pays it.
    void InitializePurchase(const std::string& productId, const std::string& source, std::int32_t,
                            const std::string& payload) override {
        requests.push_back({productId, source, payload});
    }
    [[nodiscard]] bool IsDone() const override { return true; }
    struct Request {
        std::string product, source, payload;
    };
    std::vector<Request> requests;
};

// Start is separate from the constructor so that a test can change hasOffer or prepare a save
// record before the service exists.
class ChainedRewardsTest : public ::testing::Test {
protected:
    // The clock reads now through the lambda on each call, so changing now moves game time without
    // touching the clock.
    ChainedRewardsTest() : clock([this] { return now; }) {
        GameClock::Use(clock);
        std::string error;
        EXPECT_TRUE(configs.Load(kDesign, &error)) << error;
        EventsHolder<OnGetReward>::Subscribe(listener, [this](const OnGetReward& r) { grants.push_back(r); });
        EventsHolder<OnNeedsToSave>::Subscribe(listener, [this](const OnNeedsToSave&) { ++saves; });
    }
    // The service goes first, while the store, popup and configs it was given still exist. The
    // game clock is shared by the whole process, so it is set back to the device clock before the
    // one that reads now is destroyed.
    ~ChainedRewardsTest() override {
        service.reset();
        GameClock::Use(GameClock::DeviceClock());
    }

    // Makes a new service and feeds it the record, or null for a new player. On a second call the
    // old service is destroyed before Construct runs on its replacement, while random carries on
    // from where it was.
    void Start(const SerializedChainedRewards* record = nullptr) {
        service = std::make_unique<ChainedRewardsService>(random);
        service->Construct(
            {[this](std::string_view id) -> const engine::ReadOnlyProperty<OfferState>* {
                 return id == "offer_trigger" && hasOffer ? &offer : nullptr;
             },
             [this](std::string_view id) { return completedLists.contains(std::string(id)); }, configs,
             income, features, store,
             [](const std::string& id) { return id == "talvenko.veloria.chain_a" ? "1.99 USD" : "? USD"; },
             [this]() -> IChainedRewardsPopup& { return popup; }});
        service->Deserialize(record);
    }
    // The whole span is one jump followed by one Tick, so the service sees the final time and none
    // of the moments between.
    void Pass(std::int64_t milliseconds) {
        now += milliseconds;
        service->Tick();
    }
    /// Triggers the sale and waits out the first pause.
    void StartRun() {
        offer.Set(OfferState::Completed);
        // Landing exactly on the end of the ten-minute pause is enough: the run starts when now
        // equals the end time.
        Pass(10 * kMinute);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(service->State().Value(), ChainedRewardsState::Active);
    }
    // Finds a slot by its design index, not its position in the list. A missing index is recorded
    // as a failure and the first slot is returned, so the chain must not be empty.
    IChainedRewardSlot& Slot(std::int32_t index) {
        for (IChainedRewardSlot* slot : service->Slots())
            if (slot->Index() == index) return *slot;
        ADD_FAILURE() << "no slot " << index;
        return *service->Slots()[0];
    }
    // Raises the completion without looking at store.requests, so a test can pay late or for a
    // slot nobody asked for. The payload names the slot: index 2 gives "chain:2", the same text
    // the service sends with its request.
    void Pay(std::int32_t index, const std::string& product) {
        StoreProduct bought;
        bought.Definition.id = product;
        bought.Receipt = "receipt";
        bought.Payload = fmt::format("chain:{}", index);
        StorePurchaseEvents::Success().Raise(bought);
    }
    // Slot states as numbers in chain order, where 1 is the current slot and 0 one still locked.
    std::vector<std::int32_t> States() {
        std::vector<std::int32_t> states;
        for (IChainedRewardSlot* slot : service->Slots())
            states.push_back(static_cast<int>(slot->State().Value()));
        return states;
    }

    std::int64_t now = kStart;
    engine::Clock clock;
    // The fixed seed makes the reward draws repeat from one run of the test to the next.
    engine::Random random{7};
    ChainedRewardsConfigsHolder configs;
    engine::Property<float> income{60.0f};
    FakeFeatures features;
    FakeStore store;
    RecordingPopup popup;
    engine::Property<OfferState> offer{OfferState::Waiting};
    bool hasOffer = true;
    std::set<std::string> completedLists;
    std::unique_ptr<ChainedRewardsService> service;
    engine::Lifetime listener;
    std::vector<OnGetReward> grants;
    std::int32_t saves = 0;
};

TEST_F(ChainedRewardsTest, TheTriggerStartsAPauseThenARunOfSixSlotsWithTheFirstCurrent) {
    Start();
    EXPECT_EQ(service->State().Value(), ChainedRewardsState::Waiting);
    EXPECT_EQ(service->LeftStateTime().Value(), 0);
    offer.Set(OfferState::Cooldown);
    EXPECT_EQ(service->State().Value(), ChainedRewardsState::Delayed);
    Pass(5 * kMinute);
    // LeftStateTime counts seconds: 5 of the 10 minutes remain, so 5 * 60 = 300.
    EXPECT_EQ(service->LeftStateTime().Value(), 300);
    Pass(5 * kMinute);
    EXPECT_EQ(service->State().Value(), ChainedRewardsState::Active);
    // The chain opens with six of the eight design slots, and only the first can be taken.
    EXPECT_EQ(States(), (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(popup.openings, std::vector<bool>{true});
    EXPECT_EQ(service->GetOfferActivationTime(), now);
    // Product suffixes go to the paid slots in order: slot 2 is the first paid one and gets
    // chain_a, slot 4 is the second and gets chain_b.
    EXPECT_EQ(Slot(2).ProductId(), "talvenko.veloria.chain_a");
    EXPECT_EQ(Slot(4).ProductId(), "talvenko.veloria.chain_b");
    EXPECT_EQ(Slot(4).Rewards().size(), 2u);
}

TEST_F(ChainedRewardsTest, TheToDoListAloneStartsTheSaleWhenTheTriggerOfferIsMissing) {
    hasOffer = false;
    Start();
    EXPECT_EQ(service->State().Value(), ChainedRewardsState::Waiting);
    // The list has to be marked complete before the event is raised, because the service learns
    // the answer by calling back into completedLists.
    completedLists.insert("TODOLIST_8");
    EventsHolder<OnToDoListCompleted>::Invoke({});
    EXPECT_EQ(service->State().Value(), ChainedRewardsState::Delayed);
}

TEST_F(ChainedRewardsTest, SlotsAreTakenInOrderAndTheChainKeepsSixAhead) {
    Start();
    StartRun();
    service->TryClaim(Slot(3));  // locked: nothing
    EXPECT_TRUE(grants.empty());
    service->TryClaim(Slot(1));
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Rewards[0].GetRewardType(), RewardType::Soft);
    EXPECT_EQ(grants[0].Rewards[0].NumData(), 100);
    EXPECT_EQ(grants[0].Sender.Name(), "ChainedRewardSlot");
    EXPECT_EQ(Slot(2).State().Value(), ChainedRewardSlotState::Current);
    // The chain began with slots 1 to 6. Taking slot 1 brings in slot 7, so 2 to 7 are ahead
    // again.
    EXPECT_EQ(popup.shown, std::vector<std::int32_t>{7});
    // The relative index counts from the current slot. Slot 1 is still found in the list after its
    // claim, one place behind, hence -1.
    EXPECT_EQ(service->GetActualRelativeSlotIndex(Slot(2)), 0);
    EXPECT_EQ(service->GetActualRelativeSlotIndex(Slot(1)), -1);
    EXPECT_GE(saves, 1);
}

TEST_F(ChainedRewardsTest, APaidSlotAsksTheStoreWhateverItsPriceReadsAndGrantsOnlyOnCompletion) {
    Start();
    StartRun();
    service->TryClaim(Slot(1));
    // Drops the grant of slot 1, so the emptiness check below speaks for slot 2 alone.
    grants.clear();
    service->TryClaim(Slot(2));
    ASSERT_EQ(store.requests.size(), 1u);
    EXPECT_EQ(store.requests[0].product, "talvenko.veloria.chain_a");
    EXPECT_EQ(store.requests[0].source, "vip_offer");
    EXPECT_EQ(store.requests[0].payload, "chain:2");
    EXPECT_TRUE(grants.empty());
    // Another product's completion, or another slot's, is not this slot's.
    Pay(9, "talvenko.veloria.chain_b");
    EXPECT_EQ(Slot(2).State().Value(), ChainedRewardSlotState::Current);
    grants.clear();
    Pay(2, "talvenko.veloria.chain_a");
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Rewards[0].GetRewardType(), RewardType::Hard);
    EXPECT_EQ(Slot(3).State().Value(), ChainedRewardSlotState::Current);
    // "? USD": the store still decides.
    service->TryClaim(Slot(3));
    // Slot 4 sells chain_b, whose price text is "? USD", yet a second request goes out. The slot
    // stays current because nobody has paid for it.
    service->TryClaim(Slot(4));
    ASSERT_EQ(store.requests.size(), 2u);
    EXPECT_EQ(Slot(4).State().Value(), ChainedRewardSlotState::Current);
}

TEST_F(ChainedRewardsTest, APaymentForASlotThatMovedOnStillPaysItsRewardsOnce) {
    Start();
    StartRun();
    service->TryClaim(Slot(1));
    service->TryClaim(Slot(2));
    // The run ends before the store answers: the chain is gone, the rewards are drawn afresh.
    Pass(48 * kHour);
    // A run lasts 48 hours, and the end of it empties the chain even though a purchase is still
    // open.
    EXPECT_EQ(service->State().Value(), ChainedRewardsState::Delayed);
    EXPECT_TRUE(service->Slots().Empty());
    grants.clear();
    Pay(2, "talvenko.veloria.chain_a");
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Rewards[0].GetRewardType(), RewardType::Hard);
    // Slot 2 has a single design entry, so drawing its rewards again can only give the same 20
    // Hard.
    EXPECT_EQ(grants[0].Rewards[0].NumData(), 20);
    EXPECT_EQ(service->State().Value(), ChainedRewardsState::Delayed);
}

TEST_F(ChainedRewardsTest, TakingTheLastSlotEndsTheRunOnceTheAnimationsEndOrThePopupHides) {
    Start();
    StartRun();
    // From here each claim's callback is held until Finish or TryHide, as with a popup on screen.
    popup.shownNow = true;
    for (std::int32_t index = 1; index <= 8; ++index) {
        IChainedRewardSlot& slot = Slot(index);
        if (slot.IsFree()) {
            service->TryClaim(slot);
        } else {
            service->TryClaim(slot);
            Pay(index, slot.ProductId());
        }
        // Releases the callback of each claim but the last, which stays pending so the checks
        // below can see the run still active with all eight slots taken.
        if (index < 8) popup.Finish();
    }
    // The last claim waits for its animation; closing the popup finishes it.
    EXPECT_EQ(service->State().Value(), ChainedRewardsState::Active);
    const std::int32_t savesBefore = saves;
    popup.TryHide();
    EXPECT_EQ(service->State().Value(), ChainedRewardsState::Delayed);
    // The pause after a run is 72 hours, unlike the ten minutes after the first trigger, and it is
    // counted from the moment the popup closes.
    EXPECT_EQ(service->StateEndTime(), now + 72 * kHour);
    EXPECT_GT(saves, savesBefore);
    // No trigger is needed for the next run: once the pause is over a single Tick lays out a new
    // chain of six.
    Pass(72 * kHour);
    EXPECT_EQ(service->State().Value(), ChainedRewardsState::Active);
    EXPECT_EQ(service->Slots().Count(), 6u);
}

TEST_F(ChainedRewardsTest, TheSaveKeepsTheRunAndEachSlotsRewardsOnePerEntry) {
    Start();
    StartRun();
    service->TryClaim(Slot(1));
    SerializedChainedRewards saved = service->Serialize();
    ASSERT_EQ(saved.Slots.size(), 6u);
    // The claimed slot 1 is not saved, so the six entries are slots 2 to 7 and the current one
    // comes first.
    EXPECT_EQ(saved.Slots[0].Index, 2);
    EXPECT_EQ(saved.Slots[0].State, 1);
    EXPECT_EQ(saved.State, 3);
    // Slot 4 holds two rewards of one type: each saved entry restores one of them.
    for (auto& slot : saved.Slots)
        if (slot.Index == 4) slot.Rewards = {static_cast<std::int32_t>(RewardType::Soft)};
    // Time moves without a Tick, as if the game were closed, so the old service never sees these
    // three hours.
    now += 3 * kHour;
    Start(&saved);
    EXPECT_EQ(service->State().Value(), ChainedRewardsState::Active);
    EXPECT_EQ(Slot(2).State().Value(), ChainedRewardSlotState::Current);
    EXPECT_EQ(Slot(4).Rewards().size(), 1u);
    service->Tick();
    // The saved end time is absolute, so time spent closed counts: 48 - 3 = 45 hours are left,
    // given in seconds.
    EXPECT_EQ(service->LeftStateTime().Value(), 45 * 3600);
}

TEST_F(ChainedRewardsTest, ALoadedRunThatEndedOrHasNoSlotsPausesFromNow) {
    struct Case {
        const char* name;
        std::int64_t endFromNow;
        bool withSlots;
    };
    // Each case breaks one condition for resuming: the first has a slot but ended an hour ago, the
    // second has ten hours left but no slots.
    for (const Case& c :
         {Case{"ended while closed", -kHour, true}, Case{"no slots left", 10 * kHour, false}}) {
        SCOPED_TRACE(c.name);
        SerializedChainedRewards saved;
        saved.State = 3;
        saved.StateEndTime = now + c.endFromNow;
        if (c.withSlots) saved.Slots.push_back({1, 1, {static_cast<std::int32_t>(RewardType::Soft)}});
        Start(&saved);
        EXPECT_EQ(service->State().Value(), ChainedRewardsState::Delayed);
        // The pause is counted from loading, not from the saved end. In the first case the latter
        // would give only 71 hours from now.
        EXPECT_EQ(service->StateEndTime(), now + 72 * kHour);
        EXPECT_TRUE(service->Slots().Empty());
    }
}

TEST_F(ChainedRewardsTest, ShortOrBrokenDesignDataIsReportedAndSkipped) {
    // A paid slot without a product suffix ends the chain before it.
    ChainedRewardsConfigsHolder shortDesign;
    std::string error;
    ASSERT_TRUE(shortDesign.Load(R"({"_triggerOffer": "", "_paidProductsIds": [], "_configs": [
        {"Type": "Soft", "NumFormula": "1", "Rarity": "None", "SlotIndex": 1, "IsFree": true, "RewardsCount": 1},
        {"Type": "Hard", "NumFormula": "1", "Rarity": "None", "SlotIndex": 2, "IsFree": false, "RewardsCount": 1}]})",
                                 &error))
        << error;
    // Slot 2 is paid but the suffix list is empty: the design still loads, and the product id
    // comes back as an empty string.
    EXPECT_EQ(shortDesign.GetProductId(2), "");
    // Slot indices start at 1, so an entry with index 0 makes the load fail, and so does an empty
    // config list.
    EXPECT_FALSE(
        shortDesign.Load(R"({"_configs": [{"Type": "Soft", "SlotIndex": 0, "RewardsCount": 1}]})", &error));
    EXPECT_FALSE(shortDesign.Load(R"({"_configs": []})", &error));
    // A saved slot the design no longer has is left out.
    Start();
    SerializedChainedRewards saved;
    saved.State = 3;
    saved.StateEndTime = now + kHour;
    saved.Slots = {{40, 1, {2}}, {1, 1, {2}}};
    Start(&saved);
    // Slot 40 is dropped and slot 1 kept. Loading does not fill the chain up to six, so the count
    // is one.
    ASSERT_EQ(service->Slots().Count(), 1u);
    EXPECT_EQ(Slot(1).State().Value(), ChainedRewardSlotState::Current);
}

TEST_F(ChainedRewardsTest, WithoutTheInfluencersNoSlotDrawsALootbox) {
    features.Flag(FeatureType::Influencers).Set(false);
    // Slot 5 has two entries but pays one reward, so the choice is random. A single draw could
    // land on Hard by chance, hence the twenty repeats.
    for (int run = 0; run < 20; ++run) {
        ChainedRewardSlot slot(
            5, configs, [](const std::string&) { return ""; }, random,
            [](const IChainedRewardSlot&) { return 0; });
        slot.GenerateRewards(std::nullopt, nullptr, false);
        ASSERT_EQ(slot.Rewards().size(), 1u);
        EXPECT_EQ(slot.Rewards()[0]->Type, RewardType::Hard);
    }
}

}  // namespace
}  // namespace veloria::testing
