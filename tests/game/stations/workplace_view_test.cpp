// One service at a workplace: waiting for customer and employee, the countdown, pauses, the end, and the
// ways a service is cut short.
#include "stations_fixture.h"

#include "game/simulation/stations/station_views.h"

namespace stations_test {
namespace {

// Follows a service at a plain workplace from registration to its end and along the ways it can be
// cut short. A customer is accepted only with an employee assigned, the countdown starts once both
// figures are near, and a normal end reaches the employee through OnDoneWork. A forced stop,
// nightfall or removal of the station pays through an event instead, and a customer who leaves is
// freed with no payment. After a cut the tests keep running past the old end time, since a run
// that had not been cancelled would show itself there.
TEST_F(StationTest, AServiceWaitsForBothFiguresCountsItsTimeAndHandsTheCustomerOn) {
    TestWorkplace& model = Model("ManicureTable", WorkType::Manicure, 2);
    auto& view = Stand("ManicureTableView", model);
    Customer customer;
    // Three units left of the waiting point is (-5, -1) from the station, about 5.1 from the
    // service spot and so beyond the limit of 3.
    customer.position = view.CustomerPoint() + engine::Vec2{-3, 0};
    employee.position = view.EmployeePoint();
    view.TryRegisterCustomer(customer);
    EXPECT_TRUE(view.IsBusy());
    EXPECT_EQ(view.CurrentCustomer().Value(), &customer);

    Run(1);
    EXPECT_FALSE(view.IsReadyToServe()) << "the customer is more than 3 units from the service spot";
    EXPECT_EQ(view.CurrentTimer(), 0);

    Arrive(view, customer);
    Run(0.5);
    EXPECT_NEAR(view.WorkTime(), 2, 1e-6);
    // The timer counts down: 2 s less the 0.5 s just run. The tolerance is three frames, for those
    // spent on starting.
    EXPECT_NEAR(view.CurrentTimer(), 1.5, 0.05);
    EXPECT_TRUE(employee.workUI);
    // The bar shows the share still to go, 1.5 of 2 s.
    EXPECT_NEAR(employee.fill, 0.75, 0.03);
    EXPECT_TRUE(sounds.IsPlaying(WorkType::Manicure));

    view.OnPause();
    const float held = view.CurrentTimer();
    Run(3);
    EXPECT_EQ(view.CurrentTimer(), held) << "a full pause freezes the countdown";
    view.OnResume();

    // Rest holds the service without ending it: the customer stays and the time stands still, but
    // the work bar is hidden.
    employee.resting = true;
    Run(1);
    EXPECT_EQ(view.CurrentTimer(), held) << "a resting employee holds the service";
    EXPECT_TRUE(view.IsBusy());
    EXPECT_FALSE(employee.workUI);
    employee.resting = false;

    // About 1.5 s were left when the service was held, so 1.6 s carries it just past its end.
    Run(1.6);
    ASSERT_EQ(employee.done.size(), 1u);
    EXPECT_EQ(employee.done[0], &customer);
    EXPECT_EQ(view.CurrentCustomer().Value(), nullptr);
    EXPECT_FALSE(view.IsBusy());
    EXPECT_EQ(customer.happy, 1);
    EXPECT_EQ(customer.lookChanges, std::vector<WorkType>{WorkType::Manicure});
    EXPECT_FALSE(sounds.IsPlaying(WorkType::Manicure));
    EXPECT_FALSE(employee.workUI);
}

TEST_F(StationTest, RegistrationNeedsAnEmployeeAndTheFasterCustomerIsServedSooner) {
    TestWorkplace& model = Model("ManicureTable", WorkType::Manicure, 4);
    auto& view = Stand("ManicureTableView", model);
    Customer customer;
    // Model has already assigned an employee, so the unstaffed case has to take him away first.
    model.AssignEmployee(nullptr);
    view.TryRegisterCustomer(customer);
    EXPECT_EQ(view.CurrentCustomer().Value(), nullptr);

    model.AssignEmployee(&employee);
    // 4 s divided by 4 is 1 s: not done after 0.9 s, done after 1.1 s.
    customer.serviceMultiplier = 4;
    Arrive(view, customer);
    view.TryRegisterCustomer(customer);
    Run(0.9);
    EXPECT_EQ(employee.done.size(), 0u);
    Run(0.2);
    EXPECT_EQ(employee.done.size(), 1u) << "4 s at four times the speed";
}

// Gives the same factor for whatever buffs are asked about; 1 means no effect, and a test changes
// it in the middle of a service.
class MoveSpeed final : public IBaffMultipliers {
public:
    float factor = 1;
    [[nodiscard]] float GetBaffMultiplier(std::span<const BaffType>) const override { return factor; }
    [[nodiscard]] bool IsUnderSpecialBaff(BaffType) const override { return false; }
};

TEST_F(StationTest, TheMoveSpeedBuffCutsTheRestOfAServiceToATenthOfASecondOnce) {
    MoveSpeed buff;
    // Set on the services already offered to the runtime, before the view is stood.
    services.baffs = &buff;
    TestWorkplace& model = Model("ManicureTable", WorkType::Manicure, 10);
    auto& view = Stand("ManicureTableView", model);
    Customer customer;
    Arrive(view, customer);
    view.TryRegisterCustomer(customer);
    Run(1);
    EXPECT_EQ(employee.done.size(), 0u);
    buff.factor = 2;
    // Eight frames in all, while about 9 s of the service were left, so it can end here only by
    // being cut.
    Run(0.1 + 2 * kFrame);
    EXPECT_EQ(employee.done.size(), 1u) << "cut to 0.1 s from the moment it runs";

    Customer next;
    Arrive(view, next);
    view.TryRegisterCustomer(next);
    Run(0.2);
    EXPECT_EQ(employee.done.size(), 2u) << "a service begun under the buff takes 0.1 s";
    // The buff is a local of this test, so the pointer to it is cleared before it goes.
    services.baffs = nullptr;
}

TEST_F(StationTest, AForcedStopPaysOnceAndACustomerWhoLeftIsFreedWithoutPayment) {
    Payments payments;
    TestWorkplace& model = Model("ManicureTable", WorkType::Manicure, 5, 70);
    auto& view = Stand("ManicureTableView", model);
    Customer first;
    Arrive(view, first);
    view.TryRegisterCustomer(first);
    Run(1);
    view.ForceStopWork();
    // Longer than the 4 s that were left, so a run still alive would have reported its customer as
    // done.
    Run(5);
    ASSERT_EQ(payments.records.size(), 1u);
    EXPECT_EQ(payments.records[0].Customer, &first);
    EXPECT_EQ(payments.records[0].Money, 70);
    EXPECT_EQ(employee.done.size(), 0u) << "the cancelled run ends nobody's service";
    EXPECT_FALSE(sounds.IsPlaying(WorkType::Manicure));

    Customer second;
    Arrive(view, second);
    view.TryRegisterCustomer(second);
    Run(1);
    EXPECT_TRUE(sounds.IsPlaying(WorkType::Manicure));
    EventsHolder<OnCustomerLeft>::Invoke(OnCustomerLeft{&second});
    EXPECT_EQ(view.CurrentCustomer().Value(), nullptr);
    EXPECT_FALSE(sounds.IsPlaying(WorkType::Manicure)) << "its looping sound ends with it";
    Run(5);
    EXPECT_EQ(payments.records.size(), 1u);
}

TEST_F(StationTest, NightfallStopsTheServiceAndACancelledRunNeverEndsTheNextCustomer) {
    Payments payments;
    TestWorkplace& model = Model("ManicureTable", WorkType::Manicure, 2);
    auto& view = Stand("ManicureTableView", model);
    Customer first;
    Customer second;
    Arrive(view, first);
    view.TryRegisterCustomer(first);
    Run(0.5);
    // The stop happens inside this call: payment and release are checked with no frame between.
    isDay.Set(false);
    EXPECT_EQ(payments.records.size(), 1u);
    EXPECT_EQ(view.CurrentCustomer().Value(), nullptr);

    // In the same frame a new customer comes: the old run's end must leave it be.
    isDay.Set(true);
    Arrive(view, second);
    view.TryRegisterCustomer(second);
    Run(1);
    EXPECT_EQ(view.CurrentCustomer().Value(), &second);
    EXPECT_TRUE(employee.done.empty());
    // By now the first customer's 2 s would be over as well, at 0.5 + 1 + 1.1 s. That the list
    // holds the second customer alone shows that the old run ended nothing.
    Run(1.1);
    EXPECT_EQ(employee.done, std::vector<ICustomer*>{&second});
}

TEST_F(StationTest, RemovingTheStationMidServicePaysItsCustomer) {
    Payments payments;
    TestWorkplace& model = Model("ManicureTable", WorkType::Manicure, 2);
    auto& view = Stand("ManicureTableView", model);
    Customer customer;
    Arrive(view, customer);
    view.TryRegisterCustomer(customer);
    Run(0.5);
    view.GetNode().Destroy();
    // Covers the 1.5 s that were left: the one payment stays the only one, and no completed
    // service follows it.
    Run(3);
    EXPECT_EQ(payments.records.size(), 1u);
    EXPECT_TRUE(employee.done.empty());
}

}  // namespace
}  // namespace stations_test
