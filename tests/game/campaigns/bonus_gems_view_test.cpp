/*
 * Tests the gem popup by tapping its take button against a fake advert and watching what comes
 * out. The fixture builds a small canvas from markup, hands the popup the advert service and
 * subscribes to reward events before it opens the popup. A test then taps or raises an event, and
 * reads the gem total or the hidden flag.
 */
#include "game/boosts/campaigns/bonus_gems_view.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/framework_windows/windows_fixture.h"

#include <gtest/gtest.h>

namespace veloria::testing {
namespace {

/// An advert that ends as the test says.
struct Adverts final : IRewardedAdverts {
    // Calls back before it returns, so a test can check the reward straight after the tap, with no
    // frame in between. The chosen callback must be set, as calling an empty one would throw.
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFailure,
                      std::string_view placement) override {
        this->placement = placement;
        (succeed ? onSuccess : onFailure)();
    }
    void ShowInterstial(std::string_view) override {}
    bool succeed = true;
    std::string placement;
};

class BonusGemsViewTest : public WindowsTest {
protected:
    BonusGemsViewTest() {
        root = &BuildMarkup(R"(<Canvas name="Gems"><Panel name="View" size="200,200">
            <BonusGemsView takeOneGem="take" gemTR="gem" animationTarget="target" takeGemsWithBonus="" takeGems="" contentRT="" arrow=""/>
            <Button id="take" name="Take" size="100,100"/>
            <Panel id="gem" name="Gem" size="10,10"/><Panel id="target" name="Target" size="10,10"/>
          </Panel></Canvas>)");
        view = root->GetComponentInChildren<BonusGemsView>(true);
        view->Inject(adverts);
        // Adds up Hard lines only, over all rewards since the fixture was built, so a second paid
        // advert would show as 40, not as 20 again.
        EventsHolder<OnGetReward>::Subscribe(listener, [this](const OnGetReward& reward) {
            for (const auto& line : reward.Rewards)
                if (line.GetRewardType() == RewardType::Hard) gems += line.NumData();
        });
        view->Open();
        Frame();
    }
    void TakeOne() { root->FindDeep("Take")->GetComponent<engine::Button>()->Clicked.Raise(); }

    engine::Node* root = nullptr;
    BonusGemsView* view = nullptr;
    Adverts adverts;
    engine::Lifetime listener;
    std::int64_t gems = 0;
};

TEST_F(BonusGemsViewTest, EachWatchedAdvertGrantsTwentyGemsAndAFailedOneHidesThePopup) {
    EXPECT_FALSE(view->IsHidden().Value());
    TakeOne();
    EXPECT_EQ(gems, 20);
    EXPECT_EQ(adverts.placement, "gems_collect");
    adverts.succeed = false;
    TakeOne();
    EXPECT_EQ(gems, 20);
    EXPECT_TRUE(view->IsHidden().Value());
}

TEST_F(BonusGemsViewTest, ATapOutsideInWorldPopupsHidesIt) {
    EventsHolder<OnCloseLocalPopup>::Invoke({});
    EXPECT_TRUE(view->IsHidden().Value());
    // The popup must be shrunk out of sight, not just flagged as hidden.
    EXPECT_EQ(root->FindDeep("View")->LocalScale().x, 0);
}

}  // namespace
}  // namespace veloria::testing
