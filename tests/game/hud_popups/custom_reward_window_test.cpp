/*
 * Checks the window that presents rewards requested through an event and grants them when the
 * player claims. A request enters by OnGetRewardThroughPopup, waits its turn in the deferred
 * windows queue, and leaves as OnGetReward plus the requester's callback. The fixture records both
 * ends, so the tests can tell a request that was shown from one that was paid.
 */
#include "game/hud/popups/rewards/custom_reward_window.h"
#include "../framework_windows/windows_fixture.h"
#include "engine/ui/label.h"
#include "game/devtools/production_dev_config.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/deferred_windows_service.h"

namespace {

using veloria::RewardConfig;
using veloria::RewardType;

// Sets just the type and the two amounts, as the tests compare nothing else about a reward.
RewardConfig Reward(RewardType type, std::int64_t number, double decimal = 0) {
    return RewardConfig(type, std::nullopt, std::nullopt, number, decimal, std::nullopt, false);
}

class CustomRewardWindowTest : public veloria::testing::WindowsTest {
protected:
    CustomRewardWindowTest() {
        window = Build("ui/popups/custom_reward_window").GetComponent<veloria::CustomRewardWindow>();
        window->Inject(queue, devConfig);
        veloria::EventsHolder<veloria::OnGetReward>::Subscribe(
            listener, [this](const veloria::OnGetReward& grant) { grants.push_back(grant); });
    }
    void Request(std::vector<RewardConfig> rewards, const char* title = "FIRST") {
        veloria::OnGetRewardThroughPopup request;
        request.TitleLocalizationTag = title;
        request.RewardData.Rewards = std::move(rewards);
        // Counted apart from the grants, so a claim that pays but forgets to tell the requester is
        // noticed.
        request.CollectCallback = [this] { ++collected; };
        veloria::EventsHolder<veloria::OnGetRewardThroughPopup>::Invoke(request);
    }
    std::string Text(const char* name) {
        return window->GetNode().FindDeep(name)->GetComponent<engine::Label>()->PlainText();
    }
    // Asks for the state in the hierarchy, so a row also counts as hidden when its parent is off.
    bool Shown(const char* name) { return window->GetNode().FindDeep(name)->ActiveInHierarchy(); }

    veloria::DeferredWindowsService queue{runtime.GetScheduler()};
    veloria::ProductionDevConfig devConfig;
    veloria::CustomRewardWindow* window = nullptr;
    std::vector<veloria::OnGetReward> grants;
    int collected = 0;
};

TEST_F(CustomRewardWindowTest, AmountsShowTheNumberOrTheDecimalAndEmptyRowsHide) {
    // With a number of 0 the decimal is shown, so 2.5 is not lost. A type missing from the list
    // gives an empty text, not "0".
    EXPECT_EQ(veloria::CustomRewardWindow::AmountOf({Reward(RewardType::Experience, 0, 2.5)},
                                                    RewardType::Experience),
              "2.5");
    EXPECT_EQ(veloria::CustomRewardWindow::AmountOf({Reward(RewardType::Soft, 300)}, RewardType::Hard), "");

    Request({Reward(RewardType::Soft, 300)});
    Play(0.5f);
    ASSERT_FALSE(window->IsHidden());
    EXPECT_EQ(Text("RewardCoins"), "x300");
    EXPECT_FALSE(Shown("Gems"));
    EXPECT_FALSE(Shown("Experience"));
    EXPECT_TRUE(Shown("Sparkles"));
}

TEST_F(CustomRewardWindowTest, TwoRequestsShowOneAfterTheOtherAndEachIsGrantedOnce) {
    Request({Reward(RewardType::Hard, 5)}, "FIRST");
    // Arrives while the first request is still unclaimed. It must wait and not replace or merge
    // with it, so the coin label below still has no amount.
    Request({Reward(RewardType::Soft, 10)}, "SECOND");
    Play(0.5f);
    EXPECT_EQ(Text("RewardCoins"), "x");  // the first has no coins
    Tap(*window->GetNode().FindDeep("ClaimButton"));
    // Checked with no frame after the tap: the grant goes out with the claim, not at the end of
    // the closing animation.
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Rewards[0].NumData(), 5);
    Play(0.5f);
    EXPECT_FALSE(window->IsHidden());
    // The same window object is reused, so the coin text has to be refreshed from "x" to "x10" for
    // the second request.
    EXPECT_EQ(Text("RewardCoins"), "x10");
    Tap(*window->GetNode().FindDeep("ClaimButton"));
    Play(0.5f);
    EXPECT_EQ(grants.size(), 2u);
    EXPECT_EQ(collected, 2);
    EXPECT_TRUE(window->IsHidden());
    EXPECT_FALSE(Shown("Sparkles"));
    // A window left in the opened set would still count as open after it has been hidden.
    EXPECT_FALSE(veloria::BaseWindow::OpenedWindows().Contains(window));
}

TEST_F(CustomRewardWindowTest, ARequestWithoutRewardsIsDroppedAndAnEmptyShowingDeclines) {
    // Dropped on arrival, so nothing is left waiting.
    Request({});
    EXPECT_EQ(window->Waiting(), 0u);
    window->Open("");
    // Null is how the window declines its turn when it has nothing to show, and it must not stay
    // in the opened set.
    EXPECT_EQ(window->OnOpenFromQueue(""), nullptr);
    EXPECT_FALSE(veloria::BaseWindow::OpenedWindows().Contains(window));
}

}  // namespace
