/*
 * Checks how the mediation handler turns the advert network's callbacks into one outcome for each
 * rewarded video request. A request goes through placement, callbacks and show; the test then
 * plays the network by calling the listener that the handler left in the fake. The outcome is read
 * from several places at once: the caller's callbacks, the analytics and reward events, the
 * revenue reported to attribution, and the notices shown to the player. A video pays when it has
 * both finished and closed, in either order, and a request without a video fails at once.
 */
#include "game/startup/adverts/ad_mediation_handler.h"

#include "engine/core/clock.h"
#include "engine/core/process_state.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/seams/i_connection_checker.h"
#include "platform/adverts.h"
#include "platform/reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using veloria::AdMediationHandler;

// Stands in for the advert network and keeps the handler's listener so that tests can call it. One
// flag answers both whether an advert is loaded and whether it can be shown.
class FakeAdverts : public platform::IAdverts {
public:
    platform::AdvertListener listener;
    platform::AdvertSettings settings;
    bool loaded = true;
    std::vector<std::string> shown;
    void Initialize(const platform::AdvertSettings& s,
                    std::function<void(const platform::CallResult&)>) override {
        settings = s;
    }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    void SetListener(platform::AdvertListener l) override { listener = std::move(l); }
    void SetAutoCache(platform::AdKind, bool) override {}
    void Load(platform::AdKind) override {}
    [[nodiscard]] bool IsLoaded(platform::AdKind) const override { return loaded; }
    [[nodiscard]] bool CanShow(platform::AdKind, const std::string&) const override { return loaded; }
    void Show(platform::AdKind, const std::string& placement) override {
        shown.push_back(placement);
        // Reports the video as shown from inside Show, so the handler has to cope with its
        // listener being called before its own request has returned.
        if (listener.shown) listener.shown(platform::AdKind::Rewarded, placement);
    }
    [[nodiscard]] platform::AdvertDebugInfo DebugInfo() const override { return {}; }
    void SetHasUserConsent(bool) override {}
};

class RecordingAttribution : public platform::IAttribution {
public:
    std::vector<std::string> revenue;
    [[nodiscard]] const std::string& AttributionId() const override { return _id; }
    void TrackEvent(const std::string&, const std::map<std::string, std::string>&) override {}
    void ReportAdRevenue(const std::string&, double amount, const std::string& currency) override {
        // std::to_string prints six decimals, so 0.0125 becomes "0.012500"; the first six
        // characters give back "0.0125", to which the currency is added.
        revenue.push_back(std::to_string(amount).substr(0, 6) + currency);
    }

private:
    std::string _id;
};

// Keeps the keys of the notices, so a test can tell both which notice was shown and how often.
class FakeNotices : public veloria::IConnectionChecker {
public:
    std::vector<std::string> shown;
    engine::Task<bool> CheckConnection(engine::CancellationToken) override { co_return true; }
    void ShowNotification(std::function<void()>, std::function<void()>) override {}
    void ShowCustomNotification(const std::string& key, std::function<void()>) override {
        shown.push_back(key);
    }
    void HideNotification() override {}
    [[nodiscard]] bool IsHidden() const override { return shown.empty(); }
};

struct Heard : engine::Owner {
    std::vector<std::string> analytics;
    int adSuccesses = 0;
    // Flattens an event into one line that can be compared as a whole: the id, then key=value for
    // each value that holds text. Values of other types are left out.
    void Analytics(const veloria::OnAnalyticsEvent& e) {
        std::string line = e.id;
        for (const auto& [key, value] : e.values)
            if (const auto* text = std::get_if<std::string>(&value.Get())) line += " " + key + "=" + *text;
        analytics.push_back(line);
    }
    void Success(const veloria::OnRewardedAdSuccess&) { ++adSuccesses; }
};

class AdMediationTest : public ::testing::Test {
protected:
    AdMediationTest() {
        // Subscribed before the handler exists, so events raised while it is being set up would be
        // heard too.
        veloria::EventsHolder<veloria::OnAnalyticsEvent>::Subscribe(heard, &Heard::Analytics);
        veloria::EventsHolder<veloria::OnRewardedAdSuccess>::Subscribe(heard, &Heard::Success);
        // The scene owns the component. The pointer is good until the scenes are cleared.
        handler = &runtime.GetScenes().Persistent().CreateRoot("Adverts").AddComponent<AdMediationHandler>();
        handler->Configure({.adverts = adverts,
                            .clock = clock,
                            .applicationKey = "key-from-settings",
                            .attribution = &attribution,
                            .notices = &notices});
    }
    ~AdMediationTest() override {
        // The scenes go first, while the fakes that the handler was configured with are still
        // alive. Left to the members' own destruction, the runtime would go last, because it is
        // declared first.
        runtime.GetScenes().Clear();
        engine::ProcessState::ResetAll();
    }
    void Request(const std::string& placement) {
        handler->SetPlacement(placement)
            .SetCallBacks([this] { ++paid; }, [this] { ++failed; })
            .ShowRewardedVideo();
    }

    engine::Runtime runtime;
    // A clock that stands still keeps the results independent of the day the tests run.
    engine::Clock clock{[] { return std::int64_t{1'800'000'000'000}; }};
    FakeAdverts adverts;
    RecordingAttribution attribution;
    FakeNotices notices;
    Heard heard;
    AdMediationHandler* handler = nullptr;
    int paid = 0;
    int failed = 0;
};

TEST_F(AdMediationTest, StartsOnceWithTheKeyFromTheSettings) {
    // Configure hands over the settings but does not start the adverts; that takes Initialize.
    EXPECT_FALSE(handler->IsInitiated());
    handler->Initialize();
    EXPECT_TRUE(handler->IsInitiated());
    EXPECT_EQ(adverts.settings.applicationKey, "key-from-settings");
    EXPECT_TRUE(adverts.settings.rewarded);
}

TEST_F(AdMediationTest, AVideoPaysOnceAfterItHasBothFinishedAndClosedInEitherOrder) {
    struct Case {
        bool finishedFirst;
        std::string currency, reported;
    };
    // EUR is reported unchanged, while USDT is reported as USD. The middle case also reverses the
    // order of the two callbacks.
    for (const Case& c : {Case{true, "EUR", "EUR"}, Case{false, "USDT", "USD"}, Case{true, "", "USD"}}) {
        // Reset for each case so that the checks below can expect exactly one. The count of
        // success events is left running and reaches 3 at the end.
        paid = 0;
        heard.analytics.clear();
        attribution.revenue.clear();
        Request("gems_collect");
        ASSERT_EQ(adverts.shown.back(), "gems_collect");
        if (c.finishedFirst) {
            adverts.listener.finished(0.0125, c.currency);
            EXPECT_EQ(paid, 0) << "not before it is closed";
            adverts.listener.closed(platform::AdKind::Rewarded);
        } else {
            adverts.listener.closed(platform::AdKind::Rewarded);
            EXPECT_EQ(paid, 0) << "not before it has finished";
            adverts.listener.finished(0.0125, c.currency);
        }
        // Closing a second time, after the video has been paid, must not pay again.
        adverts.listener.closed(platform::AdKind::Rewarded);
        EXPECT_EQ(paid, 1) << c.currency;
        ASSERT_EQ(attribution.revenue.size(), 1u);
        EXPECT_EQ(attribution.revenue[0], "0.0125" + c.reported);
        // The event carries the same amount and currency as the attribution report, so the two can
        // be matched.
        EXPECT_EQ(heard.analytics.front(),
                  "view_ad ad_rev=0.0125" + c.reported + " result=success via=gems_collect");
    }
    EXPECT_EQ(heard.adSuccesses, 3);
}

TEST_F(AdMediationTest, AVideoClosedEarlyPaysNothingAndTheNextRequestStartsUnmarked) {
    Request("first");
    // Closed without having finished: the player left early, and the request ends unpaid.
    adverts.listener.closed(platform::AdKind::Rewarded);
    EXPECT_EQ(paid, 0);
    // A new request must forget the mark left by the first close. Otherwise "finished" alone would
    // complete the pair and pay for a video that is still open.
    Request("second");
    adverts.listener.finished(0.01, "USD");
    EXPECT_EQ(paid, 0) << "the early close of the first video does not count for the second";
    adverts.listener.closed(platform::AdKind::Rewarded);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdMediationTest, ARequestWithoutAVideoEndsAsAFailedLoadOnceWithItsNotice) {
    adverts.loaded = false;
    // With nothing loaded the request ends before ShowRewardedVideo returns, so the failure can be
    // checked without any callback from the network.
    Request("ad_quest_reward_increase");
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(notices.shown, std::vector<std::string>{"ADS_FAILED_LOAD"});
    // The failed view is reported first and "no_ads" second, and the notice appears once.
    ASSERT_EQ(heard.analytics.size(), 2u);
    EXPECT_EQ(heard.analytics[0],
              "view_ad ad_rev=0 error_code= result=failed_to_load via=ad_quest_reward_increase");
    EXPECT_EQ(heard.analytics[1], "no_ads");

    // The caching's own failures later, and during a playing video, end nothing.
    adverts.listener.loadFailed(platform::AdKind::Rewarded, "no fill");
    adverts.loaded = true;
    Request("playing");
    // A failed load can belong to the next advert being cached while this one plays. It must not
    // call the failure callback, show a notice or take away the reward.
    adverts.listener.loadFailed(platform::AdKind::Rewarded, "no fill");
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(notices.shown.size(), 1u);
    adverts.listener.finished(0.01, "USD");
    adverts.listener.closed(platform::AdKind::Rewarded);
    EXPECT_EQ(paid, 1) << "the playing video still pays";
}

TEST_F(AdMediationTest, TheSuccessCallbackMayMakeANewRequestThatIsKept) {
    handler->SetPlacement("chain")
        .SetCallBacks(
            [this] {
                ++paid;
                // Makes a new request while the handler is still inside the first one's success
                // callback. The handler has to let go of the old callbacks before calling them;
                // clearing them afterwards would wipe out the new ones.
                handler->SetPlacement("second").SetCallBacks([this] { paid += 10; }, {}).ShowRewardedVideo();
            },
            {})
        .ShowRewardedVideo();
    adverts.listener.finished(0.01, "USD");
    adverts.listener.closed(platform::AdKind::Rewarded);
    // The first video pays 1 and the second adds 10, so 11 at the end proves that each callback
    // ran once.
    EXPECT_EQ(paid, 1);
    adverts.listener.finished(0.01, "USD");
    adverts.listener.closed(platform::AdKind::Rewarded);
    EXPECT_EQ(paid, 11) << "the request made from the callback kept its callback";
}

}  // namespace
