/*
 * Drives the built HUD through the fixture's wallet, feature flags, shop and day/night source,
 * then reads named nodes to see what the player would see. Changes go in at the source, by Grant
 * or by Set on a property, and most checks follow with no frame played, so the panel has to react
 * inside the notification itself. Play is called where an animation matters: the counter's pulse
 * and the clock's warning. The clock tests build on the same HUD and add handles to the clock and
 * its ring.
 */
#include "game/hud/top_panel/top_panel.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/hud/clock/day_night_clock.h"
#include "game/hud_panels/hud_fixture.h"

#include <chrono>

namespace veloria::testing {
namespace {

using namespace std::chrono_literals;

class TopPanelTest : public HudTest {
protected:
    // Built as a member initialiser, so the HUD exists before the members of a derived fixture
    // look up nodes in it.
    engine::Node& hud = Build("hud/hud");
    const std::string& Text(std::string_view name) { return Find<engine::Label>(hud, name).PlainText(); }
};

TEST_F(TopPanelTest, StartsFromTheStoredWalletAndLevel) {
    EXPECT_EQ(Text("Level"), "1");
    EXPECT_EQ(Text("ExperienceText"), "0/5");
    EXPECT_EQ(Text("CoinsText"), "0");
    EXPECT_EQ(Text("GemsText"), "0");
}

TEST_F(TopPanelTest, CountersFollowTheWalletInTheSameFrame) {
    struct Case {
        RewardType type;
        std::int64_t amount;
        const char* counter;
        const char* shown;
    };
    // Amounts add up: 999 coins, then 501 more make 1500.
    const Case cases[] = {
        {RewardType::Soft, 999, "CoinsText", "999"},
        {RewardType::Soft, 501, "CoinsText", "1.5K"},
        {RewardType::Hard, 15, "GemsText", "15"},
        {RewardType::Experience, 7, "ExperienceText", "7/20"},
    };
    for (const auto& c : cases) {
        Grant(c.type, c.amount);
        EXPECT_EQ(Text(c.counter), c.shown)
            << c.counter;  // no frame has passed: the flights hold nothing back
    }
    EXPECT_EQ(Text("Level"), "2");
    bills.tickets.Set(4);
    EXPECT_EQ(Text("TicketsText"), "4");
}

TEST_F(TopPanelTest, MaxMarkShowsFromTheCoinMaximum) {
    engine::Node* mark = hud.FindDeep("MaxMark");
    ASSERT_NE(mark, nullptr);
    // The bound is inclusive: one coin below it the mark is off, at the exact value it is on.
    PlayerData::SetSoft(TopPanel::MAX_VALUE - 1);
    EXPECT_FALSE(mark->ActiveSelf());
    PlayerData::SetSoft(TopPanel::MAX_VALUE);
    EXPECT_TRUE(mark->ActiveSelf());
}

TEST_F(TopPanelTest, QuickChangesRestartThePulseAndEndAtRest) {
    engine::Node* coins = hud.FindDeep("CoinsText");
    Grant(RewardType::Soft, 10);
    Play(0.1f);
    EXPECT_GT(coins->LocalScale().x, 1.0f);
    // The second grant lands 0.1 s into the first pulse, while the label is enlarged. A restart
    // that took this scale as its resting size would end above 1.
    Grant(RewardType::Soft, 10);
    Play(0.6f);
    EXPECT_FLOAT_EQ(coins->LocalScale().x, 1.0f);
}

TEST_F(TopPanelTest, FollowsTheHudFeature) {
    features.Flag(FeatureType::HUD).Set(false);
    EXPECT_FALSE(hud.ActiveSelf());
    features.Flag(FeatureType::HUD).Set(true);
    EXPECT_TRUE(hud.ActiveSelf());
}

TEST_F(TopPanelTest, ControlsThatLeadToNoWindowStayHidden) {
    EXPECT_FALSE(hud.FindDeep("Settings")->ActiveSelf());
    // Night comes first, so that daytime cannot be the reason why SkipNight is hidden.
    dayNight.isDay.Set(false);
    EXPECT_FALSE(hud.FindDeep("SkipNight")->ActiveSelf());
}

TEST_F(TopPanelTest, TheCountersOpenTheShopAtWhatTheySell) {
    Tap(*hud.FindDeep("softButton"));
    Tap(*hud.FindDeep("hardButton"));
    // Asserted, not expected, because the next lines index both requests.
    ASSERT_EQ(shop.requests.size(), 2u);
    EXPECT_EQ(shop.requests[0].block, ShopBlock::Coins);
    EXPECT_EQ(shop.requests[1].block, ShopBlock::Resources);
    for (const auto& request : shop.requests) {
        EXPECT_EQ(request.source, "top_panel");
        EXPECT_EQ(request.returnTo, nullptr);  // no offline income was showing
    }
}

class ClockTest : public TopPanelTest {
protected:
    DayNightClock& clock = Find<DayNightClock>(hud, "Clock");
    engine::Image& ring = Find<engine::Image>(hud, "Day");
};

TEST_F(ClockTest, ShowsTheShareOfThePhaseLeft) {
    // 150 s fills half the ring, so a day here is 300 s long, and the hand stands at half a turn.
    dayNight.counter.Set(150s);
    EXPECT_EQ(Text("Time"), "02:30");
    EXPECT_FLOAT_EQ(ring.FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(hud.FindDeep("Hand")->LocalRotation(), 180.0f);
}

TEST_F(ClockTest, WarnsInTheLastSecondsOfTheDayAndAllNight) {
    dayNight.counter.Set(46s);
    EXPECT_FALSE(clock.IsPulsing());
    // The fraction is dropped, not rounded: 45.6 s reads 00:45 and already warns, while 46 s did
    // not.
    dayNight.counter.Set(45s + 600ms);  // the clock reads 00:45
    EXPECT_EQ(Text("Time"), "00:45");
    EXPECT_TRUE(clock.IsPulsing());
    // Two seconds on, the pulse still runs, so it repeats until something stops it.
    Play(2);
    EXPECT_TRUE(clock.IsPulsing());
    dayNight.isDay.Set(false);  // a new phase stops the pulse and hides both rings
    EXPECT_FALSE(clock.IsPulsing());
    EXPECT_FLOAT_EQ(hud.FindDeep("RingFirst")->LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(clock.StepValue(), 1.0 / 120);
    // 110 s is far above the daytime limit of 45 s, yet the clock warns: at night the time left
    // does not hold the pulse back.
    dayNight.counter.Set(110s);
    EXPECT_TRUE(clock.IsPulsing());
}

TEST_F(ClockTest, IsHiddenAndStillWithoutTheFeature) {
    dayNight.counter.Set(150s);
    features.Flag(FeatureType::DayNight).Set(false);
    EXPECT_FALSE(clock.GetNode().ActiveSelf());
    // 30 s would start the warning if the clock were listening. The text stays at the 150 s set
    // before the feature went off.
    dayNight.counter.Set(30s);
    EXPECT_EQ(Text("Time"), "02:30");
    EXPECT_FALSE(clock.IsPulsing());
}

}  // namespace
}  // namespace veloria::testing
