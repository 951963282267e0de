/*
 * Checks which way the adverts facade answers a request for a rewarded video. Players without ads
 * or with the VIP buff are answered at once, players using tickets pay one ticket, and others are
 * passed on to the video handler on the same node. The bills hold the purchases and tickets that
 * decide this, while the events tell about tickets spent or missing. Both callbacks are counted,
 * so a test sees a request that was answered wrongly or not at all.
 */
#include "game/startup/adverts/is_handler.h"
#include "game/startup/adverts/rewarded_video_handler.h"

#include "engine/core/process_state.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/rewards/reward_type.h"
#include "game/startup/entitlements/bills_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using veloria::ISHandler;

/// The advertising handler's side: records what the facade asked, in order.
class RecordingHandler : public engine::Component, public veloria::IRewardedVideoHandler {
public:
    std::vector<std::string> calls;
    // Kept instead of called, so that the test decides when the handler answers and how.
    std::function<void()> success, failure;
    IRewardedVideoHandler& SetPlacement(std::string placement) override {
        calls.push_back("placement " + placement);
        return *this;
    }
    IRewardedVideoHandler& SetCallBacks(std::function<void()> onSuccess,
                                        std::function<void()> onFail) override {
        calls.emplace_back("callbacks");
        success = std::move(onSuccess);
        failure = std::move(onFail);
        return *this;
    }
    void ShowRewardedVideo() override { calls.emplace_back("show"); }
};

// Puts purchases that failed and analytics into one list, which preserves their order. The casts
// are checks too: they throw if the argument is not a string or the resource is not text.
struct Heard : engine::Owner {
    std::vector<std::string> events;
    void Failed(const veloria::OnFailedPurchase& e) {
        events.push_back("failed " + std::any_cast<std::string>(e.AdditionalArgument));
        EXPECT_EQ(e.CurrencyType, veloria::CurrencyType::AdTickets);
    }
    void Analytics(const veloria::OnAnalyticsEvent& e) {
        events.push_back(e.id + " " + std::get<std::string>(e.values.at("resource").Get()));
    }
};

class AdvertsFacadeTest : public ::testing::Test {
protected:
    AdvertsFacadeTest() {
        veloria::EventsHolder<veloria::OnFailedPurchase>::Subscribe(heard, &Heard::Failed);
        veloria::EventsHolder<veloria::OnAnalyticsEvent>::Subscribe(heard, &Heard::Analytics);
        auto& node = runtime.GetScenes().Persistent().CreateRoot("Adverts");
        // Added to the same node and before the facade. A facade on a node without a handler has
        // nobody to pass requests to, as the last test shows.
        handler = &node.AddComponent<RecordingHandler>();
        facade = &node.AddComponent<ISHandler>();
        facade->UseBills(&bills);
    }
    ~AdvertsFacadeTest() override {
        // Destroys the facade while the bills it points to still exist; the runtime is declared
        // before them and would otherwise outlive them.
        runtime.GetScenes().Clear();
        engine::ProcessState::ResetAll();
    }

    void Request(const std::string& placement) {
        facade->ShowRewarded([this] { ++completed; }, [this] { ++failed; }, placement);
    }
    // Tickets are granted as a reward event, the way the bills receive them, instead of being
    // written directly.
    void GiveTickets(int count) {
        veloria::OnGetReward grant;
        grant.Rewards.emplace_back(veloria::RewardType::AdTickets, std::nullopt, std::nullopt, count, 0,
                                   std::nullopt, false);
        bills.OnReceiveReward(grant);
    }

    engine::Runtime runtime;
    veloria::BillsData bills;
    Heard heard;
    RecordingHandler* handler = nullptr;
    ISHandler* facade = nullptr;
    int completed = 0;
    int failed = 0;
};

TEST_F(AdvertsFacadeTest, AnOrdinaryPlayerGetsTheHandlerInItsOrderAndItsAnswer) {
    EXPECT_EQ(ISHandler::Instance(), facade);
    Request("gems_collect");
    // The placement and callbacks must be in place before the show, because a handler may answer
    // as soon as it is asked.
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"placement gems_collect", "callbacks", "show"}));
    EXPECT_EQ(completed, 0);
    // Both answers are called in turn to show that neither callback is wired to the other's place.
    handler->success();
    handler->failure();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 1);
    facade->ShowInterstial("quests_button");
    // Still the three calls from before: an interstitial does not reach the rewarded video
    // handler.
    EXPECT_EQ(handler->calls.size(), 3u);
}

TEST_F(AdvertsFacadeTest, AdsFreeAndVipSkipTheAdvertWithoutSpendingTickets) {
    GiveTickets(2);
    bills.TryPurchase(veloria::BillsData::NoAds);
    Request("ad_quest_reward_increase");
    EXPECT_EQ(completed, 1);
    // Both tickets are still there, so the ads-free purchase is looked at before the tickets.
    EXPECT_EQ(bills.AdTickets().Value(), 2);

    // These bills have neither purchase nor tickets, which leaves the VIP check as the only reason
    // for the second completion.
    veloria::BillsData plain;
    facade->UseBills(&plain);
    ISHandler::UseVipBuffCheck([] { return true; });
    Request("gems_collect");
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(handler->calls.empty());
    EXPECT_TRUE(heard.events.empty());
}

TEST_F(AdvertsFacadeTest, TicketsAreSpentOneARequestUntilNoneAreLeft) {
    // Two tickets last for two requests: 2, 1, 0. Each request completes at once and reports its
    // spending.
    GiveTickets(2);
    Request("a");
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(bills.TryUseAdTickets().Value());
    Request("b");
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(bills.TryUseAdTickets().Value());  // the last one turns the switch off
    EXPECT_EQ(heard.events, (std::vector<std::string>{"resources_spend tickets", "resources_spend tickets"}));

    // With the switch forced on and no tickets left, the request becomes a failed purchase that
    // names the placement. It does not fall back to showing an advert.
    bills.SetTryToUseAdTickets(true);
    Request("c");
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(heard.events.back(), "failed c");
    EXPECT_TRUE(handler->calls.empty());
}

TEST_F(AdvertsFacadeTest, WithoutAHandlerTheRequestFailsInsteadOfHanging) {
    auto& lone = runtime.GetScenes().Persistent().CreateRoot("Lone").AddComponent<ISHandler>();
    lone.UseBills(&bills);
    // The newest facade takes over as the instance.
    EXPECT_EQ(ISHandler::Instance(), &lone);
    lone.ShowRewarded([this] { ++completed; }, [this] { ++failed; }, "gems_collect");
    // A missing handler is answered with the failure callback right away; a caller that waits for
    // one of its callbacks would otherwise wait for good.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
    lone.ShowRewarded([this] { ++completed; }, nullptr, "gems_collect");  // no failure callback: no crash
}

}  // namespace
