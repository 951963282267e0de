// The tips cabinet's popup: it opens only with tips waiting and takes them as they are, doubled, or ten times
// for gems.
#include "../salon_equipment/equipment_fixture.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/salon/equipment/equipment_models.h"
#include "game/simulation/stations/tips_views.h"

namespace equipment_test {
namespace {

/// An advert that plays until the test says how it ended.
class HeldAdvert final : public IRewardedAdverts {
public:
    // Nothing is called here: the popup stays in its waiting state until the test invokes one of
    // the stored callbacks. A further showing replaces both.
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFailure,
                      std::string_view placement) override {
        success = std::move(onSuccess);
        failure = std::move(onFailure);
        // Copied into a string, since the view passed in need not outlive the call.
        shownAt = placement;
    }
    void ShowInterstial(std::string_view) override {}
    std::function<void()> success, failure;
    std::string shownAt;
};

// Joins a real cabinet model to its popup and listens for what the popup hands out. The test sees
// rewards and refused purchases through the events and not by asking the popup.
class TipsPopupTest : public EquipmentTest {
protected:
    void SetUp() override {
        EquipmentTest::SetUp();
        // The cast to a reference throws if the factory makes something else, so a wrong type ends
        // the set-up at once.
        cabinet = &dynamic_cast<TipsTumba&>(*factory.Create("TipsTumba"));
        popup = &runtime.GetScenes().Persistent().CreateRoot("TipsPopup").AddComponent<TipsView>();
        // Both the advert and the cabinet are handed over before a test opens the popup.
        popup->Inject(advert);
        popup->Bind(*cabinet);
        EventsHolder<OnGetReward>::Subscribe(lifetime, [this](const OnGetReward& reward) {
            // One event may carry several rewards; each amount becomes an entry of its own.
            for (const RewardConfig& r : reward.Rewards) granted.push_back(r.NumData());
        });
        EventsHolder<OnFailedPurchase>::Subscribe(lifetime, [this](const OnFailedPurchase& failed) {
            // Failures in other currencies are left out, so the count is of gems alone.
            if (failed.CurrencyType == CurrencyType::Hard) ++failedGems;
        });
    }
    // Fills the cabinet the way a saved game would. The number before the @ becomes the collected
    // tips: "300@5000" gives 300.
    void Hold(const char* tips) {
        SerializedEquipment record{.ID = "TipsTumba", .AdditionalInfo = tips};
        cabinet->Deserialize(&record);
    }

    engine::Runtime runtime;
    HeldAdvert advert;
    TipsTumba* cabinet = nullptr;
    TipsView* popup = nullptr;
    std::vector<std::int64_t> granted;
    int failedGems = 0;
};

TEST_F(TipsPopupTest, AnEmptyCabinetOpensNothingAndDoubledTipsPayTwice) {
    // Nothing has been loaded yet, so there are no tips and the popup must stay hidden.
    popup->Open();
    EXPECT_TRUE(popup->IsHidden());

    Hold("1234@5000");
    popup->Open();
    EXPECT_FALSE(popup->IsHidden());
    // 1234 taken twice over is 2468, granted as one reward, and the cabinet is emptied with it.
    popup->Take(2);
    EXPECT_EQ(granted, std::vector<std::int64_t>{2468});
    EXPECT_EQ(cabinet->CollectedTips().Value(), 0);
    EXPECT_TRUE(popup->IsHidden());
    popup->Take(1);
    EXPECT_EQ(granted.size(), 1u) << "a closed popup takes nothing";
}

TEST_F(TipsPopupTest, DoubledTipsArePaidOnlyOnceTheAdvertIsWatched) {
    Hold("300@5000");
    popup->Open();
    popup->TakeDoubleForAdvert();
    EXPECT_EQ(advert.shownAt, TipsView::kAdvertPlacement);
    EXPECT_TRUE(granted.empty()) << "nothing is paid while the advert plays";
    EXPECT_FALSE(popup->IsHidden());
    // The popup may have passed no failure callback; either way the tips remain and the popup
    // stays open for another try.
    if (advert.failure) advert.failure();
    EXPECT_TRUE(granted.empty()) << "an advert that failed pays nothing";
    EXPECT_EQ(cabinet->CollectedTips().Value(), 300);

    // A second try on the same open popup. It replaces the stored callbacks, so the success below
    // belongs to this showing and pays 300 twice, 600.
    popup->TakeDoubleForAdvert();
    advert.success();
    EXPECT_EQ(granted, std::vector<std::int64_t>{600});
    EXPECT_TRUE(popup->IsHidden());
}

TEST_F(TipsPopupTest, TenTimesWithoutGemsGrantsNothingAndAnOutsideTapClosesOnce) {
    // The gem balance is not part of this fixture, so the test sets the amount it relies on.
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
    // The popup is already hidden, and a second tap must leave it so.
    EventsHolder<OnCloseLocalPopup>::Invoke({});
    EXPECT_TRUE(popup->IsHidden());

    // The 50 tips are still there from the refused purchase. Ten times 50 is 500, and the balance
    // going from 25 to 15 shows a price of 10 gems.
    PlayerData::SetHard(25);
    popup->Open();
    popup->BuyTenTimes();
    EXPECT_EQ(granted, std::vector<std::int64_t>{500});
    EXPECT_EQ(PlayerData::HardMoney(), 15);
}

}  // namespace
}  // namespace equipment_test
