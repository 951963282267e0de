/*
 * Plays a piggy bank that fills with seconds of play, goes on sale for 48 hours once half full,
 * and pays out when its product is bought. The fixture replaces the global game clock with a
 * settable time and collects the reward events as grants. Play moves the service on in steps, Buy
 * raises the store's success event, and the tests read fill, countdown and product from Bank().
 * Filling follows the steps, while a countdown restored from a save is measured against the clock,
 * so tests of a restart move the time by hand.
 */
#include "game/monetisation/piggy/piggie_bank.h"
#include "engine/core/clock.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/seams/store_purchases.h"
#include "game/monetisation/piggy/piggie_bank_service.h"
#include "game/startup/driver/game_clock.h"

#include <gtest/gtest.h>

namespace veloria::testing {
namespace {

// Times are in milliseconds, as kHour shows.
constexpr std::int64_t kStart = 1'800'000'000'000;
constexpr std::int64_t kHour = 3'600'000;

class PiggieBankTest : public ::testing::Test {
protected:
    // The clock reads the member "now" at each call, so a test moves time by changing it. "now" is
    // declared before the clock and therefore already has its value.
    PiggieBankTest() : clock([this] { return now; }) {
        GameClock::Use(clock);
        service.Construct([] { return 1000; }, [] { return 100; });
        EventsHolder<OnGetReward>::Subscribe(listener, [this](const OnGetReward& r) { grants.push_back(r); });
    }
    // The game clock is global and would otherwise go on pointing at a clock destroyed with this
    // fixture.
    ~PiggieBankTest() override { GameClock::Use(GameClock::DeviceClock()); }

    // Steps one second at a time, as short frames would; tests of a long frame call Advance
    // themselves.
    void Play(std::int32_t seconds) {
        for (std::int32_t i = 0; i < seconds; ++i) service.Advance(1.0);
    }
    void Buy(const std::string& id) {
        StoreProduct bought;
        bought.Definition.id = id;
        bought.Receipt = "r";
        StorePurchaseEvents::Success().Raise(bought);
    }

    std::int64_t now = kStart;
    engine::Clock clock;
    PiggieBankService service;
    engine::Lifetime listener;
    std::vector<OnGetReward> grants;
};

TEST_F(PiggieBankTest, ItFillsBySecondsOfPlayAndOffersItselfFromHalfFullForFortyEightHours) {
    // Half full is 1200 seconds: at 1199 there is no countdown, and one second more starts it.
    Play(1199);
    EXPECT_EQ(service.Bank().Counter(), 0);
    EXPECT_EQ(service.Bank().CurrentProductID(), "talvenko.veloria.piggy_bank50");
    Play(1);
    EXPECT_EQ(service.Bank().Counter(), 48 * kHour);
    // A long frame fills by its whole seconds, never faster.
    service.Advance(10.5);
    EXPECT_EQ(service.Bank().SecondsAmount(), 1210);
    // The frame of 10.5 seconds added 10 whole seconds to the fill and took the same 10 from the
    // countdown.
    EXPECT_EQ(service.Bank().Counter(), 48 * kHour - 10'000);
    Play(1190);
    EXPECT_EQ(service.Bank().CurrentProductID(), "talvenko.veloria.piggy_bank100");
    Play(100);
    // The fill was 2400 before these 100 seconds and stops at 2401, one above the level that
    // selects the full product.
    EXPECT_EQ(service.Bank().SecondsAmount(), 2401);
    EXPECT_FLOAT_EQ(service.Bank().Progress(), 1.0f);
}

TEST_F(PiggieBankTest, BuyingPaysByFillEmptiesTheBankAndSwitchesToTheLaterProducts) {
    Play(1300);
    // Another product's purchase reaches the service through the same event and must neither pay
    // out nor empty the bank.
    Buy("talvenko.veloria.gems_item1");
    EXPECT_TRUE(grants.empty());
    Buy(service.Bank().CurrentProductID());
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Rewards[0].GetRewardType(), RewardType::Hard);
    // At 1300 of 2400 seconds the bank is past half but not full, so it pays 500 of the 1000 given
    // to Construct.
    EXPECT_EQ(grants[0].Rewards[0].NumData(), 500);
    EXPECT_EQ(service.Bank().SecondsAmount(), 0);
    EXPECT_EQ(service.Bank().Counter(), 0);
    Play(2400);
    EXPECT_EQ(service.Bank().CurrentProductID(), "talvenko.veloria.piggy2_bank100");
    Buy(service.Bank().CurrentProductID());
    EXPECT_EQ(grants.back().Rewards[0].NumData(), 1000);
    // The later products survive a restart.
    SerializableShopData shop;
    service.WriteTo(shop);
    service.ReadFrom(shop);
    // Buying emptied the bank, so the half product is named again, but from the later set. A save
    // without that switch would fall back to the first set.
    EXPECT_EQ(service.Bank().CurrentProductID(), "talvenko.veloria.piggy2_bank50");
}

TEST_F(PiggieBankTest, ACountdownRunningOutInPlayEmptiesTheBank) {
    Play(1200);
    std::int32_t ends = 0;
    service.Bank().OnTimerDone.Subscribe(listener, [&](PiggieBank::BankType) { ++ends; });
    // A single step covers the full 48 hours, and the end must still be announced just once.
    service.Advance(48.0 * 3600.0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(service.Bank().Counter(), 0);
    EXPECT_LT(service.Bank().SecondsAmount(), 1200);
}

TEST_F(PiggieBankTest, TheSavedCountdownResumesOnTheClockAndAnEndedOneRestartsAtTheNextStep) {
    SerializableShopData shop;
    // The first value is the moment the countdown ends, not the time left: saved for ten hours
    // ahead and read three hours later, it leaves seven. The second value is the fill in seconds.
    shop.PiggieBank = {now + 10 * kHour, 1500, false, 0};
    service.ReadFrom(shop);
    now += 3 * kHour;
    service.ReadFrom(shop);
    EXPECT_EQ(service.Bank().Counter(), 7 * kHour);
    // Ended while the game was closed: the fill stays, and the next step starts a new countdown.
    now += 10 * kHour;
    service.ReadFrom(shop);
    EXPECT_EQ(service.Bank().Counter(), 0);
    EXPECT_EQ(service.Bank().SecondsAmount(), 1500);
    Play(1);
    EXPECT_EQ(service.Bank().Counter(), 48 * kHour);
    // A full one starts it at once.
    shop.PiggieBank = {0, 2401, false, 0};
    service.ReadFrom(shop);
    // A tenth of a second adds nothing to the fill, yet the full bank gets its countdown. The
    // half-full bank above was given a whole second.
    service.Advance(0.1);
    EXPECT_EQ(service.Bank().Counter(), 48 * kHour);
}

TEST_F(PiggieBankTest, PayoutsFollowTheBankType) {
    struct Case {
        PiggieBank::BankType type;
        bool full;
        std::int32_t width;
        RewardType reward;
        std::int64_t amount;
    };
    // Only the Exp rows vary the width. At width 100 they pay 65 and 100, while at width 10 they
    // pay 20 and 50, more than the same shares of 10 would come to.
    for (const Case& c : {Case{PiggieBank::BankType::Gems, false, 100, RewardType::Hard, 500},
                          Case{PiggieBank::BankType::Gems, true, 100, RewardType::Hard, 1000},
                          Case{PiggieBank::BankType::Coins, false, 100, RewardType::Soft, 650},
                          Case{PiggieBank::BankType::Exp, false, 100, RewardType::Experience, 65},
                          Case{PiggieBank::BankType::Exp, true, 100, RewardType::Experience, 100},
                          Case{PiggieBank::BankType::Exp, false, 10, RewardType::Experience, 20},
                          Case{PiggieBank::BankType::Exp, true, 10, RewardType::Experience, 50}}) {
        const RewardConfig paid = PiggieBank::Payout(c.type, c.full, 1000, c.width);
        EXPECT_EQ(paid.GetRewardType(), c.reward);
        EXPECT_EQ(paid.NumData(), c.amount)
            << static_cast<int>(c.type) << " full " << c.full << " width " << c.width;
    }
}

}  // namespace
}  // namespace veloria::testing
