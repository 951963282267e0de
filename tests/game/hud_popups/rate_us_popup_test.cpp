/*
 * Tests when the rating popup may appear and what each answer leads to. The fixture wires it to a
 * reward window, a fake device that journals the review request, and a real window queue, then
 * collects results and grants from events. Deserialize sets the saved record that decides whether
 * an offer is allowed, so each test starts by calling it. The five-star path runs from the popup
 * through the store review to the reward window, whose closing gives the gems.
 */
#include "game/hud/popups/rate/rate_us_popup.h"
#include "../framework_windows/windows_fixture.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/deferred_windows_service.h"
#include "popup_fakes.h"

namespace {

using veloria::RateUsPopup;

class RateUsPopupTest : public veloria::testing::WindowsTest {
protected:
    RateUsPopupTest() {
        // The reward window is built first because the popup's Inject takes a reference to it.
        reward = Build("ui/popups/rate_us_reward_window").GetComponent<veloria::RateUsRewardWindow>();
        popup = Build("ui/popups/rate_us_popup").GetComponent<RateUsPopup>();
        reward->Inject(queue, flights);
        popup->Inject(queue, device, engine::Optional<veloria::RateUsRewardWindow>(reward));
        veloria::EventsHolder<veloria::OnRateUsResult>::Subscribe(
            listener, [this](const veloria::OnRateUsResult& result) { results.push_back(result.Result); });
        veloria::EventsHolder<veloria::OnGetReward>::Subscribe(listener,
                                                               [this](const veloria::OnGetReward& grant) {
                                                                   // Keeps the popup's own grants alone. Another test
                                                                   // raises the same event as "LevelUpPopup" to offer
                                                                   // the rating, and that must not count as a reward.
                                                                   if (grant.Sender.Name() == "RateUsPopup")
                                                                       grants.push_back(grant);
                                                               });
    }
    void GainEquipment() {
        veloria::EventsHolder<veloria::OnEquipmentGained>::Invoke({nullptr});
        Play(0.5f);
    }
    // Opens the popup, picks a star and sends the rating. A failed ASSERT leaves this helper but
    // not the calling test, whose later checks still run.
    void Answer(int stars) {
        popup->Show("test");
        Play(0.5f);
        ASSERT_FALSE(popup->IsHidden());
        Tap(*popup->GetNode().FindDeep("Star" + std::to_string(stars)));
        Tap(*popup->GetNode().FindDeep("RateButton"));
        Play(0.5f);
    }

    popups_test::Journal journal;
    popups_test::FakeDevice device{journal};
    veloria::DeferredWindowsService queue{runtime.GetScheduler()};
    popups_test::FakeFlights flights;
    veloria::RateUsRewardWindow* reward = nullptr;
    RateUsPopup* popup = nullptr;
    std::vector<std::string> results;
    std::vector<veloria::OnGetReward> grants;
};

TEST_F(RateUsPopupTest, AFreshSaveIsNotAskedOnNewEquipmentNorBeforeTheTenthLevel) {
    popup->Deserialize({});
    GainEquipment();
    // A level-up grant is the other occasion for asking. With an empty record neither it nor the
    // new equipment may open the popup.
    veloria::EventsHolder<veloria::OnGetReward>::Invoke({.Sender = veloria::TypeIdentity("LevelUpPopup")});
    Play(0.5f);
    EXPECT_TRUE(popup->IsHidden());
}

TEST_F(RateUsPopupTest, ClosingAnswersXAndAnotherOfferWithinTheHourIsDropped) {
    popup->Deserialize({});
    popup->Show("level_up");
    Play(0.5f);
    ASSERT_FALSE(popup->IsHidden());
    Tap(popup->CloseButton()->GetNode());
    Play(0.5f);
    EXPECT_EQ(results, (std::vector<std::string>{"X"}));
    EXPECT_FALSE(popup->Serialize().IsRatedInStore);
    // Showing the popup has stored its start time, and that is what holds back the offer made
    // next.
    EXPECT_NE(popup->Serialize().PreviousStart, 0);
    GainEquipment();  // shown before, but only just
    EXPECT_TRUE(popup->IsHidden());
}

TEST_F(RateUsPopupTest, FourStarsAreCountedButOnlyFiveOpenTheReviewAndTheGems) {
    popup->Deserialize({});
    Answer(4);
    EXPECT_EQ(results, (std::vector<std::string>{"4"}));
    EXPECT_TRUE(reward->IsHidden());
    // Four stars reach neither the store nor the reward: no "review" entry and a hidden reward
    // window.
    EXPECT_TRUE(journal.calls.empty());

    popup->Deserialize({});  // a fresh record, so the cool-down does not hold it back
    Answer(5);
    // The "4" from the first answer is still in the list, so only the last entry is compared.
    EXPECT_EQ(results.back(), "5");
    EXPECT_TRUE(popup->Serialize().IsRatedInStore);
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"review"}));
    ASSERT_FALSE(reward->IsHidden());
    reward->Hide();
    // Closing twice must still pay once; the size check below catches a second grant of 10.
    reward->Hide();
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Rewards[0].NumData(), 10);
    EXPECT_TRUE(grants[0].IgnoreMultipliers);
    EXPECT_TRUE(popup->Serialize().IsRewarded);
}

TEST_F(RateUsPopupTest, APopupRatedWhileItWaitedStepsAside) {
    popup->Deserialize({});
    popup->Open("level_up");
    // Open only puts the popup in the queue, so the record can change before its turn comes. When
    // the queue then asks, it returns nullptr and never counts as opened.
    popup->Deserialize({.IsRatedInStore = true});
    EXPECT_EQ(popup->OnOpenFromQueue(""), nullptr);
    EXPECT_FALSE(veloria::BaseWindow::OpenedWindows().Contains(popup));
}

}  // namespace
