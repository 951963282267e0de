/*
 * Checks the popup that hands over a migration reward. Raising OnMigrationRewarded opens it, and
 * tapping the continue button must produce one grant, one save request and one run of the callback
 * carried by the event. The fixture counts these through its subscriptions and supplies a real
 * deferred window queue.
 */
#include "game/hud/popups/small/migration_reward_popup.h"
#include "../framework_windows/windows_fixture.h"
#include "engine/ui/label.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/deferred_windows_service.h"

namespace {

class MigrationRewardPopupTest : public veloria::testing::WindowsTest {
protected:
    MigrationRewardPopupTest() {
        popup = Build("ui/popups/migration_reward_popup").GetComponent<veloria::MigrationRewardPopup>();
        popup->Inject(queue);
        veloria::EventsHolder<veloria::OnGetReward>::Subscribe(
            listener, [this](const veloria::OnGetReward& grant) { grants.push_back(grant); });
        veloria::EventsHolder<veloria::OnNeedsToSave>::Subscribe(
            listener, [this](const veloria::OnNeedsToSave&) { ++saves; });
    }

    // Built from the base fixture's scheduler before the constructor body runs, so it is ready
    // when Inject receives it.
    veloria::DeferredWindowsService queue{runtime.GetScheduler()};
    veloria::MigrationRewardPopup* popup = nullptr;
    std::vector<veloria::OnGetReward> grants;
    int saves = 0;
};

TEST_F(MigrationRewardPopupTest, ItGrantsBothEntriesOnceAndAsksForASave) {
    int collected = 0;
    // The numbers are the soft and the hard amount. The zero is granted as an entry of its own, so
    // the 25 sits at index 1.
    veloria::EventsHolder<veloria::OnMigrationRewarded>::Invoke({0, 25, [&collected] { ++collected; }});
    Play(0.5f);
    ASSERT_FALSE(popup->IsHidden());
    EXPECT_EQ(popup->GetNode().FindDeep("HardReward")->GetComponent<engine::Label>()->PlainText(), "25");
    EXPECT_EQ(popup->CloseButton(), nullptr);  // only continuing closes it

    engine::Node& button = *popup->GetNode().FindDeep("ContinueButton");
    Tap(button);
    // A repeated press must leave the grant, the save and the callback at one each.
    Tap(button);
    ASSERT_EQ(grants.size(), 1u);
    ASSERT_EQ(grants[0].Rewards.size(), 2u);
    EXPECT_EQ(grants[0].Rewards[0].GetRewardType(), veloria::RewardType::Soft);
    EXPECT_EQ(grants[0].Rewards[0].NumData(), 0);
    EXPECT_EQ(grants[0].Rewards[1].NumData(), 25);
    EXPECT_TRUE(grants[0].IgnoreMultipliers);
    EXPECT_EQ(grants[0].Sender.Name(), "MigrationRewardPopup");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(popup->IsHidden());
}

}  // namespace
