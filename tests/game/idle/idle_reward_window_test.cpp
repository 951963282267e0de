/*
 * Drives the offline-income window through its ways out: closing, taking, the advert, the gems,
 * and a detour to the shop. Each test files the window with a number of minutes, opens it with
 * ShowFiled, presses something and then reads the recorded grants, which must hold the income once
 * however often the window is closed. The later tests check the texts on the screen, the label for
 * the time cap and the short number format.
 */
#include "idle_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/boosts/idle/income_section.h"
#include "game/framework/events/window_events.h"
#include "game/hud/ads_button/ads_button.h"

namespace {

using idle_test::kMinute;

// Only its type matters here: the window events carry a pointer to it, and the type marks it as
// the shop.
class FakeShop : public veloria::BaseWindow {
public:
    veloria::WindowType GetWindowType() const override { return veloria::WindowType::IAPStore; }
};

class IdleRewardWindowTest : public idle_test::IdleTest {
protected:
    /// Sixty minutes away at level 1 (the second level): 300 coins and 62 experience at face value.
    void ShowSixtyMinutes() {
        // Opening only files the window in the queue; it shows when ShowFiled hands it over. The
        // amounts are 10 * 60 * 0.5 = 300 coins and 60 + 2 = 62 experience.
        window->Open(60);
        ShowFiled();
    }
    [[nodiscard]] std::string Text(const char* name) const {
        return window->GetNode().FindDeep(name)->GetComponent<engine::Label>()->PlainText();
    }
};

// Closing and taking pay the plain amount, the advert doubles it (600 and 124), and the gems pay
// five times as much (1500 and 310) plus one lootbox.
TEST_F(IdleRewardWindowTest, EachChoiceGrantsOnceAtItsMultiplier) {
    const struct {
        const char* choice;
        std::int64_t coins;
        double experience;
        std::size_t lootboxes;
    } cases[] = {
        {"close", 300, 62, 0}, {"take", 300, 62, 0}, {"advert", 600, 124, 0}, {"gems", 1500, 310, 1}};
    for (const auto& c : cases) {
        // Back to level 1 with 50 gems: each grant's experience would lift the level and the next amount.
        veloria::PlayerData::Deserialize(levels, nullptr);
        veloria::EventsHolder<veloria::OnGetReward>::Invoke(
            {.Rewards = {veloria::RewardConfig(veloria::RewardType::Experience, std::nullopt, std::nullopt, 0,
                                               6, std::nullopt, false)}});
        // Exactly the price of the gem choice, so a single purchase leaves 0 and a second could
        // not be paid.
        veloria::PlayerData::SetHard(50);
        // The recorder also caught the experience grant just above, so the list is cleared after
        // it and before the window opens.
        grants.clear();
        lootboxes.added.clear();
        ShowSixtyMinutes();
        const std::string choice = c.choice;
        if (choice == "close") Tap(*window->GetNode().FindDeep("CloseButton"));
        if (choice == "take") Tap(*window->GetNode().FindDeep("TakeButton"));
        // Calls the handler for a watched video directly, so no advert has to play.
        if (choice == "advert") window->OnVideo();
        if (choice == "gems") Tap(*window->GetNode().FindDeep("GemsButton"));
        // A second press while it scales out, and a second close, grant nothing more.
        window->OnVideo();
        window->Hide();
        Play(0.5f);
        // Stops the test when the count is wrong, since the next checks index into the first
        // grant.
        ASSERT_EQ(grants.size(), 1u) << c.choice;
        // The coins come first in the grant as a whole number, and the experience second as a
        // double.
        EXPECT_EQ(grants[0].Rewards[0].NumData(), c.coins) << c.choice;
        EXPECT_DOUBLE_EQ(grants[0].Rewards[1].DoubleData(), c.experience) << c.choice;
        EXPECT_EQ(lootboxes.added.size(), c.lootboxes) << c.choice;
        EXPECT_TRUE(window->IsHidden());
        EXPECT_EQ(veloria::PlayerData::HardMoney(), choice == "gems" ? 0 : 50) << "the gems are spent once";
    }
}

TEST_F(IdleRewardWindowTest, AFailedGemPurchaseLeavesTheIncomeToTakeOnce) {
    // One gem short of the price of 50.
    veloria::PlayerData::SetHard(49);
    int failures = 0;
    veloria::EventsHolder<veloria::OnFailedPurchase>::Subscribe(
        listener, [&failures](const veloria::OnFailedPurchase&) { ++failures; });
    ShowSixtyMinutes();
    Tap(*window->GetNode().FindDeep("GemsButton"));
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(window->IsHidden());
    // The failed purchase left the window open with its income unclaimed, so closing it still pays
    // the plain 300.
    window->Hide();
    EXPECT_EQ(CoinsGranted(), 300);
    EXPECT_EQ(veloria::PlayerData::HardMoney(), 49);
}

TEST_F(IdleRewardWindowTest, AShopDetourKeepsTheIncomeForTheReturn) {
    ShowSixtyMinutes();
    auto& shop = scene().CreateRoot("Shop").AddComponent<FakeShop>();
    // Announcing the shop before hiding tells the window that this is a detour and not a refusal.
    // Without it, Hide would pay the income as in the tests above.
    veloria::EventsHolder<veloria::OnOpenWindow>::Invoke({&shop, ""});
    window->Hide();
    EXPECT_TRUE(grants.empty()) << "hidden for the shop: nothing granted yet";
    veloria::EventsHolder<veloria::OnCloseWindow>::Invoke({&shop});
    window->OpenAsReturnable("shop");
    ShowFiled();
    EXPECT_EQ(window->CurrentMoney(), 300);
    window->Hide();
    // The income was paid by the Hide just before, so this second return has nothing left to
    // grant.
    window->OpenAsReturnable("shop");
    ShowFiled();
    window->Hide();
    EXPECT_EQ(CoinsGranted(), 300) << "taken once, however often it comes back";
}

TEST_F(IdleRewardWindowTest, TheScreenShowsTheTimeTheCapAndTheCountedIncome) {
    veloria::PlayerData::SetHard(0);
    bills.Deserialize({.maxIdleMinutes = 600});
    // 75 minutes read as 01:15 and give 75 * 10 * 0.5 = 375 coins and 75 + 2 = 77 experience. The
    // cap of 600 minutes reads as 10:00.
    window->Open(75);
    ShowFiled();
    // Gives the amounts time to count up to their final values before the texts are read.
    Play(1.2f);
    EXPECT_EQ(Text("TimeOutside"), "WELCOME_SCREEN_OFFLINE_TIMER 01:15");
    EXPECT_EQ(Text("MaxTime"), "WELCOME_SCREEN_MAX_TIMER 10:00");
    EXPECT_EQ(Text("Money"), "+375");
    EXPECT_EQ(Text("Exp"), "+77");
    // The advert does not depend on the gems the player holds.
    EXPECT_TRUE(
        window->GetNode().FindDeep("AdvertButton")->GetComponent<veloria::AdsButton>()->Interactable());
}

// An entitlement of 480 minutes is labelled like the base 360, while 600 and 720 have labels of
// their own. The VIP buff names twelve hours even over the base entitlement.
TEST(IdleMaxTimeLabel, NamesTheCapOfTheEntitlement) {
    const struct {
        std::int32_t minutes;
        bool vip;
        const char* label;
    } cases[] = {{360, false, "06:00"},
                 {480, false, "06:00"},
                 {600, false, "10:00"},
                 {720, false, "12:00"},
                 {360, true, "12:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(veloria::IdleRewardWindow::MaxTimeLabel(c.minutes, c.vip), c.label) << c.minutes;
}

}  // namespace

namespace {

// 899 is still written out, while 950 already counts in thousands as 0.9k. A zero decimal is
// dropped, so 1000 becomes 1k and not 1.0k.
TEST(IncomeSectionShortNumber, ScalesFromNineHundredWithOneDecimal) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {{899, "899"}, {950, "0.9k"}, {1234, "1.2k"}, {1000, "1k"}, {2'500'000, "2.5M"}};
    for (const auto& c : cases) EXPECT_EQ(veloria::IncomeSection::ShortNumber(c.value), c.text) << c.value;
}

}  // namespace
