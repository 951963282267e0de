// The tips cabinet's popup: it opens only with tips waiting and takes them as they are, doubled, or ten times
// for gems.
#include "../salon_equipment/equipment_fixture.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/equipment/equipment_models.h"
#include "game/simulation/stations/tips_views.h"

namespace equipment_test {
namespace {

class TipsPopupTest : public EquipmentTest {
protected:
    void SetUp() override {
        EquipmentTest::SetUp();
        cabinet = &dynamic_cast<TipsTumba&>(*factory.Create("TipsTumba"));
        popup = &runtime.GetScenes().Persistent().CreateRoot("TipsPopup").AddComponent<TipsView>();
        popup->Bind(*cabinet);
        EventsHolder<OnGetReward>::Subscribe(lifetime, [this](const OnGetReward& reward) {
            for (const RewardConfig& r : reward.Rewards) granted.push_back(r.NumData());
        });
        EventsHolder<OnFailedPurchase>::Subscribe(lifetime, [this](const OnFailedPurchase& failed) {
            if (failed.CurrencyType == CurrencyType::Hard) ++failedGems;
        });
    }
    void Hold(const char* tips) {
        SerializedEquipment record{.ID = "TipsTumba", .AdditionalInfo = tips};
        cabinet->Deserialize(&record);
    }

    engine::Runtime runtime;
    TipsTumba* cabinet = nullptr;
    TipsView* popup = nullptr;
    std::vector<std::int64_t> granted;
    int failedGems = 0;
};

TEST_F(TipsPopupTest, AnEmptyCabinetOpensNothingAndDoubledTipsPayTwice) {
    popup->Open();
    EXPECT_TRUE(popup->IsHidden());

    Hold("1234@5000");
    popup->Open();
    EXPECT_FALSE(popup->IsHidden());
    popup->Take(2);
    EXPECT_EQ(granted, std::vector<std::int64_t>{2468});
    EXPECT_EQ(cabinet->CollectedTips().Value(), 0);
    EXPECT_TRUE(popup->IsHidden());
    popup->Take(1);
    EXPECT_EQ(granted.size(), 1u) << "a closed popup takes nothing";
}

TEST_F(TipsPopupTest, TenTimesWithoutGemsGrantsNothingAndAnOutsideTapClosesOnce) {
    PlayerData::SetHard(0);
    Hold("50@100");
    popup->Open();
    popup->BuyTenTimes();
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(failedGems, 1);
    EXPECT_EQ(cabinet->CollectedTips().Value(), 50) << "the tips stay in the cabinet";
    EXPECT_FALSE(popup->IsHidden());

    EventsHolder<OnCloseLocalPopup>::Invoke({});
    EXPECT_TRUE(popup->IsHidden());
    EventsHolder<OnCloseLocalPopup>::Invoke({});
    EXPECT_TRUE(popup->IsHidden());

    PlayerData::SetHard(25);
    popup->Open();
    popup->BuyTenTimes();
    EXPECT_EQ(granted, std::vector<std::int64_t>{500});
    EXPECT_EQ(PlayerData::HardMoney(), 15);
}

}  // namespace
}  // namespace equipment_test
