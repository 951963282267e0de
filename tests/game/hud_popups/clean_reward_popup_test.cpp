/*
 * Checks the popup that pays for a finished cleaning, from the amount on the label to the grant
 * sent out as an event. A fake session supplies the base reward and its multipliers and counts how
 * often cleaning was finished. The fixture listens for grants, the end of clean mode and failed
 * purchases, so a test judges a button by the events it caused. The last test covers the popup's
 * sorting order while a shop window is open.
 */
#include "game/hud/popups/cleaning/clean_reward_popup.h"
#include "../framework_windows/windows_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/hud/popups/cleaning/i_cleaning_session.h"
#include "game/hud/popups/rewards/i_reward_feedback.h"
#include "popup_fakes.h"

namespace {

class Session : public veloria::ICleaningSession {
public:
    // With the two multipliers below, the shown amount is 100 * 2 * 2 = 400.
    std::int64_t CleanupReward() const override { return 100; }
    float SoftMultiplier() const override { return 2; }
    float CoinBuffMultiplier() const override { return 2; }
    bool IsAbleToOpenShop() const override { return shopAllowed; }
    void AddRegularLootbox() override { ++lootboxes; }
    void FinishCleaningMode() override { ++finished; }

    bool shopAllowed = true;
    int lootboxes = 0;
    int finished = 0;
};

class Advert : public veloria::IRewardedAdverts {
public:
    // Succeeds inside the call, so a tap on the advert button pays without waiting for a later
    // callback.
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()>, std::string_view) override {
        onSuccess();
    }
    void ShowInterstial(std::string_view) override {}
};

// A window that reports the shop's type, which is what the popup has to recognise in the open and
// close events.
class FakeShop : public veloria::BaseWindow {
public:
    veloria::WindowType GetWindowType() const override { return veloria::WindowType::IAPStore; }
};

class CleanRewardPopupTest : public veloria::testing::WindowsTest {
protected:
    CleanRewardPopupTest() {
        popup = Build("ui/popups/clean_reward_popup").GetComponent<veloria::CleanRewardPopup>();
        popup->Inject(session, advert, flights);
        veloria::EventsHolder<veloria::OnGetReward>::Subscribe(
            listener, [this](const veloria::OnGetReward& grant) { grants.push_back(grant); });
        veloria::EventsHolder<veloria::OnCleanModeChanged>::Subscribe(
            listener,
            [this](const veloria::OnCleanModeChanged& change) { modeEnds += change.IsActive ? 0 : 1; });
        veloria::EventsHolder<veloria::OnFailedPurchase>::Subscribe(
            listener, [this](const veloria::OnFailedPurchase&) { ++failures; });
    }
    // Taps twice on purpose. A button that pays must do so once although the second tap comes
    // before any frame, while a refused purchase may be tried again.
    void ShowAndPress(const char* button) {
        popup->Show("hall");
        Play(0.4f);
        Tap(*popup->GetNode().FindDeep(button));
        Tap(*popup->GetNode().FindDeep(button));
        Play(0.4f);
    }

    Session session;
    Advert advert;
    popups_test::FakeFlights flights;
    veloria::CleanRewardPopup* popup = nullptr;
    std::vector<veloria::OnGetReward> grants;
    int modeEnds = 0;
    int failures = 0;
};

TEST_F(CleanRewardPopupTest, TheShownAmountIsWhatIsPaidTimesTheChoice) {
    const struct {
        const char* button;
        // Take pays the shown 400, the advert doubles it to 800.
        std::int64_t coins;
    } cases[] = {{"TakeButton", 400}, {"AdvertButton", 800}};
    for (const auto& c : cases) {
        // Cleared for each button, so the size check below sees one press. The session and mode
        // counters are not reset and reach 2 after both rounds.
        grants.clear();
        ShowAndPress(c.button);
        // The label stays at 400 for the advert too: the doubling shows in the grant, not in the
        // text.
        EXPECT_EQ(popup->GetNode().FindDeep("RewardText")->GetComponent<engine::Label>()->PlainText(),
                  "x400 (x2 VIP)");
        ASSERT_EQ(grants.size(), 1u) << c.button;
        EXPECT_EQ(grants[0].Rewards[0].NumData(), c.coins);
        // Buff and entitlement are in the amount already: the wallet must not apply them again.
        EXPECT_TRUE(grants[0].IgnoreMultipliers);
        EXPECT_EQ(grants[0].SubSource, "hall");
        EXPECT_TRUE(popup->IsHidden());
    }
    EXPECT_EQ(session.finished, 2);
    EXPECT_EQ(modeEnds, 2);
}

TEST_F(CleanRewardPopupTest, WithoutGemsNothingIsGrantedAndThePopupStays) {
    ShowAndPress("GemsButton");
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(session.lootboxes, 0);
    // One failure for each of the two taps: a refusal leaves the button working and the popup
    // open.
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(popup->IsHidden());
}

TEST_F(CleanRewardPopupTest, TheShopPutsItBehindAndTheTutorialLeavesOnlyTake) {
    // Set before Show, since the button is checked right after it. With the shop barred, the
    // advert button is visible to the lookup but cannot be pressed.
    session.shopAllowed = false;
    popup->Show("hall");
    EXPECT_FALSE(
        popup->GetNode().FindDeep("AdvertButton")->GetComponent<engine::Button>()->Interactable().Value());
    auto& shop = scene().CreateRoot("Shop").AddComponent<FakeShop>();
    auto* canvas = popup->GetNode().GetComponent<engine::Canvas>();
    // The event is raised by hand and carries the window, and the order is checked at once: the
    // popup drops behind the shop, then returns to its shown order on close.
    veloria::EventsHolder<veloria::OnOpenWindow>::Invoke({&shop, ""});
    EXPECT_EQ(canvas->SortingOrder(), veloria::CleanRewardPopup::kBehindShopOrder);
    veloria::EventsHolder<veloria::OnCloseWindow>::Invoke({&shop});
    EXPECT_EQ(canvas->SortingOrder(), veloria::CleanRewardPopup::kShownOrder);
}

}  // namespace
