// The buffs container: collecting, the countdown on game time and the wall clock, the multipliers, random
// events and the save.
#include "game/boosts/buffs/baff_kinds.h"
#include "game/buffs/buffs_fixture.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/hud/popups/daynight/i_night_skip.h"
#include "game/simulation/runtime/i_customers_fabric.h"
#include "game/startup/modifiers/result_events.h"

#include <gtest/gtest.h>

#include <array>

namespace veloria::testing {
namespace {

using namespace std::chrono_literals;

// The cap works only when time is added to a running buff. The first Gems collection gives its
// full 30 minutes; the second would bring it to 60 and is cut to 20, so here collecting again
// shortens the buff.
TEST_F(BuffsTest, AFirstCollectionKeepsItsLengthAndLaterOnesAreCappedAtTheMaximum) {
    container->CollectBaff(BaffType::MultiplyCoins, BaffCollectType::Gems);
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::MultiplyCoins), Minutes(30))
        << "cap 20, not applied";
    // Kept to show that the second collection extends this same object; holders of the buff would
    // otherwise be left with a dead one.
    const auto first = container->GetExistingBaffByType(BaffType::MultiplyCoins);
    container->CollectBaff(BaffType::MultiplyCoins, BaffCollectType::Gems);
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::MultiplyCoins), Minutes(20));
    EXPECT_EQ(container->GetExistingBaffByType(BaffType::MultiplyCoins), first) << "the same buff, more time";
    EXPECT_EQ(container->Baffs().Count(), 1u);
}

TEST_F(BuffsTest, AWayWithoutADurationAnnouncesTheCollectionAndEndsTheRunningBuff) {
    int announced = 0;
    // Declared after the counter, so it is destroyed first and the handler cannot outlive the
    // variable it refers to. The events are shared through a static holder, not owned by this
    // test.
    engine::Lifetime listener;
    EventsHolder<OnCollectBaff>::Subscribe(listener, [&](const OnCollectBaff&) { ++announced; });
    container->CollectBaff(BaffType::MultiplyCoins, BaffCollectType::Ads);
    // Coins have no duration configured for RandomEvent. That counts as a length of zero, which
    // ends the ten minutes from the advert, yet the collection is still announced.
    container->CollectBaff(BaffType::MultiplyCoins, BaffCollectType::RandomEvent);
    EXPECT_EQ(announced, 2);
    EXPECT_FALSE(container->HasExistingBaff(BaffType::MultiplyCoins));
    container->CollectBaff(BaffType::StartNewDay, BaffCollectType::Ads);
    EXPECT_EQ(announced, 2) << "a kind that is not configured does nothing";
}

TEST_F(BuffsTest, AnInstantBuffActsOnceAndIsNeitherKeptNorAnnounced) {
    BaffData coins;
    coins.BaffType = BaffType::InstantCoins;
    coins.IsInstant = true;
    // Both ways are configured, so when Gems gives nothing below, the reason is the kind's own
    // rule and not a missing entry.
    coins.AvailableCollectTypes = std::vector{Way(BaffCollectType::Ads, 0), Way(BaffCollectType::Gems, 0)};
    handler.SetBaffs({coins});
    int grants = 0, announced = 0;
    engine::Lifetime listener;
    EventsHolder<OnGetReward>::Subscribe(listener, [&](const OnGetReward& reward) {
        // The front element is read directly, so the reward event has to carry at least one
        // reward.
        EXPECT_EQ(reward.Rewards.front().GetRewardType(), RewardType::Soft);
        ++grants;
    });
    EventsHolder<OnCollectBaff>::Subscribe(listener, [&](const OnCollectBaff&) { ++announced; });
    container->CollectBaff(BaffType::InstantCoins, BaffCollectType::Gems);
    EXPECT_EQ(grants, 0) << "the coin gift comes only with an advert";
    container->CollectBaff(BaffType::InstantCoins, BaffCollectType::Ads);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(container->Baffs().Count(), 0u);
}

// Counts only Get(). The other calls do nothing, so visitors brought in by another route would
// leave the count short and fail the test.
class CountingSpawner final : public ICustomersFabric {
public:
    void Initialize() override {}
    void SpawnInitialCustomers() override {}
    void Get() override { ++spawned; }
    void GetNearReception() override {}
    void RemoveAllCustomers() override {}
    void SettleServedCustomers() override {}
    int spawned = 0;
};

TEST_F(BuffsTest, VisitorsWalkInOneASecondFiveForARandomEventElseThree) {
    BaffData visitors;
    visitors.BaffType = BaffType::InstantVisitors;
    visitors.IsInstant = true;
    handler.SetBaffs({visitors});
    CountingSpawner spawner;
    // The container is given a pointer, so the spawner has to stay alive while Play runs the
    // visits that are still due.
    container->SetBaffServices({.customers = &spawner});
    container->CollectBaff(BaffType::InstantVisitors, BaffCollectType::RandomEvent);
    // The visits are spread over game time: none at 0.9 s, the first by 1.1 s. By 6.1 s six
    // seconds have passed but the count stops at five.
    Play(0.9f);
    EXPECT_EQ(spawner.spawned, 0);
    Play(0.2f);
    EXPECT_EQ(spawner.spawned, 1);
    Play(5);
    EXPECT_EQ(spawner.spawned, 5);
    container->CollectBaff(BaffType::InstantVisitors, BaffCollectType::Ads);
    Play(5);
    // Three more on top of the five; the five seconds played leave two to spare, in which nobody
    // may enter.
    EXPECT_EQ(spawner.spawned, 8);
}

// Stands in for the day and night cycle and starts at night. It counts each attempt to start the
// day, including those made when it is already day.
class Night final : public INightSkip {
public:
    const engine::ReadOnlyProperty<bool>& IsDay() const override { return isDay; }
    const engine::ReadOnlyProperty<TimeSpan>& CurrentCounter() const override { return counter; }
    int LeftStateTimeInSeconds() const override { return 0; }
    std::int64_t GetSpeedupHardCost() const override { return 0; }
    bool TryForceStartDay() override {
        ++starts;
        // Read before the property is set, since afterwards the answer would always be day.
        const bool wasNight = !isDay.Value();
        isDay.Set(true);
        return wasNight;
    }
    bool TryPurchaseDay() override { return false; }
    engine::Property<bool> isDay{false};
    engine::Property<TimeSpan> counter{};
    int starts = 0;
};

TEST_F(BuffsTest, ANewDayBuffEndsTheNightWhateverWayItCame) {
    // No collect types are filled in, and the buff works for both ways below: an instant kind of
    // this sort does not look for a duration.
    BaffData day;
    day.BaffType = BaffType::StartNewDay;
    day.IsInstant = true;
    handler.SetBaffs({day});
    Night night;
    container->SetBaffServices({.dayNight = &night});
    container->CollectBaff(BaffType::StartNewDay, BaffCollectType::RandomEvent);
    EXPECT_TRUE(night.isDay.Value());
    container->CollectBaff(BaffType::StartNewDay, BaffCollectType::Ads);
    EXPECT_EQ(night.starts, 2) << "by day it asks, and nothing happens";
    EXPECT_EQ(container->Baffs().Count(), 0u);
}

TEST_F(BuffsTest, MultipliersCombineTheActiveKindsAndTheMoveSpeedBuffMakesServicesInstant) {
    const auto multiplier = [&](std::initializer_list<BaffType> kinds) {
        // The span only points into the braced list, which lives until the end of the calling
        // expression; that is long enough for the call.
        return container->GetBaffMultiplier(std::span(kinds.begin(), kinds.size()));
    };
    // 1 is the neutral factor, given for an empty list as well as for kinds that are not running.
    EXPECT_FLOAT_EQ(multiplier({}), 1);
    EXPECT_FLOAT_EQ(multiplier({BaffType::MultiplyCoins}), 1);
    EXPECT_FLOAT_EQ(multiplier({BaffType::IncreaseEmployersWorkSpeed}), 1);
    container->CollectBaff(BaffType::MultiplyCoins, BaffCollectType::Ads);
    container->CollectBaff(BaffType::MultiplyExp, BaffCollectType::Ads);
    container->CollectBaff(BaffType::IncreaseClientsAmount, BaffCollectType::Ads);
    // The factors multiply: 2 for coins times 2 for experience. Repeats are not filtered out, so
    // naming coins twice gives 2 * 2 as well.
    EXPECT_FLOAT_EQ(multiplier({BaffType::MultiplyCoins, BaffType::MultiplyExp}), 4);
    EXPECT_FLOAT_EQ(multiplier({BaffType::MultiplyCoins, BaffType::MultiplyCoins}), 4) << "named twice";
    EXPECT_FLOAT_EQ(multiplier({BaffType::IncreaseClientsAmount}), 0.75f) << "the remote value is unset";
    EXPECT_FLOAT_EQ(container->GetMultiplier("MultiplyCoins"), 2) << "the wallet asks by name";
    EXPECT_FALSE(container->IsUnderSpecialBaff(BaffType::MultiplyCoins));
    EXPECT_TRUE(container->IsActive("MultiplyExp"));

    container->CollectBaff(BaffType::IncreaseAllMoveSpeed, BaffCollectType::Ads);
    EXPECT_FLOAT_EQ(multiplier({BaffType::IncreaseAllMoveSpeed}), 2);
    // Work speed was never collected. Naming it while the move speed buff runs is enough to
    // replace the usual product with a factor close to zero, but not zero itself.
    EXPECT_FLOAT_EQ(multiplier({BaffType::IncreaseAllMoveSpeed, BaffType::IncreaseEmployersWorkSpeed}),
                    0.0001f);
}

TEST_F(BuffsTest, TheLastSecondIsSeenByItsTickAndTheBuffEndsAfterIt) {
    // Sets the time left directly instead of going through a collection, so the test can start two
    // seconds from the end.
    container->UpdateBaffData(handler.GetBaffByType(BaffType::MultiplyCoins), Seconds(2));
    std::vector<TimeSpan> seen;
    // OnTick comes before the second is taken off, so listeners see 2 and then 1. The second tick
    // then brings the time to zero and removes the buff, without a tick that shows 0.
    container->OnTick.Subscribe(
        listener, [&] { seen.push_back(container->GetTimeLeftForBaffType(BaffType::MultiplyCoins)); });
    // Slightly over a second, so that each call crosses exactly one tick even if the frame times
    // do not add up to a round second.
    Play(1.05f);
    Play(1.05f);
    EXPECT_EQ(seen, (std::vector{Seconds(2), Seconds(1)}));
    EXPECT_FALSE(container->HasExistingBaff(BaffType::MultiplyCoins));
}

TEST_F(BuffsTest, ThePauseHoldsTheCountdownAndTheBackgroundRunsItOnTheWallClock) {
    container->CollectBaff(BaffType::MultiplyCoins, BaffCollectType::Ads);
    container->CollectBaff(BaffType::IncreaseAllMoveSpeed, BaffCollectType::Ads);
    container->OnPause();
    // Three seconds of game time that must not count, as the pause has stopped the countdown.
    Play(3);
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::MultiplyCoins), Minutes(10));
    container->OnResume();

    // The argument tells whether the app has focus: false on leaving, true on return. The time
    // between the two calls is measured on the wall clock, here 10 - 7 = 3 minutes left for coins.
    container->OnUnfocusApp(false);
    Advance(7min);
    container->OnUnfocusApp(true);
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::MultiplyCoins), Minutes(3));
    // Time away takes a buff down to zero at the lowest, never below. The buff itself stays in the
    // container until the next tick removes it.
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::IncreaseAllMoveSpeed), TimeSpan::zero());
    Play(1.05f);
    EXPECT_FALSE(container->HasExistingBaff(BaffType::IncreaseAllMoveSpeed)) << "ends at the next second";

    container->OnUnfocusApp(false);
    Advance(-2h);  // the device clock set back while away
    container->OnUnfocusApp(true);
    // The time away comes out as minus two hours, and subtracting that would lengthen the buff.
    // The check is an upper bound because the Play above already used up a second of the three
    // minutes.
    EXPECT_LE(container->GetTimeLeftForBaffType(BaffType::MultiplyCoins), Minutes(3)) << "no time given back";
}

TEST_F(BuffsTest, RandomEventsGrantTheirBuffsAndASpecialPackGrantsTwo) {
    // Experience has different lengths for the two ways, 30 and 5 minutes, so the time left shows
    // which way the event used.
    handler.SetBaffs({Timed(BaffType::MultiplyExp, 60,
                            {Way(BaffCollectType::Special, 30), Way(BaffCollectType::RandomEvent, 5)}),
                      Timed(BaffType::IncreaseAllMoveSpeed, 30, {Way(BaffCollectType::Special, 15)})});
    ResultEvents results;
    results.Events = {{.IsRandomEventResult = true, .EventResultType = EventType::SpecialPack}};
    // The container is never called here: it hears the event by its own subscription. A
    // SpecialPack collects both kinds by the Special way, giving 30 and 15 minutes.
    EventsHolder<OnRandomEventHappened>::Invoke({.Results = &results});
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::MultiplyExp), Minutes(30));
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::IncreaseAllMoveSpeed), Minutes(15));
    // Cleared so that the five minutes of the next event are not added to the 30 still running.
    container->DebaffAll();
    results.Events = {{.IsRandomEventResult = true, .EventResultType = EventType::MultiplyExp}};
    EventsHolder<OnRandomEventHappened>::Invoke({.Results = &results});
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::MultiplyExp), Minutes(5));
    EventsHolder<OnRandomEventHappened>::Invoke({});  // no results: nothing
}

TEST_F(BuffsTest, ASavedBuffComesBackWithItsWallClockTimeAndAnEndedOneDoesNot) {
    container->CollectBaff(BaffType::MultiplyCoins, BaffCollectType::Gems);
    container->CollectBaff(BaffType::IncreaseAllMoveSpeed, BaffCollectType::Ads);
    auto saved = container->Serialize();
    ASSERT_TRUE(saved);
    // These two fields are changed by hand to show that the container takes them over on loading
    // and writes them out again.
    saved->CurrentRerollCount = 2;
    saved->Stamps = {5, 6};
    ASSERT_EQ(saved->Baffs.size(), 2u);
    // The save holds the moment of expiry in milliseconds, not the time left, which is why buffs
    // go on running out while the game is closed.
    EXPECT_EQ(saved->Baffs[0].ExpireDate, now + 30 * 60'000);

    container->DebaffAll();
    Advance(10min);
    container->Deserialize(&*saved);
    // Saved with 30 minutes, loaded 10 minutes later.
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::MultiplyCoins), Minutes(20));
    EXPECT_FALSE(container->HasExistingBaff(BaffType::IncreaseAllMoveSpeed))
        << "it ended while the game was closed";
    const auto again = container->Serialize();
    EXPECT_EQ(again->CurrentRerollCount, 2);
    EXPECT_EQ(again->Stamps, (std::vector<std::int64_t>{5, 6}));

    // A device clock set back since the save, and damaged stamps, give no more than a buff can have.
    container->DebaffAll();
    // The clock is now nearly two days before the save, so the coins' stamp lies over 48 hours
    // ahead and has to be cut down.
    Advance(-48h);
    // Three damaged entries: a stamp long past for a kind that also has a good entry, a stamp at
    // the very end of the range, and a number that matches no kind and is skipped.
    saved->Baffs.push_back({.ExpireDate = 0, .BaffType = 3});
    saved->Baffs.push_back({.ExpireDate = INT64_MAX, .BaffType = 6});
    saved->Baffs.push_back({.ExpireDate = now + 60'000, .BaffType = 99});
    container->Deserialize(&*saved);
    // The limit on loading is 30 minutes, the length of one Gems collection, not the 20 that
    // applies when time is added. A first collection may exceed the cap, and a saved one must not
    // lose by it.
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::MultiplyCoins), Minutes(30));
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::MultiplyExp), Minutes(60));
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::IncreaseAllMoveSpeed), Minutes(30))
        << "its cap; the stamp 0 after it ends nothing";

    // Loading sets the time rather than adding to it, so a second pass over the same save changes
    // nothing.
    container->Deserialize(&*saved);
    EXPECT_EQ(container->GetTimeLeftForBaffType(BaffType::MultiplyCoins), Minutes(30))
        << "read twice, not added";

    // A null save is accepted and puts the reroll count back to 0, in place of the 2 loaded
    // before.
    container->Deserialize(nullptr);
    EXPECT_EQ(container->Serialize()->CurrentRerollCount, 0);
}

TEST_F(BuffsTest, OneBuffsTimerPassesEachNewValueOnceAndZeroWhenItEnds) {
    container->CollectBaff(BaffType::MultiplyCoins, BaffCollectType::Ads);
    const auto coins = container->GetExistingBaffByType(BaffType::MultiplyCoins);
    std::vector<TimeSpan> seen;
    // The callback follows this one buff: collecting or ticking another kind must not add a value
    // to the list.
    auto subscription =
        container->SubscribeToBaffTimer(listener, *coins, [&](TimeSpan left) { seen.push_back(left); });
    EXPECT_TRUE(seen.empty()) << "nothing at subscription";
    container->CollectBaff(BaffType::MultiplyExp, BaffCollectType::Ads);
    Play(1.05f);
    container->CollectBaff(BaffType::MultiplyCoins, BaffCollectType::Ads);
    // Setting the time to zero ends the buff, and the callback gets that zero as its last value.
    container->UpdateBaffData(coins, TimeSpan::zero());  // ends it
    // The tick gives 9:59. Collecting again adds ten minutes for 19:59, just under the cap of 20,
    // and the forced end gives zero. The experience collection in between leaves no entry.
    EXPECT_EQ(seen, (std::vector{Minutes(10) - Seconds(1), Minutes(20) - Seconds(1), TimeSpan::zero()}));
}

}  // namespace
}  // namespace veloria::testing
