/*
 * Drives the generic reward popup from the event that opens it to the events it raises in answer.
 * A test raises OnGetRewardThroughGenericWindow with a receiver and a target, lets time pass with
 * Play and taps nodes found by name. The receiver fake sets the amounts and the prices of the
 * multiplied options, and the advert fake keeps its success callback until the test runs it.
 * Grants and failed purchases return through subscriptions into lists, whose sizes reveal a reward
 * given twice.
 */
#include "game/hud/popups/rewards/generic_reward_popup.h"
#include "../framework_windows/windows_fixture.h"
#include "engine/ui/label.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/hud/popups/rewards/i_custom_collectable_service.h"
#include "game/hud/popups/rewards/i_reward_feedback.h"
#include "game/startup/entitlements/bills_data.h"
#include "popup_fakes.h"

namespace {

using veloria::RewardConfig;
using veloria::RewardType;

RewardConfig Reward(RewardType type, std::int64_t amount) {
    return RewardConfig(type, std::nullopt, std::nullopt, amount, 0, std::nullopt, false);
}

class Target : public veloria::ICustomRewardObject {
public:
    explicit Target(bool list) : _list(list) {}
    bool IsToDoList() const override { return _list; }
    std::string RewardSubSource() const override { return "list_7"; }

private:
    bool _list;
};

class Receiver : public veloria::ICustomCollectableService {
public:
    int GetADMultiplyWatchCost() const override { return advertCost; }
    int GetHardMultiplyCost() const override { return gemCost; }
    void Collect(veloria::ICustomRewardObject&) override { ++collected; }
    // Builds a new list, so the base amounts in `rewards` stay as they are for the next call. Each
    // product is cut to a whole number: 1500 with a multiplier of 2 gives the 3000 that the advert
    // test expects.
    std::vector<RewardConfig> GetRewardValue(veloria::ICustomRewardObject&, double multiplier) override {
        std::vector<RewardConfig> scaled;
        for (const auto& reward : rewards)
            scaled.push_back(
                Reward(reward.GetRewardType(), static_cast<std::int64_t>(reward.NumData() * multiplier)));
        return scaled;
    }

    std::vector<RewardConfig> rewards{Reward(RewardType::Soft, 1500), Reward(RewardType::Hard, 20)};
    int advertCost = 1;
    int gemCost = 10;
    int collected = 0;
};

class Advert : public veloria::IRewardedAdverts {
public:
    // Nothing is run here: the callback is kept so that the test decides when the advert has been
    // watched, and may report it more than once. The placement is copied, because a string_view
    // doesn't own its text.
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()>,
                      std::string_view placement) override {
        placements.emplace_back(placement);
        success = std::move(onSuccess);
    }
    std::vector<std::string> placements;
    std::function<void()> success;
    void ShowInterstial(std::string_view) override {}
};

using Flights = popups_test::FakeFlights;

/// Stands for the shop: a full-screen window that announces itself.
class FakeShop : public veloria::BaseWindow {
public:
    veloria::WindowType GetWindowType() const override { return veloria::WindowType::IAPStore; }
};

class GenericRewardPopupTest : public veloria::testing::WindowsTest {
protected:
    GenericRewardPopupTest() {
        popup = Build("ui/popups/generic_reward_popup").GetComponent<veloria::GenericRewardPopup>();
        popup->Inject(bills, advert, flights);
        veloria::EventsHolder<veloria::OnGetReward>::Subscribe(
            listener, [this](const veloria::OnGetReward& grant) { grants.push_back(grant); });
        veloria::EventsHolder<veloria::OnFailedPurchase>::Subscribe(
            listener, [this](const veloria::OnFailedPurchase& failed) { failures.push_back(failed); });
    }

    // The event carries plain pointers to the receiver and the target, so both must live as long
    // as the popup may use them; the tests pass fixture members. It may be raised again while the
    // popup is open, which is how a test switches targets or prices.
    void Request(veloria::ICustomRewardObject& target, veloria::BaseWindow* previous = nullptr) {
        veloria::EventsHolder<veloria::OnGetRewardThroughGenericWindow>::Invoke(
            {.Sender = veloria::TypeIdentity("Goals::ToDoManager"),
             .Receiver = &receiver,
             .TargetObject = &target,
             .Callback = [this] { ++callbacks; },
             .PreviousWindow = previous});
        Play(0.4f);
    }
    std::string Amount() {
        return popup->GetNode().FindDeep("Amount")->GetComponent<engine::Label>()->PlainText();
    }
    // The search result is dereferenced unchecked, so the name must exist in the popup's template.
    engine::Node& Part(const char* name) { return *popup->GetNode().FindDeep(name); }

    Receiver receiver;
    Advert advert;
    veloria::BillsData bills;
    Flights flights;
    Target list{true};
    Target quest{false};
    veloria::GenericRewardPopup* popup = nullptr;
    std::vector<veloria::OnGetReward> grants;
    std::vector<veloria::OnFailedPurchase> failures;
    int callbacks = 0;
};

TEST_F(GenericRewardPopupTest, AListShowsItsCoinsOnlyAndOtherTargetsShowBothAmounts) {
    Request(list);
    EXPECT_FALSE(popup->IsHidden());
    EXPECT_EQ(Amount(), "1.5K");
    Request(quest);
    // Read as markup, not plain text, because the sprite tags are what tell the two currencies
    // apart.
    EXPECT_EQ(Part("Amount").GetComponent<engine::Label>()->Markup(), "1.5K <sprite=1>  20 <sprite=0>");
    EXPECT_EQ(veloria::GenericRewardPopup::RewardsText({}), "");

    // In these cases the proportions are kept and the longer side ends between 100 and 160.
    // 200x100 shrinks by 0.8 to 160x80, 50x50 doubles to 100x100, and 100x128 already fits and is
    // unchanged.
    const struct {
        engine::Vec2 native, shown;
    } icons[] = {
        {{50, 50}, {100, 100}}, {{200, 100}, {160, 80}}, {{100, 128}, {100, 128}}, {{64, 320}, {32, 160}}};
    for (const auto& c : icons) EXPECT_EQ(veloria::GenericRewardPopup::IconSize(c.native), c.shown);
}

TEST_F(GenericRewardPopupTest, TakingGrantsOnceEvenWhenPressedAgainWhileItCloses) {
    Request(list);
    Tap(Part("TakeButton"));
    // No time passes between the taps, so this one arrives before the popup has had a chance to
    // finish closing.
    Tap(Part("TakeButton"));
    Play(0.5f);
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Sender.Name(), "OnGetRewardThroughGenericWindow");
    EXPECT_EQ(grants[0].SubSource, "list_7");
    EXPECT_EQ(grants[0].Rewards.size(), 2u);  // the list's gems are granted, only not shown
    EXPECT_EQ(receiver.collected, 1);
    EXPECT_EQ(callbacks, 1);
    // The flights follow what was shown, not what was granted: one for the coins, none for the
    // gems.
    EXPECT_EQ(flights.flown, (std::vector<veloria::CurrencyType>{veloria::CurrencyType::Soft}));
    EXPECT_TRUE(popup->IsHidden());
}

TEST_F(GenericRewardPopupTest, AWatchedAdvertDoublesTheReward) {
    Request(list);
    Tap(Part("AdvertButton"));
    ASSERT_EQ(advert.placements, (std::vector<std::string>{"finish_todo_list"}));
    advert.success();
    // A repeated success report must not grant again; the reward is doubled once, from 1500 to
    // 3000.
    advert.success();
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Rewards[0].NumData(), 3000);
    EXPECT_EQ(receiver.collected, 1);
}

TEST_F(GenericRewardPopupTest, FreeOptionsAreHiddenAndMissingGemsAskForTheShop) {
    receiver.advertCost = 0;
    receiver.gemCost = 0;
    Request(quest);
    EXPECT_FALSE(Part("AdvertButton").ActiveInHierarchy());
    EXPECT_FALSE(Part("GemsButton").ActiveInHierarchy());

    // Costs are read afresh for each request, so the button hidden at a cost of 0 has to come back
    // at 10.
    receiver.gemCost = 10;
    Request(quest);
    ASSERT_TRUE(Part("GemsButton").ActiveInHierarchy());
    Tap(Part("GemsButton"));  // a new player has no gems
    // The second tap must not raise a second failure, which the size check below would show.
    Tap(Part("GemsButton"));
    Play(0.5f);
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(receiver.collected, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].CurrencyType, veloria::CurrencyType::Hard);
    // The failure names the popup itself as the window to come back to, while nothing has been
    // granted or collected.
    EXPECT_EQ(failures[0].PreviousWindow, popup);
    EXPECT_TRUE(popup->IsHidden());
}

TEST_F(GenericRewardPopupTest, TheShopHidesItAndTheDetourReturnsToThePreviousWindow) {
    auto& shop = scene().CreateRoot("Shop").AddComponent<FakeShop>();
    // Only the window's identity matters here, so the shop's class serves for the previous window
    // too.
    auto& quests = scene().CreateRoot("Quests").AddComponent<FakeShop>();
    Request(list, &quests);
    veloria::EventsHolder<veloria::OnOpenWindow>::Invoke({&shop, "test"});
    Play(0.4f);
    EXPECT_TRUE(popup->IsHidden());
    EXPECT_TRUE(grants.empty());
    // Coming back through the popup passes straight on to the window named in the request:
    // `quests` is opened and the popup stays hidden.
    popup->OpenAsReturnable("shop");
    EXPECT_TRUE(veloria::BaseWindow::OpenedWindows().Contains(&quests));
    EXPECT_TRUE(popup->IsHidden());
}

}  // namespace
