// The influencer card of a lootbox reward, from its template: once it has swung in, it keeps rocking.
#include "game/boosts/lootboxes/influencer_lootbox_reward_view.h"
#include "game/framework_windows/windows_fixture.h"
#include "support/one_influencer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace veloria::testing {
namespace {

class RewardCardTest : public WindowsTest, protected OneInfluencer {};

TEST_F(RewardCardTest, TheInfluencerCardRocksOnAfterItsEntrance) {
    engine::Node& card = Build("ui/lootboxes/reward_card");
    auto* view = card.GetComponentInChildren<InfluencerLootBoxRewardView>(true);
    ASSERT_NE(view, nullptr);
    // The big card comes before the small one beside the progress bar.
    engine::Node* rocking = view->GetNode().FindDeep("InfluencerCard");
    ASSERT_NE(rocking, nullptr);
    view->Initialize(influencer, 1);
    // The entrance takes under four seconds; after it the card must not stand still at one side.
    Play(4);
    float lowest = rocking->LocalRotation(), highest = lowest;
    for (int sample = 0; sample < 24; ++sample) {
        Play(0.25f);
        lowest = std::min(lowest, rocking->LocalRotation());
        highest = std::max(highest, rocking->LocalRotation());
    }
    EXPECT_GT(highest - lowest, 3.0f) << "from " << lowest << " to " << highest << " degrees";
    EXPECT_LE(highest, 2.01f);
    EXPECT_GE(lowest, -2.01f);
}

}  // namespace
}  // namespace veloria::testing
