// The influencer card of a lootbox reward, from its template: once it has swung in, it keeps rocking.
#include "game/boosts/influencers/influencer.h"
#include "game/boosts/influencers/influencer_config.h"
#include "game/boosts/lootboxes/influencer_lootbox_reward_view.h"
#include "game/framework_windows/windows_fixture.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace veloria::testing {
namespace {

class NoIncome final : public ISalonIncome {
public:
    float IncomePerMinute() const override { return 0; }
    float BaseIncome() const override { return 0; }
    float BaseIncomeMultiplier() const override { return 1; }
    float BaseIncomeGapModifier() const override { return 0; }
};

class RewardCardTest : public WindowsTest {
protected:
    RewardCardTest()
        : formulas({{"InfluencersUpgradeCost", "", "2 * i"},
                    {"InfluencersMultiplierProgress", "", "1 + (u - 1) * i"},
                    {"InfluencersRandomWeight", "", "rw"}}) {
        formulasService.Inject(formulas, income);
        influencer.Inject(&formulasService, {});
        influencer.Initialize();
    }

    FormulasContainer formulas;
    NoIncome income;
    FormulasService formulasService;
    InfluencerConfig config{"InfluencerCom7",
                            "Odessa",
                            InfluencerProfile::Model,
                            Rarity::Common,
                            VeloriaClass::Veloria,
                            10,
                            1.25f};
    Influencer influencer{config};
};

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
