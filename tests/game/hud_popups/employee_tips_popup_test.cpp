/*
 * Checks the popup that shows an employee's tips and hands the chosen multiplier to a callback.
 * The amount comes from a property passed to Open, and the label follows it while the popup is
 * shown. One popup serves two employees in turn, so reopening must let go of the first property
 * and follow the second.
 */
#include "game/hud/popups/small/employee_tips_popup.h"
#include "engine/ui/label.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/startup/entitlements/bills_data.h"
#include "popups_fixture.h"
#include "support/still_camera.h"

namespace {

using veloria::EmployeeTipsPopup;

class EmployeeTipsPopupTest : public popups_test::PopupsTest {
protected:
    EmployeeTipsPopupTest() {
        engine::Node& built =
            BuildMarkup(R"(<Canvas name="World"><Use template="ui/popups/employee_tips_popup"/></Canvas>)");
        popup = built.FindDeep("EmployeeTipsPopup")->GetComponent<EmployeeTipsPopup>();
        popup->Inject(camera, bills);
        veloria::EventsHolder<veloria::OnFailedPurchase>::Subscribe(
            listener, [this](const veloria::OnFailedPurchase&) { ++failures; });
        Frame();
    }
    std::string Tips() {
        return popup->GetNode().FindDeep("Tips")->GetComponent<engine::Label>()->PlainText();
    }

    veloria::testing::StillCamera camera;
    veloria::BillsData bills;
    EmployeeTipsPopup* popup = nullptr;
    engine::Property<std::int64_t> first{1500};
    engine::Property<std::int64_t> second{40};
    // Collects multipliers from both openings in order, so a double call or a wrong button shows
    // up in one comparison.
    std::vector<std::int64_t> taken;
    int failures = 0;
};

TEST_F(EmployeeTipsPopupTest, TheChosenMultiplierIsTakenOnceAndTheAmountFollowsTheEmployeeShown) {
    EXPECT_FLOAT_EQ(EmployeeTipsPopup::ScaleForZoom(40), 3.0f);
    EXPECT_FLOAT_EQ(EmployeeTipsPopup::ScaleForZoom(10), 1.0f);

    popup->Open(first, [this](std::int64_t k) { taken.push_back(k); });
    Play(0.4f);
    EXPECT_EQ(Tips(), "+1.5K");
    // The popup is open and no frame follows, so the label must update from the property's own
    // change.
    first.Set(2000);
    EXPECT_EQ(Tips(), "+2K");
    Tap(*popup->GetNode().FindDeep("AdvertButton"));
    EXPECT_TRUE(popup->IsHidden());

    popup->Open(second, [this](std::int64_t k) { taken.push_back(k); });
    Play(0.4f);
    // If the first property were still observed, the label would now read 9000 coins instead of
    // the second employee's 40.
    first.Set(9000);  // the first employee's tips no longer show
    EXPECT_EQ(Tips(), "+40");
    Tap(*popup->GetNode().FindDeep("GemsButton"));  // no gems yet
    // The refused gems button reports a failure and calls nothing back, so taken gains no entry
    // here.
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(popup->IsHidden());
    Tap(*popup->GetNode().FindDeep("TakeButton"));
    // 2 comes from the advert button at the first opening, 1 from the plain take at the second.
    EXPECT_EQ(taken, (std::vector<std::int64_t>{2, 1}));
}

}  // namespace
