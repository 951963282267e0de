// The simulated advertising service: loading, the rewarded card's countdown and the order of its
// notifications.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "platform/scripted_advert_card.h"
#include "platform/simulated_adverts.h"
#include "support/frames.h"

namespace {

using namespace std::chrono_literals;
using namespace platform;
using Fill = SimulatedAdverts::Fill;
using Action = ScriptedAdvertCard::Action;

// Has the form the service accepts. StartNeedsAWellFormedKey shows what is refused: a character
// too few, capitals, and a letter beyond f.
const std::string kKey(48, 'a');

class Adverts : public testing::Test {
protected:
    // Each notification becomes one line of text in a single list, so a test can compare what was
    // said and in which order across the different callbacks.
    Adverts() {
        _adverts.SetCard(&_card);
        _adverts.SetListener({
            .loaded = [this](AdKind k) { _events.push_back(Name(k) + " loaded"); },
            .loadFailed = [this](AdKind k,
                                 const std::string& e) { _events.push_back(Name(k) + " load failed: " + e); },
            .shown = [this](AdKind k, const std::string& p) { _events.push_back(Name(k) + " shown " + p); },
            .showFailed = [this](AdKind k,
                                 const std::string&) { _events.push_back(Name(k) + " show failed"); },
            .expired = [this](AdKind k) { _events.push_back(Name(k) + " expired"); },
            .closed = [this](AdKind k) { _events.push_back(Name(k) + " closed"); },
            .finished =
                [this](double amount, const std::string& currency) {
                    // std::to_string writes six decimals, and the first six characters keep four
                    // of them: 0.02 gives "0.020000" and then "0.0200".
                    _events.push_back("finished " + std::to_string(amount).substr(0, 6) + " " + currency);
                },
            .revenue = [this](const AdRevenue& r) { _events.push_back("revenue " + r.placement); },
        });
    }

    static std::string Name(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }

    // The default settings are enough for rewarded adverts. The test that also shows an
    // interstitial passes true for both flags.
    void Start(AdvertSettings settings = {kKey, true, false}) {
        // Empty until the service answers, which separates no answer from a refusal. The callback
        // writes to this local, so Settle has to deliver the answer before Start returns.
        std::optional<CallResult> started;
        _adverts.Initialize(settings, [&](const CallResult& r) { started = r; });
        Settle();
        ASSERT_TRUE(started && started->Ok()) << (started ? started->error : "no answer");
    }

    // Plays the dispatcher until no work is left. Time limits and expiries do not count as work,
    // so a test of those sleeps first and then settles again.
    void Settle() { ASSERT_TRUE(testing_support::PlayUntilIdle(_dispatcher)); }

    /// The events since the last call.
    std::vector<std::string> Events() { return std::exchange(_events, {}); }

    // Declared first because the service and the card are built with a reference to it, and it
    // must outlive both.
    engine::Dispatcher _dispatcher;
    engine::Clock _clock{[] { return std::int64_t{0}; }};
    // Waits are cut to milliseconds. A countdown second lasts 2 ms, so a countdown of five takes
    // about 10 ms, and a load without an answer fails after 40 ms.
    SimulatedAdverts _adverts{
        _dispatcher, _clock,
        SimulatedAdverts::Options{.loadLatency = 1ms, .loadLimit = 40ms, .countdownSecond = 2ms}};
    ScriptedAdvertCard _card{_dispatcher};
    std::vector<std::string> _events;
};

TEST_F(Adverts, WatchedRewardedAdvertFinishesAndClosesInTheNetworksOrder) {
    for (bool rewardAfterClose : {false, true}) {
        SCOPED_TRACE(rewardAfterClose ? "reward after close" : "reward at the end of the countdown");
        Fill fill;
        fill.revenue = 0.02;
        fill.currency = "EUR";
        fill.rewardAfterClose = rewardAfterClose;
        _adverts.Fills(AdKind::Rewarded).Add(fill);
        // With automatic loading left on, closing the advert would load the next one and add a
        // notification to the exact list compared below.
        _adverts.SetAutoCache(AdKind::Rewarded, false);
        // The service outlives a round of the loop, so it is started in the first round only.
        if (!_adverts.IsInitialized()) Start();
        _adverts.Load(AdKind::Rewarded);
        Settle();
        // Drops the load notification, so that the comparison begins with the show.
        Events();
        ASSERT_TRUE(_adverts.CanShow(AdKind::Rewarded, "gems_collect"));

        // Far later than the countdown of about 10 ms, so the advert counts as watched to the end.
        _card.Actions().Add(Action::Close, 100ms);
        _adverts.Show(AdKind::Rewarded, "gems_collect");
        // Checked before the dispatcher runs: Show itself uses up the loaded advert.
        EXPECT_FALSE(_adverts.IsLoaded(AdKind::Rewarded));
        Settle();
        std::vector<std::string> expected{"rewarded shown gems_collect", "revenue gems_collect"};
        if (rewardAfterClose) {
            expected.insert(expected.end(), {"rewarded closed", "finished 0.0200 EUR"});
        } else {
            expected.insert(expected.end(), {"finished 0.0200 EUR", "rewarded closed"});
        }
        EXPECT_EQ(Events(), expected);
    }
    // The card counted 5 down to 0 and then said the reward was earned.
    std::vector<int> seconds;
    // The card kept what it was shown in both rounds, hence two countdowns of six values each.
    for (const AdCard& card : _card.Shown()) seconds.push_back(card.secondsLeft);
    EXPECT_EQ(seconds, (std::vector<int>{5, 4, 3, 2, 1, 0, 5, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(_card.Shown().back().rewardEarned);
    EXPECT_FALSE(_card.Shown().front().rewardEarned);
}

TEST_F(Adverts, RewardedAdvertClosedEarlyOnlySaysClosed) {
    for (bool rewardAfterClose : {false, true}) {
        Fill fill;
        fill.rewardAfterClose = rewardAfterClose;
        _adverts.Fills(AdKind::Rewarded).Add(fill);
        _adverts.SetAutoCache(AdKind::Rewarded, false);
        if (!_adverts.IsInitialized()) Start();
        _adverts.Load(AdKind::Rewarded);
        Settle();
        Events();
        // Closes during the countdown, which takes about 10 ms here, so the reward is not earned.
        // The outcome must be the same in both orders of reward and closing.
        _card.Actions().Add(Action::Close, 3ms);
        _adverts.Show(AdKind::Rewarded, "ad_quest_reward_increase");
        Settle();
        EXPECT_EQ(Events(),
                  (std::vector<std::string>{"rewarded shown ad_quest_reward_increase",
                                            "revenue ad_quest_reward_increase", "rewarded closed"}));
    }
}

TEST_F(Adverts, LoadFailuresAndExpiryAreReported) {
    _adverts.SetAutoCache(AdKind::Rewarded, false);
    Start();
    struct Case {
        Fill::Result result;
        std::chrono::milliseconds expiresAfter;
        std::vector<std::string> expected;
    };
    // An expiry of one hour cannot occur within the test, so the first two cases show load
    // failures alone. The third loads and expires after 5 ms, well within the sleep below.
    for (const Case& c : {
             Case{Fill::Result::NoFill, 1h, {"rewarded load failed: no fill"}},
             Case{Fill::Result::NoAnswer, 1h, {"rewarded load failed: timed out"}},
             Case{Fill::Result::Fill, 5ms, {"rewarded loaded", "rewarded expired"}},
         }) {
        Fill fill;
        fill.result = c.result;
        fill.expiresAfter = c.expiresAfter;
        _adverts.Fills(AdKind::Rewarded).Add(fill);
        _adverts.Load(AdKind::Rewarded);
        Settle();
        std::this_thread::sleep_for(60ms);  // past the time limit and the expiry, which do not count as work
        Settle();
        EXPECT_EQ(Events(), c.expected);
        EXPECT_FALSE(_adverts.IsLoaded(AdKind::Rewarded));
    }
    auto debug = _adverts.DebugInfo();
    // Totals over the three cases: each loaded once, two failed and one expired. The last error
    // stays in place after the later successful load, and the four recent entries are the four
    // notifications expected above.
    EXPECT_EQ(debug.kinds[0].loads, 3);
    EXPECT_EQ(debug.kinds[0].failures, 2);
    EXPECT_EQ(debug.kinds[0].expiries, 1);
    EXPECT_EQ(debug.kinds[0].lastError, "timed out");
    EXPECT_EQ(debug.recent.size(), 4u);
}

TEST_F(Adverts, ShowFailuresAreReported) {
    _adverts.SetAutoCache(AdKind::Rewarded, false);
    Start();
    _adverts.Show(AdKind::Rewarded, "gems_collect");  // nothing loaded
    Settle();
    Fill broken;
    // This advert loads like a good one and fails only when shown, which is why "rewarded loaded"
    // stands between the two failures.
    broken.result = Fill::Result::ShowFails;
    _adverts.Fills(AdKind::Rewarded).Add(broken);
    _adverts.Load(AdKind::Rewarded);
    Settle();
    _adverts.Show(AdKind::Rewarded, "gems_collect");
    Settle();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"rewarded show failed", "rewarded loaded", "rewarded show failed"}));
    // Neither failure may reach the view: a card opened for an advert that cannot play would have
    // nobody to close it.
    EXPECT_TRUE(_card.Shown().empty());
}

TEST_F(Adverts, AutoCacheLoadsAtStartAndAfterEachShow) {
    // No fills are added, so the service uses its default one, and Start returns with the loads
    // already settled.
    Start({kKey, true, true});
    EXPECT_TRUE(_adverts.IsLoaded(AdKind::Rewarded));
    EXPECT_TRUE(_adverts.IsLoaded(AdKind::Interstitial));
    _card.Actions().Add(Action::Close, 1ms);
    _adverts.Show(AdKind::Interstitial, "marketplace");
    Settle();
    EXPECT_TRUE(_adverts.IsLoaded(AdKind::Interstitial));
    // An interstitial has no reward to wait for, so its card opens with the countdown at 0.
    EXPECT_EQ(_card.Shown().at(0).secondsLeft, 0);
    auto events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "interstitial closed"), 1);
    // One load came from the start and one from the finished show.
    EXPECT_EQ(std::count(events.begin(), events.end(), "interstitial loaded"), 2);
}

TEST_F(Adverts, CardLeftOpenIsTakenAwayAtTheTimeLimit) {
    // A service of its own, because the fixture's options set no limit for showing. The countdown
    // of five takes about 5 ms, well inside the 30 ms limit, so the reward is earned before the
    // card is taken away.
    SimulatedAdverts adverts(_dispatcher, _clock,
                             {.loadLatency = 1ms, .countdownSecond = 1ms, .showLimit = 30ms});
    // No action is scripted, so the view never closes the card itself.
    ScriptedAdvertCard card(_dispatcher);
    adverts.SetCard(&card);
    std::vector<std::string> events;
    adverts.SetListener({.closed = [&](AdKind) { events.push_back("closed"); },
                         .finished = [&](double, const std::string&) { events.push_back("finished"); }});
    adverts.Initialize({kKey, true, false}, [](const CallResult&) {});
    Settle();
    // Load is not called: automatic loading was left on, and the Settle after Initialize has
    // already brought a rewarded advert in.
    adverts.Show(AdKind::Rewarded, "gems_collect");
    Settle();
    std::this_thread::sleep_for(60ms);
    Settle();
    EXPECT_EQ(card.Dismissed(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"finished", "closed"}));
}

TEST_F(Adverts, StartNeedsAWellFormedKey) {
    // In turn: no key, one character too few, capitals, and a letter that is not a hexadecimal
    // digit.
    for (const std::string& key :
         {std::string(), std::string(47, 'a'), std::string(48, 'A'), std::string(48, 'g')}) {
        std::optional<CallResult> started;
        _adverts.Initialize({key, true, true}, [&](const CallResult& r) { started = r; });
        Settle();
        ASSERT_TRUE(started);
        EXPECT_FALSE(started->Ok()) << key;
        // An error message must not repeat the key. Searching for an empty string succeeds in any
        // text, so for the empty key a control character is searched for instead.
        EXPECT_EQ(started->error.find(key.empty() ? "\x01" : key), std::string::npos) << "the key is shown";
    }
    EXPECT_FALSE(_adverts.IsInitialized());
    // A load before a successful start is answered with a failure notification, so a caller
    // waiting for an outcome still gets one.
    _adverts.Load(AdKind::Rewarded);
    Settle();
    EXPECT_EQ(Events(), std::vector<std::string>{"rewarded load failed: the service has not started it"});
}

}  // namespace

namespace {

/// A view that closes the card within its own calls, as a view driven by a tap already queued might.
struct ClosingCard : platform::IAdvertCard {
    bool closeOnOpen = false;
    std::function<void()> close;
    int updates = 0;
    void Open(const platform::AdCard&, std::function<void()> c) override {
        // The callback is stored before it can be called, since closing may happen before Open has
        // returned.
        close = std::move(c);
        if (closeOnOpen) close();
    }
    void Update(const platform::AdCard& card) override {
        ++updates;
        // Closes from within the update that announces the reward, so the service is called back
        // while it is still calling the view.
        if (card.rewardEarned) close();
    }
    void Dismiss() override {}
};

TEST_F(Adverts, ViewMayCloseTheCardInsideItsOwnCalls) {
    // The first round closes before the countdown begins and the second just as it ends, so the
    // reward is due in the second alone.
    for (bool closeOnOpen : {true, false}) {
        ClosingCard card;
        card.closeOnOpen = closeOnOpen;
        _adverts.SetCard(&card);
        _adverts.SetAutoCache(AdKind::Rewarded, false);
        if (!_adverts.IsInitialized()) Start();
        _adverts.Load(AdKind::Rewarded);
        Settle();
        Events();
        _adverts.Show(AdKind::Rewarded, "gems_collect");
        Settle();
        auto events = Events();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), "rewarded closed");
        // The figures are those of the default fill, as the test adds none.
        EXPECT_EQ(std::count(events.begin(), events.end(), "finished 0.0125 USD"), closeOnOpen ? 0 : 1);
        // The local card ends with this round, so the service is pointed back at the fixture's
        // card first.
        _adverts.SetCard(&_card);
    }
}

}  // namespace
