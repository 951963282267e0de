/*
 * Checks how an employee moves between idling, working and resting. Each test places the table
 * first, because Hire needs its model and Table() needs the spawned station, and then Hire starts
 * the state machine and completes the first walk. Work begins and ends as the station's busy state
 * changes, without a frame passing, while a rest runs on the scheduler and needs Frames. The fake
 * employee records poses, facings and calls, and the seats decide whether a rest can start.
 */
#include "game/simulation_queues/simulation_fixture.h"

#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/simulation/employees/employee_state_machine.h"
#include "game/simulation/employees/i_employee.h"

namespace simulation_test {
namespace {

/// Seats that can run out.
class Seats final : public IRestSeats {
public:
    // Unregister only counts and does not give the seat back, so a second rest in one test needs
    // this raised by hand.
    int free = 1;
    int unregistered = 0;
    std::optional<RestSeat> TryRegister(IRestable&) override {
        if (free == 0) return std::nullopt;
        --free;
        return RestSeat{{50, 50}, -1};
    }
    void Unregister(IRestable&) override { ++unregistered; }
};

// Unlike the fake customer, it takes its new position as soon as MoveTo is called; only the
// arrival callback waits for Arrive(). Tests can therefore check the destination without ending
// the walk.
class FakeEmployee final : public IEmployee {
public:
    std::string name = "Jane";
    IWorkplace* workplace = nullptr;
    float moveDuration = 1;
    float scaleX = 1;
    float flow = 100;
    engine::Vec2 position{0, 0};
    std::function<void()> pendingArrival;
    std::vector<std::string> animations;
    std::vector<float> facings;
    int noPlaces = 0;
    int starts = 0;
    bool workBubble = false;
    // Null until Hire has built the machine, which itself needs the employee first. IsResting and
    // StartWork check for this, so they can be called during hiring.
    EmployeeStateMachine* machine = nullptr;

    IRestable* AsRestable() override { return reinterpret_cast<IRestable*>(this); }
    [[nodiscard]] std::string_view Name() const override { return name; }
    [[nodiscard]] IWorkplace* AssignedWorkplace() const override { return workplace; }
    [[nodiscard]] bool IsResting() const override { return machine && machine->IsResting(); }
    void StartWork() override {
        ++starts;
        if (machine) machine->SetState(UnitStateType::Working);
    }
    void MoveTo(engine::Vec2 point, std::function<void()> onArrival) override {
        position = point;
        pendingArrival = std::move(onArrival);
    }
    // Cancels just the arrival; the position has already jumped to the target.
    void Stop() override { pendingArrival = nullptr; }
    void SetPosition(engine::Vec2 point) override { position = point; }
    [[nodiscard]] float MoveDuration() const override { return moveDuration; }
    [[nodiscard]] float SkeletonScaleX() const override { return scaleX; }
    void SetSkeletonScaleX(float value) override { scaleX = value; }
    void SetAnimation(std::string_view animation, float facing) override {
        animations.emplace_back(animation);
        facings.push_back(facing);
    }
    void PlayTeleportFX(bool) override {}
    void ChangeSorting(int) override {}
    void ResetSorting() override {}
    void ShowWorkUI(bool show) override { workBubble = show; }
    void UpdateFillWork(float) override {}
    [[nodiscard]] engine::Vec2 Position() const override { return position; }
    [[nodiscard]] float BoostMultiplier() const override { return 1; }
    void OnDoneWork(ICustomer&) override {}
    void NoPlacesForRestTween() override { ++noPlaces; }
    // Keeps the flow within 0 to 100, so a refill that runs slightly past its end still reads
    // exactly 100.
    void ForceSetFlow(float value) override { flow = std::clamp(value, 0.0f, 100.0f); }
    void Arrive() {
        // Takes the callback out before running it, so an arrival that starts another walk does
        // not lose it. Without a pending walk nothing happens.
        if (auto arrival = std::exchange(pendingArrival, nullptr)) arrival();
    }
};

class EmployeeStatesTest : public SalonTest {
protected:
    Seats seats;
    FakeEmployee employee;
    // Declared after the employee and seats it refers to, so it is destroyed before them. The
    // scheduler and slots belong to the base fixture and outlive it too.
    std::unique_ptr<EmployeeStateMachine> machine;
    int restsDone = 0;
    int sentToRest = 0;
    int doneRestEvents = 0;

    // Order matters: the workplace is assigned before the machine starts, and both subscriptions
    // exist before Start so that no event is missed. The final Arrive ends the walk to the table,
    // leaving the employee settled there.
    void Hire(WorkplaceModel& workplace) {
        employee.workplace = &workplace;
        workplace.AssignEmployee(&employee);
        machine = std::make_unique<EmployeeStateMachine>(employee, seats, scheduler, [this] { ++restsDone; });
        employee.machine = machine.get();
        EventsHolder<OnSentToRest>::Subscribe(lifetime, [this](const OnSentToRest&) { ++sentToRest; });
        EventsHolder<OnDoneRest>::Subscribe(lifetime, [this](const OnDoneRest&) { ++doneRestEvents; });
        machine->Start();
        employee.Arrive();
    }
    Station& Table() { return tableSlot.Last(); }
    // Gives the customer straight to the table's model, bypassing the queues, so the customer need
    // not be spawned.
    void Serve(FakeCustomer& customer) { Workplace("ManicureTable").ProcessCustomer(customer); }
};

TEST_F(EmployeeStatesTest, AnEmployeeIdlesAtItsWorkplaceAndWorksWhileACustomerIsServed) {
    WorkplaceModel& table = Placed("ManicureTable", tableSlot);
    // Set before Hire because the idle pose is recorded on arrival; a scale of -1 is expected to
    // come back as a facing of -1.
    Table().rigScale = -1;
    Hire(table);
    EXPECT_EQ(employee.position.x, Table().employeeStand.position.x);
    EXPECT_EQ(employee.animations.back(), "sw_spec_idle");
    EXPECT_EQ(employee.facings.back(), -1);

    FakeCustomer& customer = NewCustomer();
    Serve(customer);
    EXPECT_EQ(machine->CurrentStateType(), UnitStateType::Working);
    EXPECT_EQ(employee.animations.back(), "sw_spec_working");
    EXPECT_TRUE(employee.workBubble);
    // No frame follows: the employee leaves Working within this call, as the station's properties
    // change.
    Table().FinishService();
    EXPECT_EQ(machine->CurrentStateType(), UnitStateType::Idle);
    EXPECT_FALSE(employee.workBubble);
}

// One row of the pose table: what the employee and station are like, and the animation and facing
// expected from them.
struct PoseCase {
    const char* name;
    const char* employeeName;
    bool depilationChair;
    bool depilation;
    const char* animation;
    float facing;
};

class WorkingPoseTest : public EmployeeStatesTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(WorkingPoseTest, TheWorkingPoseSuitsTheEmployeeAndTheStation) {
    const PoseCase c = GetParam();
    WorkplaceModel& table = Placed("ManicureTable", tableSlot);
    // The station exists only after Placed, and its flags must be set before Serve, when the
    // working pose is chosen.
    Table().depilationChair = c.depilationChair;
    Table().depilation = c.depilation;
    Table().rigScale = 1;
    employee.name = c.employeeName;
    Hire(table);
    Serve(NewCustomer());
    EXPECT_EQ(employee.animations.back(), c.animation);
    EXPECT_EQ(employee.facings.back(), c.facing);
}

// The second animation needs a depilation chair without depilation; with both flags set the plain
// pose stays. Two rows depend on the employee's name alone: one changes the animation, the other
// turns the facing to -1 although the rig scale is 1. Row names become test names, so they must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Poses, WorkingPoseTest,
    ::testing::Values(PoseCase{"plain", "Jane", false, false, "sw_spec_working", 1},
                      PoseCase{"depilation", "Jane", true, true, "sw_spec_working", 1},
                      PoseCase{"epilation", "Jane", true, false, "sw_spec_working2", 1},
                      PoseCase{"receptionist", "Tamara", false, false, "sw_general_reception_2", 1},
                      PoseCase{"mirrored", "Kamilla", false, false, "sw_spec_working", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmployeeStatesTest, AStoppedWorkStateNoLongerFollowsTheStation) {
    WorkplaceModel& table = Placed("ManicureTable", tableSlot);
    Hire(table);
    Serve(NewCustomer());
    ASSERT_EQ(machine->CurrentStateType(), UnitStateType::Working);
    // Freeing the station normally sends the employee to Idle. After a forced stop there is no
    // current state, so a subscription still alive would show up as a new one.
    machine->ForceStop();
    Table().FinishService();
    EXPECT_EQ(machine->CurrentState(), nullptr) << "the dropped subscription asked for nothing";
}

TEST_F(EmployeeStatesTest, ARestRefillsTheFlowOverTenSecondsAtNormalSpeed) {
    WorkplaceModel& table = Placed("ManicureTable", tableSlot);
    Hire(table);
    employee.flow = 10;
    machine->SetState(UnitStateType::Resting);
    EXPECT_EQ(sentToRest, 1);
    EXPECT_EQ(employee.position.x, 50);
    EXPECT_EQ(employee.animations.back(), "sw_spec_idle");
    EXPECT_EQ(employee.facings.back(), -1) << "faces the way its seat does";
    // 50 frames of 0.1 are 5 of the 10 seconds, and the flow is expected at 50 although it began
    // at 10. The refill follows the elapsed share of the rest, not the starting value.
    Frames(50);
    EXPECT_NEAR(employee.flow, 50, 0.01);
    EXPECT_TRUE(employee.IsResting());

    // Half-rested, it ignores every call back to work; another rest changes nothing.
    machine->SetState(UnitStateType::Working);
    machine->SetState(UnitStateType::Idle);
    machine->SetState(UnitStateType::Resting);
    EXPECT_EQ(machine->CurrentStateType(), UnitStateType::Resting);
    EXPECT_EQ(sentToRest, 1);

    // Completes the 10 seconds. The callback and the event each fire once, and the employee is
    // back at the table, its scale restored from the seat's -1.
    Frames(50);
    EXPECT_FLOAT_EQ(employee.flow, 100);
    EXPECT_EQ(restsDone, 1);
    EXPECT_EQ(doneRestEvents, 1);
    EXPECT_EQ(machine->CurrentStateType(), UnitStateType::Idle);
    EXPECT_EQ(employee.position.x, Table().employeeStand.position.x);
    EXPECT_FLOAT_EQ(employee.scaleX, 1);
}

TEST_F(EmployeeStatesTest, AFastEmployeeRestsShorterAndReturnsToABusyWorkplaceWorking) {
    WorkplaceModel& table = Placed("ManicureTable", tableSlot);
    employee.moveDuration = 3;
    Hire(table);
    machine->SetState(UnitStateType::Resting);
    auto& rest = static_cast<EmployeeRestState&>(machine->GetState(UnitStateType::Resting));
    // The ten seconds are divided by MoveDuration: 10 / 3 is about 3.33.
    EXPECT_NEAR(rest.RestSeconds(), 10.0f / 3, 1e-5);
    Serve(NewCustomer());  // a customer sits down while the employee is away
    EXPECT_EQ(machine->CurrentStateType(), UnitStateType::Resting);
    // 33 frames make 3.3 seconds, just short of 3.33; two more reach 3.5 and end the rest. The
    // station is still busy then, so the employee goes to Working instead of Idle.
    Frames(33);
    EXPECT_EQ(machine->CurrentStateType(), UnitStateType::Resting);
    Frames(2);
    EXPECT_EQ(machine->CurrentStateType(), UnitStateType::Working);
    EXPECT_EQ(employee.animations.back(), "sw_spec_working");
}

TEST_F(EmployeeStatesTest, WithoutAFreeSeatTheEmployeeStaysAtItsWorkplace) {
    WorkplaceModel& table = Placed("ManicureTable", tableSlot);
    Hire(table);
    // Taken away after hiring, so the attempt to rest finds no seat. It must neither announce a
    // rest nor move the employee.
    seats.free = 0;
    machine->SetState(UnitStateType::Resting);
    EXPECT_EQ(employee.noPlaces, 0) << "the bubble comes a frame later";
    Frame();
    EXPECT_EQ(employee.noPlaces, 1);
    EXPECT_EQ(sentToRest, 0);
    EXPECT_EQ(machine->CurrentStateType(), UnitStateType::Idle);
    EXPECT_EQ(employee.position.x, Table().employeeStand.position.x);
}

TEST_F(EmployeeStatesTest, AnEmployeeOfARemovedWorkplaceTreatsItAsFree) {
    WorkplaceModel& table = Placed("ManicureTable", tableSlot);
    Hire(table);
    machine->SetState(UnitStateType::Resting);
    table.Deconstruct();
    // 10.1 seconds, one frame more than the full rest. The removed table no longer counts as busy,
    // so the rest ends in Idle.
    Frames(101);
    EXPECT_EQ(machine->CurrentStateType(), UnitStateType::Idle);
    EXPECT_EQ(restsDone, 1);
}

TEST_F(EmployeeStatesTest, AStoppedRestReportsItsEndOnce) {
    WorkplaceModel& table = Placed("ManicureTable", tableSlot);
    Hire(table);
    machine->SetState(UnitStateType::Resting);
    machine->ForceStop();
    // The end is announced during ForceStop itself. The next frame must not announce it again, and
    // restsDone stays 0 because that callback belongs to rests that ran their full time.
    EXPECT_EQ(doneRestEvents, 1);
    Frame();  // the cancelled wait hands the employee back to its workplace
    EXPECT_EQ(machine->CurrentStateType(), UnitStateType::Idle);
    EXPECT_EQ(doneRestEvents, 1);
    EXPECT_EQ(restsDone, 0);
}

}  // namespace
}  // namespace simulation_test
