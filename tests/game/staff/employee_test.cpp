/*
 * Tests a named employee end to end: placement, day and night, tiredness, tips, rest, boosts,
 * walking and the window that sells a rest. The fixture builds the employee in a runtime scene
 * with a figure and stub services, and subscribes to the tired and reward events. Most tests first
 * call Hire(), which places a workplace and assigns it, then change the employee through
 * ServeOne(), ForceSetFlow() or SetState(). Play() moves the device clock, the runtime and the
 * salon simulation together, because boosts, fades and walks need time to pass.
 */
#include "game/simulation_queues/simulation_fixture.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/seams/i_day_night_service.h"
#include "game/salon/model/salon_container.h"
#include "game/simulation/characters/employee_visualizer.h"
#include "game/simulation/employees/employee_rest_window.h"
#include "game/simulation/employees/named_employees.h"
#include "game/simulation/stations/service_figures.h"
#include "game/startup/modifiers/modifiers_service.h"
#include "staff_fixture.h"
#include "support/fake_bills.h"
#include "support/fake_features.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veloria {
namespace {

using simulation_test::SalonTest;

/// Tips up to a cap, worth 10 coins each.
class TipsPayoff final : public IPayoffService {
public:
    ICustomerQueue* TryRegisterPayer(ICustomer&) override { return nullptr; }
    [[nodiscard]] std::int32_t MaxTipsCount() const override { return 3; }
    [[nodiscard]] std::int64_t TryGetTips(std::int32_t count, const IWorkplace&) const override {
        // Worth 10 per tip, so the full three tips pay 30.
        return count * 10;
    }
    // Takes the tips already gathered: 0, 1 and 2 allow another, 3 does not.
    [[nodiscard]] bool CanGiveTips(std::int32_t count) override { return count < MaxTipsCount(); }
};

// A day and night source set by hand. Tests write `isDay`, and the employee, injected with this
// object, reacts to the change of the property.
class Phase final : public IDayNightService {
public:
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsDay() const override { return isDay; }
    [[nodiscard]] const engine::ReadOnlyProperty<TimeSpan>& CurrentCounter() const override {
        return counter;
    }
    [[nodiscard]] float DayDurationInMin() const override { return 8; }
    [[nodiscard]] float NightDurationInMin() const override { return 8; }
    engine::Property<bool> isDay{true};
    engine::Property<TimeSpan> counter{};
};

// A sofa with a single seat. Whoever registers first takes it until any Unregister call frees it
// again; meanwhile TryRegister gives no seat. Tests may also write `free` directly to fill or
// empty the sofa.
class OneSeat final : public IRestSeats {
public:
    bool free = true;
    std::optional<RestSeat> TryRegister(IRestable&) override {
        if (!free) return std::nullopt;
        free = false;
        return RestSeat{{30, 30}, 1};
    }
    void Unregister(IRestable&) override { free = true; }
};

/// A named employee in a runtime scene, with its figure, serving at a placed manicure table.
class EmployeeTest : public SalonTest {
protected:
    void SetUp() override {
        SalonTest::SetUp();
        runtime.GetScenes().Register(1, "Main", [](engine::Scene&) -> engine::Task<> { co_return; });
        engine::Scene& scene = runtime.GetScenes().Persistent();
        engine::Node& root = scene.CreateRoot("Jane");
        // The employee starts hidden, which lets the tests see that placing its workplace is what
        // shows it.
        root.SetActive(false);
        engine::Node& figure = root.CreateChild("Figure");
        skeleton = &figure.CreateChild("Skeleton").AddComponent<engine::SkeletonRenderer>();
        visualizer = &figure.AddComponent<BoundVisualizer>();
        // The renderer must be bound before UseSkeleton below, which gives the figure to it. The
        // visualizer's other parts are not bound in this fixture.
        visualizer->Bind(skeleton);
        employee = &root.AddComponent<Jane>();
        employee->Inject(salon, seats, phase, tips, features, skills);
        employee->FollowTiring(&ableToTire);
        // The first clock is device time in milliseconds, which Play() and the tests move; the
        // second stays at 0.
        employee->SetClock([this] { return deviceNow; }, [] { return std::int64_t{0}; });
        visualizer->UseSkeleton(staff_fixture::Figure());
        // Both subscriptions write to fixture members and are tied to `lifetime`. One counts
        // reports of tiredness, the other adds up the amounts of all the rewards given.
        EventsHolder<OnAnalyticsEvent>::Subscribe(lifetime, [this](const OnAnalyticsEvent& event) {
            if (event.id == "employee_tired") ++tiredEvents;
        });
        EventsHolder<OnGetReward>::Subscribe(lifetime, [this](const OnGetReward& reward) {
            for (const auto& config : reward.Rewards) rewarded += config.NumData();
        });
    }
    // Places the workplace in the salon, then assigns its model to the employee. Needed before
    // ServeOne(), which looks the workplace up by the same id.
    void Hire(const std::string& id, simulation_test::StationSlot& slot) {
        WorkplaceModel& model = Placed(id, slot);
        employee->AssignWorkplace(&model);
    }
    // Runs one service from start to end without moving any clock. The last call tells the
    // employee directly that the customer is done, which is what costs flow and may add a tip.
    void ServeOne(simulation_test::StationSlot& slot, const std::string& id) {
        simulation_test::FakeCustomer& customer = NewCustomer();
        Workplace(id).ProcessCustomer(customer);
        slot.Last().FinishService();
        employee->OnDoneWork(customer);
    }
    void Play(double seconds, double step = 0.1) {
        // The small margin absorbs rounding: ten additions of 0.1 give slightly less than 1, so
        // without it a whole second would run an eleventh step.
        for (double t = 0; t < seconds - 1e-9; t += step) {
            deviceNow += static_cast<std::int64_t>(step * 1000);
            runtime.Step(engine::Seconds(step));
            Frame(step);
        }
    }

    // Opens the protected renderer field to the fixture, which has no template to bind it from.
    class BoundVisualizer : public EmployeeVisualizer {
    public:
        void Bind(engine::SkeletonRenderer* skeleton) { _renderer = skeleton; }
    };

    engine::Runtime runtime;
    engine::SkeletonRenderer* skeleton = nullptr;
    BoundVisualizer* visualizer = nullptr;
    Employee* employee = nullptr;
    SalonContainer salon;
    OneSeat seats;
    TipsPayoff tips;
    testing::FakeFeatures features;
    testing::FakeBills bills;
    EmployeeProgressHandler skills;
    Phase phase;
    engine::Property<bool> ableToTire{true};
    std::int64_t deviceNow = 1'800'000'000'000;
    int tiredEvents = 0;
    std::int64_t rewarded = 0;
};

TEST_F(EmployeeTest, PlacingTheWorkplaceBringsTheEmployeeToItsPoint) {
    EXPECT_FALSE(employee->GetNode().ActiveSelf()) << "hidden until its workplace stands";
    Hire("ManicureTable", tableSlot);
    EXPECT_TRUE(employee->GetNode().ActiveSelf());
    // The employee stands at the point the placed station reports, not at the station's own
    // position.
    EXPECT_EQ(employee->Position(), tableSlot.Last().employeeStand.position);
    EXPECT_EQ(employee->CurrentStateType(), UnitStateType::Idle);
}

TEST_F(EmployeeTest, NightSendsTheEmployeeAwayAndDawnBringsItBack) {
    Hire("ManicureTable", tableSlot);
    employee->ForceSetFlow(10);
    ASSERT_TRUE(employee->IsTired().Value());
    // Moved off its point first, so that the check after nightfall proves it was put back.
    employee->SetPosition({-3, -3});
    phase.isDay.Set(false);
    // Half a second covers either fade, which the visualizer's tests time at 0.15 seconds out and
    // 0.3 seconds in.
    Play(0.5);
    EXPECT_FLOAT_EQ(skeleton->GetColor().a, 0) << "faded out";
    EXPECT_EQ(employee->Position(), tableSlot.Last().employeeStand.position) << "waits at its point";
    EXPECT_EQ(employee->CurrentStateType(), UnitStateType::Idle);

    phase.isDay.Set(true);
    Play(0.5);
    EXPECT_FLOAT_EQ(skeleton->GetColor().a, 1) << "faded in";
    EXPECT_TRUE(employee->GetNode().ActiveSelf());
    EXPECT_TRUE(employee->IsTired().Value()) << "still tired at dawn, so the tired button comes back";
}

TEST_F(EmployeeTest, AWorkplaceFirstPlacedAtNightKeepsItsEmployeeHidden) {
    // Night falls before the workplace exists, so the employee has never been shown when it is
    // assigned.
    phase.isDay.Set(false);
    Hire("ManicureTable", tableSlot);
    Play(0.5);
    EXPECT_FALSE(employee->GetNode().ActiveSelf());
    EXPECT_TRUE(employee->HasState()) << "the states exist before the night is handled";
    phase.isDay.Set(true);
    Play(0.5);
    EXPECT_TRUE(employee->GetNode().ActiveSelf());
}

TEST_F(EmployeeTest, EveryCustomerTakesAPointOfFlowAndTheEightyFirstLeavesItTired) {
    Hire("ManicureTable", tableSlot);
    // Flow goes from 100 down to 20. Exactly 20 is not yet tired; the next customer brings it to
    // 19, and that is.
    for (int i = 0; i < 80; ++i) ServeOne(tableSlot, "ManicureTable");
    EXPECT_FLOAT_EQ(employee->CurrentFlow(), 20);
    EXPECT_FALSE(employee->IsTired().Value());
    ServeOne(tableSlot, "ManicureTable");
    EXPECT_FLOAT_EQ(employee->CurrentFlow(), 19);
    EXPECT_TRUE(employee->IsTired().Value());
    // Thirty more would take 19 down to -11, so this also checks the lower limit. The employee
    // stays tired throughout and no second report is sent.
    for (int i = 0; i < 30; ++i) ServeOne(tableSlot, "ManicureTable");
    EXPECT_FLOAT_EQ(employee->CurrentFlow(), 0) << "the flow stops at 0";
    EXPECT_EQ(tiredEvents, 1) << "one report per tired spell";
}

TEST_F(EmployeeTest, AServiceTakesTwiceAsLongWhileTheEmployeesFlowIsTwentyOrLess) {
    Hire("ManicureTable", tableSlot);
    const ModifiersService modifiers;
    const WorkplaceFigures table(Workplace("ManicureTable"));
    ASSERT_EQ(table.Employee(), employee) << "the service time reads the employee at the workplace";
    // The baseline at full flow. It must be above zero, or doubling it would change nothing and
    // every factor would pass.
    const double rested = modifiers.CalculateWorkTime(table);
    ASSERT_GT(rested, 0.1);
    // The first entry names std::pair so that the plain braces after it can take its type. The
    // limit includes 20 itself: at 20 the work is already slow, though the employee counts as
    // tired only below 20.
    for (const auto& [flow, factor] : {std::pair{100.0f, 1.0}, {21.0f, 1.0}, {20.0f, 2.0}, {5.0f, 2.0}}) {
        employee->ForceSetFlow(flow);
        EXPECT_DOUBLE_EQ(modifiers.CalculateWorkTime(table), rested * factor) << "flow " << flow;
    }
}

TEST_F(EmployeeTest, WithoutARestSofaTheFlowNeverDrops) {
    ableToTire.Set(false);
    Hire("ManicureTable", tableSlot);
    // More customers than there are points of flow, so any loss at all would show.
    for (int i = 0; i < 120; ++i) ServeOne(tableSlot, "ManicureTable");
    EXPECT_FLOAT_EQ(employee->CurrentFlow(), 100);
    EXPECT_FALSE(employee->IsTired().Value());
}

TEST_F(EmployeeTest, TipsGatherUpToTheCapAndATapCollectsThemOnce) {
    Hire("ManicureTable", tableSlot);
    EXPECT_FALSE(employee->TryCollectTips()) << "nothing to collect";
    EXPECT_EQ(rewarded, 0);
    // Two services more than the cap of three; the extra tips are dropped, not kept for later.
    for (int i = 0; i < 5; ++i) ServeOne(tableSlot, "ManicureTable");
    EXPECT_EQ(employee->CollectedTips().Value(), 3);
    EXPECT_TRUE(employee->TryCollectTips());
    EXPECT_EQ(rewarded, 30);
    EXPECT_EQ(employee->CollectedTips().Value(), 0);
}

TEST_F(EmployeeTest, TheReceptionsEmployeeTakesNoTips) {
    Hire("Reception", receptionSlot);
    // The payoff stub would allow tips here as well, so the zero comes from the workplace being
    // the reception.
    for (int i = 0; i < 3; ++i) ServeOne(receptionSlot, "Reception");
    EXPECT_EQ(employee->CollectedTips().Value(), 0);
}

TEST_F(EmployeeTest, ARestRefillsTheFlowAndBoostsTheEmployeeForItsSkillsSeconds) {
    Hire("ManicureTable", tableSlot);
    employee->ForceSetFlow(5);
    ASSERT_TRUE(employee->IsTired().Value());
    employee->SetState(UnitStateType::Resting);
    EXPECT_TRUE(employee->IsResting());
    EXPECT_EQ(employee->Position(), engine::Vec2(30, 30)) << "on the seat";
    EXPECT_FALSE(employee->CanBeSelected()) << "a resting employee is not tapped";
    // Asking for another state during a rest has no effect; the employee leaves the seat only when
    // the rest is over.
    employee->SetState(UnitStateType::Idle);
    EXPECT_TRUE(employee->IsResting()) << "an unfinished rest is not cut short";
    // The boost checked below lasts one second and must still be running, so the rest has to end
    // in the last second of these 10.5. A rest much shorter than ten seconds would fail there.
    Play(10.5);
    EXPECT_FALSE(employee->IsResting());
    EXPECT_FLOAT_EQ(employee->CurrentFlow(), 100);
    EXPECT_FALSE(employee->IsTired().Value());
    EXPECT_EQ(employee->Position(), tableSlot.Last().employeeStand.position) << "back at work";
    // Without a skills table the boost lasts one second, and the boosted employee neither tires nor gains.
    EXPECT_TRUE(employee->IsUnderBaff());
    // Serving moves no clock, so this customer still falls within the boost and costs no flow.
    ServeOne(tableSlot, "ManicureTable");
    EXPECT_FLOAT_EQ(employee->CurrentFlow(), 100);
    Play(1.2);
    EXPECT_FALSE(employee->IsUnderBaff());
}

TEST_F(EmployeeTest, ABoostSavedMidwayGoesOnFromWhereItWas) {
    Hire("ManicureTable", tableSlot);
    SerializedEmployee record;
    record.Name = "Jane";
    record.FlowAmount = 64;
    record.CollectedTips = 2;
    // The end of a boost is saved as a moment of device time, not as a length. With 30 seconds
    // saved and 10 gone by before loading, 20 are left.
    record.BaffExpiresAt = deviceNow + 30'000;
    deviceNow += 10'000;  // loaded ten seconds later
    employee->Deserialize(record);
    EXPECT_NEAR(employee->BaffSecondsLeft(), 20, 1e-6);
    EXPECT_FLOAT_EQ(employee->CurrentFlow(), 64);
    EXPECT_EQ(employee->CollectedTips().Value(), 2);
    const SerializedEmployee saved = employee->Serialize();
    // Saving again gives the same moment as in the record, so repeated saves and loads do not
    // lengthen the boost.
    EXPECT_EQ(saved.BaffExpiresAt, deviceNow + 20'000);
    Play(21);
    EXPECT_FALSE(employee->IsUnderBaff());
    // Zero stands for no boost.
    EXPECT_EQ(employee->Serialize().BaffExpiresAt, 0);

    record.BaffExpiresAt = deviceNow - 1;
    employee->Deserialize(record);
    EXPECT_FALSE(employee->IsUnderBaff()) << "a boost that ended while away is dropped";
}

TEST_F(EmployeeTest, AWalkSkipsCornersAlreadyReachedAndFacesItsWay) {
    Hire("ManicureTable", tableSlot);
    employee->SetPosition({0, 0});
    // A fixed route whose first corner is where the employee stands and whose second is about 1.1
    // units away. Both are expected to be skipped.
    employee->SetPathFinder([](engine::Vec2, engine::Vec2) {
        return std::optional<std::vector<engine::Vec2>>({{0, 0}, {1, 0.5f}, {5, 0.5f}});
    });
    int arrived = 0;
    employee->MoveTo({5, 0.5f}, [&] { ++arrived; });
    EXPECT_EQ(skeleton->GetAnimationState()->Current(0)->AnimationName(), "sw_general_walking");
    EXPECT_EQ(skeleton->GetSkeleton()->ScaleX(), -1) << "walking right is the mirrored front view";
    Play(0.1);
    EXPECT_GT(employee->Position().x, 0.1f) << "one straight step to (5, 0.5)";
    // On the straight line to (5, 0.5), y is a tenth of x. Going by the corner (1, 0.5) would make
    // it half of x at first.
    EXPECT_NEAR(employee->Position().y, 0.5f * employee->Position().x / 5, 1e-3);
    Play(2);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(employee->Position(), engine::Vec2(5, 0.5f));

    // A direct route from here on. The target is 19.5 units up, too far to reach before Stop()
    // half a second later, so the arrival count must stay at 1.
    employee->SetPathFinder([](engine::Vec2 from, engine::Vec2 to) {
        return std::optional<std::vector<engine::Vec2>>({from, to});
    });
    employee->MoveTo({5, 20}, [&] { ++arrived; });
    EXPECT_EQ(skeleton->GetAnimationState()->Current(0)->AnimationName(), "ne_general_walking");
    EXPECT_EQ(skeleton->GetSkeleton()->ScaleX(), 1) << "walking up is the back view, unmirrored";
    Play(0.5);
    employee->Stop();
    Play(5);
    EXPECT_EQ(arrived, 1) << "a stopped walk never arrives";
}

TEST_F(EmployeeTest, WithoutAWayTheEmployeeIsPutThereAtOnce) {
    Hire("ManicureTable", tableSlot);
    int arrived = 0;
    // No path finder was set, so there is no route; the employee lands on the target and the
    // arrival callback still runs once.
    employee->MoveTo({-7, 3}, [&] { ++arrived; });
    Play(0.1);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(employee->Position(), engine::Vec2(-7, 3));
}

TEST_F(EmployeeTest, TheDirectionTablePicksTheWalkAndTheMirror) {
    Hire("ManicureTable", tableSlot);
    struct Case {
        engine::Vec2 to;
        const char* animation;
        float scaleX;
    };
    // Up gives the back view, down or level the front view. The sign of x alone does not settle
    // the mirror: going down, (-5, -1) is unmirrored but the steeper (-1, -5) is mirrored, and on
    // the right side it is the other way round.
    const Case cases[] = {
        {{-10, 0}, "sw_general_walking", 1}, {{1, 10}, "ne_general_walking", 1},
        {{5, 5}, "ne_general_walking", 1},   {{-5, 5}, "ne_general_walking", -1},
        {{-5, -1}, "sw_general_walking", 1}, {{-1, -5}, "sw_general_walking", -1},
        {{5, -1}, "sw_general_walking", -1}, {{1, -5}, "sw_general_walking", 1},
    };
    for (const Case& c : cases) {
        // Back to the origin each time, so that the target is also the direction of the walk.
        employee->SetPosition({0, 0});
        employee->OnMove(c.to);
        EXPECT_EQ(skeleton->GetAnimationState()->Current(0)->AnimationName(), c.animation)
            << c.to.x << "," << c.to.y;
        EXPECT_EQ(skeleton->GetSkeleton()->ScaleX(), c.scaleX) << c.to.x << "," << c.to.y;
    }
}

TEST_F(EmployeeTest, TheRestWindowChargesOnlyWhenASeatIsFree) {
    engine::Node& node = runtime.GetScenes().Persistent().CreateRoot("RestWindow");
    auto& window = node.AddComponent<EmployeeRestWindow>();
    window.Inject(bills);
    int rested = 0, noSeat = 0;
    // Reads the seat when asked, so a test can fill the sofa after the window has opened.
    window.SetSeatCheck([this] { return seats.free; });
    window.SetNoSeatAction([&] { ++noSeat; });
    // The balance is shared by the whole program rather than owned by the fixture, so the test
    // sets it before relying on it.
    PlayerData::SetHard(10);
    engine::Node& shownBefore = runtime.GetScenes().Persistent().CreateRoot("TiredButton");
    engine::Node& hiddenBefore = runtime.GetScenes().Persistent().CreateRoot("FlowBar");
    hiddenBefore.SetActive(false);
    window.Open([&] { ++rested; }, {&shownBefore, &hiddenBefore});
    EXPECT_FALSE(shownBefore.ActiveSelf()) << "hidden while the window is open";
    EXPECT_EQ(window.GetCost(), EmployeeRestWindow::kCost);
    // The sofa fills while the window is open. The check at the click has to catch this before any
    // gems are taken.
    seats.free = false;
    window.OnClick();
    EXPECT_EQ(PlayerData::HardMoney(), 10) << "a full sofa costs nothing";
    EXPECT_EQ(noSeat, 1);
    EXPECT_EQ(rested, 0);
    EXPECT_FALSE(window.IsShown());
    EXPECT_TRUE(shownBefore.ActiveSelf());
    EXPECT_FALSE(hiddenBefore.ActiveSelf()) << "what was hidden before stays hidden";

    seats.free = true;
    window.Open([&] { ++rested; }, {});
    window.OnClick();
    EXPECT_EQ(PlayerData::HardMoney(), 10 - EmployeeRestWindow::kCost);
    EXPECT_EQ(rested, 1);

    // One gem is below the cost. Unlike the full sofa, this leaves the window open and does not
    // run the rest callback.
    PlayerData::SetHard(1);
    window.Open([&] { ++rested; }, {});
    window.OnClick();
    EXPECT_EQ(rested, 1) << "not enough gems";
    EXPECT_TRUE(window.IsShown()) << "the window stays for the shop to answer";
}

}  // namespace
}  // namespace veloria
