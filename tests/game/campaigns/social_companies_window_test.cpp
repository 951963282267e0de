/*
 * Drives the campaigns window as a player would, with slider drags, step buttons and the begin
 * button, and checks prices, gems and campaign time. The window is built from its template, and
 * the static campaign runs on the scheduler of the fixture's runtime, so Play() moves the
 * count-down too. A purchase goes from the begin button through the confirmation popup to the gem
 * balance and the campaign. The price table is also tested alone, without a window.
 */
#include "game/boosts/campaigns/social_companies_window.h"

#include "engine/core/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/boosts/campaigns/social_campaign.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/widgets/generic_button.h"
#include "game/framework/windows/confirmation_popup.h"
#include "game/framework_windows/windows_fixture.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>

#include <chrono>

namespace veloria::testing {
namespace {

using namespace std::chrono_literals;

/// The campaigns window built from its template, with the confirmation popup the begin button asks first.
class CampaignsWindowTest : public WindowsTest {
protected:
    CampaignsWindowTest() {
        GameClock::Use(clock);
        SocialCampaign::UseScheduler(&runtime.GetScheduler());
        confirmation = Build("ui/confirmation_popup").GetComponent<ConfirmationPopup>();
        root = &Build("ui/boosts/social_companies_window");
        window = root->GetComponentInChildren<SocialCompaniesWindow>(true);
        window->Inject(*confirmation);
        window->Open("test");
        Play(1);
    }
    // The campaign is static and outlives the fixture's runtime, so it must not keep a pointer to
    // that runtime's scheduler.
    ~CampaignsWindowTest() override { SocialCampaign::UseScheduler(nullptr); }

    engine::Node& Part(const char* name) { return *root->FindDeep(name); }
    engine::Slider& Slider(const char* name) { return *Part(name).GetComponent<engine::Slider>(); }
    std::string Price() {
        return Part("BeginButton").GetComponentInChildren<engine::Label>(true)->PlainText();
    }
    void Press(const char* name) { Part(name).GetComponent<GenericButton>()->SimulateClick(); }
    /// The begin button, and a yes to the question it asks when the gems suffice.
    void Begin() {
        Press("BeginButton");
        Play(0.5f);
        // The popup stays hidden when the press leads to no question, as with too few gems.
        // Begin() then ends after the press, so tests can use it for refused purchases too.
        if (!confirmation->IsHidden()) {
            Tap(confirmation->ConfirmButton()->GetNode());
            Play(0.5f);
        }
    }

    std::int64_t now = 1'800'000'000'000;
    engine::Clock clock{[this] { return now; }};
    ConfirmationPopup* confirmation = nullptr;
    engine::Node* root = nullptr;
    SocialCompaniesWindow* window = nullptr;
};

// One unit costs 8, 15, 20, 24 or 27 gems at levels 1 to 5, times the units: level 5 for 3 units
// is 81. Levels outside the table take the nearest end, so 0 costs as much as 1, and 9 as much as
// 5.
TEST(CampaignGemsCost, FollowsTheLevelTable) {
    const struct {
        int level, units, gems;
    } cases[] = {{1, 1, 8},  {2, 1, 15},  {3, 2, 40}, {4, 1, 24},
                 {5, 3, 81}, {5, 5, 135}, {0, 1, 8},  {9, 1, 27}};
    for (const auto& c : cases)
        EXPECT_EQ(CampaignGemsCost(c.level, c.units), c.gems) << c.level << "x" << c.units;
}

TEST_F(CampaignsWindowTest, ThePriceFollowsDragsAndStepsWithinOneToFive) {
    EXPECT_EQ(window->CalculateGemsCost(false), 8);
    Slider("CustomersSlider").SetValue(3);  // a drag, not a step
    Slider("DurationSlider").SetValue(2);
    // Level 3 costs 20 a unit, times 2 units.
    EXPECT_EQ(window->CalculateGemsCost(false), 40);
    EXPECT_NE(Price().find("40"), std::string::npos) << "the caption follows the drag";
    Slider("DurationSlider").SetValue(0);
    EXPECT_EQ(Slider("DurationSlider").Value().Value(), 1) << "no campaign of no length";
    Press("MinusDuration");
    EXPECT_EQ(Slider("DurationSlider").Value().Value(), 1);
    // The slider stands at 3, so the last two presses must stop at 5. The duration is back at 1,
    // which makes the price 27.
    for (int i = 0; i < 4; ++i) Press("PlusCustomers");
    EXPECT_EQ(Slider("CustomersSlider").Value().Value(), 5);
    EXPECT_NE(Price().find("27"), std::string::npos);
}

TEST_F(CampaignsWindowTest, GemsAreTakenOnlyForAStartThatGoesThrough) {
    int failed = 0;
    engine::Lifetime listener;
    EventsHolder<OnFailedPurchase>::Subscribe(listener, [&](const OnFailedPurchase&) { ++failed; });
    PlayerData::SetHard(5);
    Begin();
    EXPECT_EQ(failed, 1) << "too few gems: the shop is offered";
    EXPECT_FALSE(SocialCampaign::IsRunning());

    PlayerData::SetHard(100);
    Begin();
    // Level 1 for one unit costs 8 of the 100 gems. For a new campaign that unit lasts 72 minutes,
    // as checked below.
    EXPECT_EQ(PlayerData::HardMoney(), 92);
    ASSERT_TRUE(SocialCampaign::IsRunning());
    EXPECT_EQ(SocialCampaign::Duration(), std::chrono::duration_cast<TimeSpan>(72min));
    EXPECT_TRUE(Part("Locker").ActiveSelf());
    EXPECT_FALSE(Part("DurationSlider").ActiveSelf());

    // Stopped without the time left cleared, as a scene reload does: no start can succeed, so nothing is
    // paid.
    SocialCampaign::ForceStop();
    window->Hide();
    window->Open("test");
    Begin();
    EXPECT_EQ(PlayerData::HardMoney(), 92);
}

TEST_F(CampaignsWindowTest, AnExtensionIsPricedByTheRunningLevelAndStaysWithinSixHours) {
    PlayerData::SetHard(500);
    ASSERT_TRUE(SocialCampaign::TryStartNewCompany({5, 60}));
    Play(1.5f);  // 59:59 left
    window->Hide();
    window->Open("test");
    Slider("CustomersSlider").SetValue(1);  // the locked slider cannot change the price
    Press("PlusDuration");
    Press("PlusDuration");
    // Two steps up from 1 make 3 units, at the running level 5: 27 * 3 = 81. Priced by the dragged
    // slider, at level 1, it would be 24.
    EXPECT_EQ(window->CalculateGemsCost(true), 81);
    Begin();
    EXPECT_EQ(PlayerData::HardMoney(), 419);
    // 59:59 counts as 59 minutes, and an extension unit is an hour, so three of them give 59 + 180
    // = 239.
    EXPECT_EQ(SocialCampaign::Duration(), std::chrono::duration_cast<TimeSpan>(239min))
        << "seconds under way dropped";

    // The steps stop at 6 although ten are pressed. 239 + 360 minutes is over the cap of 360, so
    // the button locks and the Begin() below must cost nothing.
    for (int i = 0; i < 10; ++i) Press("PlusDuration");
    EXPECT_EQ(Part("ExtendHoursValue").GetComponent<engine::Label>()->PlainText(), "6");
    EXPECT_FALSE(window->BeginButton()->InteractableFlag().Value()) << "six more hours would pass the cap";
    Begin();
    EXPECT_EQ(PlayerData::HardMoney(), 419);
}

}  // namespace
}  // namespace veloria::testing
