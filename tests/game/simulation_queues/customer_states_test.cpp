/*
 * Drives single customers through the salon's state machine and checks state, queue, walk and mood
 * after each step. Nothing walks by itself: a state asks for a walk, and the test ends it with
 * Arrive, which lets the machine go on. A workplace's FinishService hands its customer to the next
 * queue, and Frame or Frames lets time pass for patience and for moves up the line. The order of
 * these calls is therefore the scenario itself, and one Arrive more or less puts the customer at a
 * different stage.
 */
#include "simulation_fixture.h"

#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"

namespace simulation_test {
namespace {

class CustomerStatesTest : public SalonTest {
protected:
    void SetUp() override {
        SalonTest::SetUp();
        if (openSalon) OpenSalon();
    }
    // Read in SetUp, so a derived fixture has to change it in its constructor, which gtest runs
    // earlier.
    bool openSalon = true;
    // Looked up on each call, because placing a workplace again gives its slot a new station and a
    // kept reference would still name the old one.
    Station& Desk() { return receptionSlot.Last(); }
    Station& Table() { return tableSlot.Last(); }
    Station& Register() { return registerSlot.Last(); }

    /// A customer spawned inside, walked up to the reception's line and standing in it.
    FakeCustomer& Queued() {
        // The default spawn point is the entrance, so Spawn leads straight to queuing and Arrive
        // ends the walk to the line. With nobody ahead and the desk free, the customer comes back
        // already in Service, on its way to the desk; otherwise it comes back holding a place in
        // the line.
        FakeCustomer& customer = NewCustomer();
        customer.Spawn();
        customer.Arrive();
        return customer;
    }
};

// One visit from the street to the pool. Each stop takes two arrivals, the first at the line and
// the second at the workplace, and only then can the service be finished.
TEST_F(CustomerStatesTest, ACustomerWalksTheWholeRoadAndLeavesPaid) {
    FakeCustomer& customer = NewCustomer();
    customer.spawn = SpawnPoint::East;
    customer.Spawn();
    EXPECT_EQ(customer.State(), UnitStateType::GoingToSalon);
    EXPECT_EQ(customer.walkPath, "ToSalonFromEast");
    ASSERT_TRUE(customer.Arrive());
    EXPECT_EQ(customer.State(), UnitStateType::Queuing);

    // Each stop: walk up to the workplace, be served, and be handed to the next queue.
    struct Stop {
        Station& station;
        ICustomerQueue* queue;
    };
    // The stops must be listed in the order of the road, since each FinishService is what puts the
    // customer into the queue that the next round expects.
    for (const Stop& stop :
         {Stop{Desk(), mainQueue.get()}, Stop{Table(), tableQueue.get()}, Stop{Register(), payQueue.get()}}) {
        ASSERT_EQ(customer.CurrentQueue(), stop.queue);
        ASSERT_EQ(customer.State(), UnitStateType::Queuing);
        ASSERT_TRUE(customer.Arrive()) << "walks up to the empty line";
        ASSERT_EQ(customer.State(), UnitStateType::Service);
        ASSERT_TRUE(customer.Arrive()) << "walks to the workplace";
        EXPECT_EQ(stop.station.current.Value(), &customer);
        EXPECT_EQ(customer.CurrentMovingState(), MovingState::Processing);
        stop.station.FinishService();
    }
    EXPECT_EQ(customer.State(), UnitStateType::Left);
    EXPECT_EQ(customer.CurrentMovingState(), MovingState::LeavingPaid);
    // The way out leads back to the side the customer came from, here East.
    EXPECT_EQ(customer.walkPath, "ToEastFromCashier");
    EXPECT_EQ(customer.walkAnimation, "happy");
    EXPECT_EQ(customer.experience, std::vector<std::string>{"1"});
    // Leaving is a walk too: the customer goes back to the pool only when it ends.
    ASSERT_TRUE(customer.Arrive());
    EXPECT_TRUE(customer.pooled);
    for (auto* queue :
         {static_cast<ICustomerQueue*>(mainQueue.get()), static_cast<ICustomerQueue*>(tableQueue.get()),
          static_cast<ICustomerQueue*>(payQueue.get())}) {
        EXPECT_EQ(queue->QueueCount(), 0);
        EXPECT_EQ(queue->ProcessingCustomer().Value(), nullptr);
    }
}

TEST_F(CustomerStatesTest, ACustomerSpawnedAtTheEntranceQueuesAtOnce) {
    FakeCustomer& customer = NewCustomer();
    customer.Spawn();
    EXPECT_EQ(customer.State(), UnitStateType::Queuing);
    EXPECT_TRUE(customer.walkPath.empty());
    EXPECT_EQ(customer.CurrentQueue(), mainQueue.get());
}

// With one customer at the desk and two in the line, only the one at place 1 loses patience: 20
// frames of a tenth of a second take it from 30 to 28.
TEST_F(CustomerStatesTest, TheLineMovesUpAndOnlyTheWaitingLosePatience) {
    FakeCustomer& head = Queued();
    ASSERT_EQ(head.State(), UnitStateType::Service);
    head.Arrive();  // at the desk, being served
    FakeCustomer& second = Queued();
    FakeCustomer& third = Queued();
    EXPECT_EQ(mainQueue->PointHolder(0), &second);
    EXPECT_EQ(mainQueue->PointHolder(1), &third);
    Frames(20);  // two seconds
    EXPECT_FLOAT_EQ(second.patience, 30) << "the head of the line keeps its patience";
    EXPECT_NEAR(third.patience, 28, 1e-3);

    Desk().FinishService();  // the head moves on; the second steps up to the desk
    // The line moves in a frame, not inside FinishService, so a frame has to pass before the
    // second customer has its new target.
    Frame();
    ASSERT_TRUE(second.walkTarget.has_value());
    EXPECT_EQ(second.walkTarget->x, Desk().customerStand.position.x);
    second.Arrive();
    EXPECT_EQ(second.State(), UnitStateType::Service);
    // Place 0 is empty now that the second customer is in service. The third needs a frame to
    // notice this and an arrival to complete the step.
    Frame();
    ASSERT_TRUE(third.Arrive()) << "the third steps up to the front place";
    EXPECT_EQ(mainQueue->PointHolder(0), &third);
    EXPECT_EQ(mainQueue->PointHolder(1), nullptr);
}

TEST_F(CustomerStatesTest, ACustomerOutOfPatienceLeavesSad) {
    // Scenes are switched off so that running out of patience can end only in leaving, not in a
    // scandal.
    scandalsOn.Set(false);
    FakeCustomer& head = Queued();
    head.Arrive();
    // Takes the front place, where patience does not drain. Without it the impatient customer
    // would stand there itself and never run out.
    FakeCustomer& waiting = Queued();
    FakeCustomer& impatient = Queued();
    impatient.patience = 0.25f;
    // Set after the spawn, so it affects only the way out.
    impatient.spawn = SpawnPoint::West;
    // Three frames take 0.3 seconds, just more than the 0.25 left.
    Frames(3);
    EXPECT_EQ(impatient.State(), UnitStateType::Left);
    EXPECT_EQ(impatient.CurrentMovingState(), MovingState::LeavingSad);
    EXPECT_EQ(impatient.walkPath, "ToWestFromMain");
    EXPECT_EQ(impatient.walkAnimation, "sad");
    EXPECT_EQ(impatient.emojis.back(), Emoji::Sad);
    EXPECT_FALSE(mainQueue->Queue().HasCustomerInQueue(impatient));
    EXPECT_EQ(waiting.State(), UnitStateType::Queuing);
}

TEST_F(CustomerStatesTest, WithTheRegistryFullTiredCustomersOnlyShowDiscontent) {
    FakeCustomer& head = Queued();
    head.Arrive();
    Queued();
    FakeCustomer& tired = Queued();
    // The same customer is entered twice only to use up the registry's places. It makes no scene
    // itself and stays at the desk.
    ASSERT_TRUE(scandals.TryToAddScandalist(&head));
    ASSERT_TRUE(scandals.TryToAddScandalist(&head));
    // A fifth of 30 is 6, so 2 is well inside the tired range. Five frames leave about 1.5, which
    // is enough to show discontent but not to leave.
    tired.patience = 2;  // tired below a fifth of its 30 seconds
    Frames(5);
    EXPECT_EQ(tired.State(), UnitStateType::Queuing);
    ASSERT_FALSE(tired.emojis.empty());
    EXPECT_EQ(tired.emojis.front(), Emoji::Discontent);
    // With no place for a scene, patience goes on draining: 25 frames in all take 2.5 seconds from
    // the 2 it had.
    Frames(20);
    EXPECT_EQ(tired.State(), UnitStateType::Left);
}

// Repeats one scene many times, because the outcome is a roll. Whichever way it falls, the
// customer's state, the line and the registry have to agree.
TEST_F(CustomerStatesTest, ATiredCustomerRollsOnceForAScene) {
    int scenes = 0;
    int calm = 0;
    for (int trial = 0; trial < 60; ++trial) {
        FakeCustomer& head = Queued();
        head.Arrive();
        Queued();
        FakeCustomer& tired = Queued();
        tired.patience = 2;
        // One frame is enough for the roll, as the customer is already tired when the frame
        // begins.
        Frame();
        if (tired.State() == UnitStateType::Scandalist) {
            ++scenes;
            EXPECT_FALSE(mainQueue->Queue().HasCustomerInQueue(tired));
            EXPECT_EQ(scandals.Count(), 1u);
        } else {
            ++calm;
            EXPECT_EQ(scandals.Count(), 0u) << "a failed roll leaves the registry as it was";
            const float patience = tired.patience;
            // A second roll in these frames could turn the customer into a scandalist, so the
            // unchanged state also shows that the roll is not repeated.
            Frames(5);
            EXPECT_FLOAT_EQ(tired.patience, patience) << "no more waiting until the line moves";
            EXPECT_EQ(tired.State(), UnitStateType::Queuing);
        }
        // Each trial needs an empty line, a free desk and a registry at zero. The customers are
        // destroyed only after the queue and the desk have let go of them, since both refer to
        // them by address.
        for (auto& customer : customers) customer->ReturnToPool();
        mainQueue->CleanQueue();
        Desk().FinishService();
        customers.clear();
        scandals = ScandalService();
    }
    // The two counts add up to 60, so these bounds accept 9 to 29 scenes. They are wide enough for
    // chance but catch a roll that always or almost never succeeds.
    EXPECT_GT(scenes, 8);
    EXPECT_GT(calm, 30);
}

// The first customer is kept on its way to the table, so the second has to wait at the table's
// front place and is the one that clearing the line must send off.
TEST_F(CustomerStatesTest, ClearingTheLineOfARemovedWorkplaceSendsItsCustomersAway) {
    FakeCustomer& first = Queued();
    first.Arrive();
    Desk().FinishService();
    ASSERT_EQ(first.CurrentQueue(), tableQueue.get());
    first.Arrive();  // walking up to the table
    FakeCustomer& second = Queued();
    second.Arrive();
    Desk().FinishService();
    second.Arrive();  // waiting at the table's front place
    ASSERT_TRUE(tableQueue->Queue().HasCustomerInQueue(second));

    // The workplace goes first and its line is cleared after it, so the customer has no table left
    // to wait for and leaves sad.
    Workplace("ManicureTable").Deconstruct();
    tableQueue->CleanQueue();
    EXPECT_EQ(second.State(), UnitStateType::Left);
    EXPECT_EQ(second.CurrentMovingState(), MovingState::LeavingSad);
    EXPECT_EQ(tableQueue->PointHolder(0), nullptr);
}

// The reception looks for the next queue when its service ends. Finding none, it does not send the
// customer on to the register: the customer leaves at once, by the cashier's exit and in the paid
// mood.
TEST_F(CustomerStatesTest, WithNoWorkplaceLeftAfterTheReceptionTheCustomerLeavesAsPaid) {
    FakeCustomer& customer = Queued();
    customer.Arrive();
    Workplace("ManicureTable").Deconstruct();
    Desk().FinishService();
    EXPECT_EQ(customer.State(), UnitStateType::Left);
    EXPECT_EQ(customer.CurrentMovingState(), MovingState::LeavingPaid);
    EXPECT_EQ(customer.walkPath, "ToWestFromCashier");
    EXPECT_EQ(payQueue->QueueCount(), 0);
}

TEST_F(CustomerStatesTest, ACustomerWhoseWorkplaceVanishesOnTheWayLeavesSad) {
    FakeCustomer& customer = Queued();
    ASSERT_EQ(customer.State(), UnitStateType::Service);
    // The customer is in Service but has not reached the desk yet. Its arrival is the moment when
    // the missing workplace is noticed.
    Workplace("Reception").Deconstruct();
    customer.Arrive();
    EXPECT_EQ(customer.State(), UnitStateType::Left);
    EXPECT_EQ(customer.CurrentMovingState(), MovingState::LeavingSad);
    EXPECT_EQ(mainQueue->ProcessingCustomer().Value(), nullptr) << "the reception waits for nobody";
}

// Brings one customer to the register and a second into the line behind it, then destroys the line
// under them.
TEST_F(CustomerStatesTest, ACustomerInADestroyedLineLeavesSad) {
    FakeCustomer& first = Queued();
    for (Station* station : {&Desk(), &Table()}) {
        first.Arrive();  // at the workplace
        station->FinishService();
        first.Arrive();  // into the next, empty line
    }
    first.Arrive();  // paying at the register
    FakeCustomer& second = Queued();
    // The second customer stops one arrival short of the first: its last one, after the loop, only
    // brings it into the pay line, as the register is taken.
    for (Station* station : {&Desk(), &Table()}) {
        second.Arrive();
        station->FinishService();
        if (station == &Desk()) second.Arrive();
    }
    second.Arrive();  // in the pay line, behind the one paying
    ASSERT_EQ(second.CurrentQueue(), payQueue.get());
    ASSERT_EQ(second.State(), UnitStateType::Queuing);
    // Cleared before the queue is destroyed, so that payoff does not keep the address of a queue
    // that is gone.
    payoff.queue = nullptr;
    payQueue.reset();  // the register was removed with its line
    // The customer finds out in its next update, not at the moment of destruction.
    Frame();
    EXPECT_EQ(second.State(), UnitStateType::Left);
    EXPECT_EQ(second.CurrentMovingState(), MovingState::LeavingSad);
}

TEST_F(CustomerStatesTest, ResumingAQueuingCustomerRefillsItsPatienceWithoutJumpingTheLine) {
    FakeCustomer& head = Queued();
    head.Arrive();
    FakeCustomer& second = Queued();
    FakeCustomer& third = Queued();
    Frames(10);
    ASSERT_LT(third.patience, 30);
    // After ten frames third has about 29 of its 30 left. The flag is cleared by hand because the
    // machine is resumed directly here.
    third.OnPause();
    third.paused = false;
    third.machine->OnResume();
    EXPECT_FLOAT_EQ(third.patience, 30);
    // Resuming starts the queuing state again, which must not be taken as a fresh arrival: second
    // still holds place 0, so no walk may begin.
    EXPECT_FALSE(third.pendingArrival) << "its place ahead is taken: it waits";
    EXPECT_EQ(mainQueue->PointHolder(0), &second);
    EXPECT_EQ(mainQueue->PointHolder(1), &third);
}

TEST_F(CustomerStatesTest, AResumedScandalistStartsItsSceneAgain) {
    int happened = 0;
    EventsHolder<OnScandalHappened>::Subscribe(lifetime, [&](const OnScandalHappened&) { ++happened; });
    FakeCustomer& customer = Queued();
    customer.machine->MakeScandalist();
    EXPECT_EQ(happened, 1);
    EXPECT_EQ(customer.walkAnimation, "general_walking_sad");
    EXPECT_EQ(customer.sounds, std::vector<std::string>{"RageM"});
    customer.Arrive();
    EXPECT_TRUE(customer.annoyed);
    // Pausing comes after the customer has reached its spot, so the resume has to restart a scene
    // in progress, and the event is raised a second time.
    customer.machine->OnPause();
    customer.machine->OnResume();
    EXPECT_EQ(happened, 2);
}

// While the additional zone is closed its spot does not count, however near it is. Once it is
// open, the distance from the customer decides.
TEST_F(CustomerStatesTest, AScandalistMakesItsSceneAtTheNearerOpenSpot) {
    struct Case {
        bool zoneOpen;
        engine::Vec2 from;
        engine::Vec2 spot;
    };
    // From (11, -18) the far spot is about 15.5 away and the one in the zone less than 1, so the
    // first two cases differ only by the zone being open.
    for (const Case& c : {Case{false, {11, -18}, {24.2f, -9.8f}}, Case{true, {11, -18}, {11.3f, -18.8f}},
                          Case{true, {25, -9}, {24.2f, -9.8f}}}) {
        floor.additionalZone = c.zoneOpen;
        FakeCustomer& customer = NewCustomer();
        customer.position = c.from;
        customer.machine->MakeScandalist();
        ASSERT_TRUE(customer.walkTarget.has_value());
        // The target may lie up to 2 from the spot on each axis, so the exact point is not
        // checked.
        EXPECT_LE(std::abs(customer.walkTarget->x - c.spot.x), 2.0f);
        EXPECT_LE(std::abs(customer.walkTarget->y - c.spot.y), 2.0f);
    }
}

TEST_F(CustomerStatesTest, ACalmedScandalistIsDoneAndLeavesTheRegistry) {
    FakeCustomer& customer = Queued();
    // Entered by hand, because the scene is started directly through the machine and the count has
    // to fall back to 0 at the end.
    ASSERT_TRUE(scandals.TryToAddScandalist(&customer));
    customer.machine->MakeScandalist();
    customer.Arrive();
    FakeCustomer& other = Queued();
    // The event goes to every listener, so a scandalist has to compare the customer in it with
    // itself.
    EventsHolder<OnScandalistCalmedDown>::Invoke(OnScandalistCalmedDown{other.AsCustomer()});
    EXPECT_FALSE(customer.machine->IsStateDone()) << "another customer's calm-down";
    EventsHolder<OnScandalistCalmedDown>::Invoke(OnScandalistCalmedDown{customer.AsCustomer()});
    EXPECT_TRUE(customer.machine->IsStateDone());
    EXPECT_EQ(customer.CurrentMovingState(), MovingState::LeavingNormal);
    EXPECT_EQ(scandals.Count(), 0u);

    // A scene that was stopped no longer listens.
    customer.machine->ForceStopStates();
    EXPECT_EQ(customer.State(), UnitStateType::Idle);
    EventsHolder<OnScandalistIgnored>::Invoke(OnScandalistIgnored{customer.AsCustomer()});
    EXPECT_EQ(customer.CurrentMovingState(), MovingState::LeavingNormal);
}

// A customer fresh from the pool has no state to pause or resume, and both calls must leave it
// idle.
TEST_F(CustomerStatesTest, ARestRequestKeepsTheCurrentStateAndPausingNothingIsHarmless) {
    FakeCustomer& customer = NewCustomer();
    customer.machine->OnPause();  // just taken from the pool: no state yet
    customer.machine->OnResume();
    EXPECT_EQ(customer.State(), UnitStateType::Idle);
    customer.Spawn();
    BaseUnitState* queuing = customer.CurrentState();
    // Resting is only noted as a request. Comparing the state's address shows that queuing was
    // neither left nor entered again.
    customer.machine->SetState(UnitStateType::Resting);
    EXPECT_EQ(customer.CurrentState(), queuing);
    EXPECT_EQ(customer.restRequests, 1);
}

TEST_F(CustomerStatesTest, WithoutAQueueACustomerLeavesWithoutASadFace) {
    FakeCustomer& customer = NewCustomer();
    customer.Spawn();
    // Stops the queuing that Spawn began, so that the state is entered anew, this time with no
    // queue to stand in.
    customer.machine->ForceStopStates();
    customer.currentQueue = nullptr;
    customer.machine->SetState(UnitStateType::Queuing);
    EXPECT_EQ(customer.State(), UnitStateType::Left);
    EXPECT_TRUE(customer.emojis.empty());
}

class TutorialCustomerTest : public CustomerStatesTest {
protected:
    // Keeps SetUp from placing the workplaces, so each test decides which ones stand and when.
    TutorialCustomerTest() { openSalon = false; }

    /// A customer served at the reception and the table of a salon without a register.
    FakeCustomer& ServedAtTheTable() {
        // Only two workplaces are placed, so the end of the table's service finds no register to
        // send the customer to. What happens then depends on the tutorial flag, which a test must
        // set before calling this.
        Placed("Reception", receptionSlot);
        Placed("ManicureTable", tableSlot);
        FakeCustomer& customer = Queued();
        customer.Arrive();
        Desk().FinishService();
        customer.Arrive();
        customer.Arrive();
        Table().FinishService();
        return customer;
    }
};

TEST_F(TutorialCustomerTest, TheTutorialsCustomerWaitsForTheRegisterToBePlaced) {
    tutorial.forced = true;
    FakeCustomer& customer = ServedAtTheTable();
    EXPECT_EQ(customer.State(), UnitStateType::Service) << "no register yet: it waits where it is";
    EXPECT_EQ(customer.animations.back(), "sw_guest_idle");
    EXPECT_FALSE(customer.paused);

    // Placing the register is what releases the waiting customer. It joins the pay line at once
    // but stays paused.
    Placed("CashRegister", registerSlot);
    EXPECT_EQ(customer.State(), UnitStateType::Queuing);
    EXPECT_EQ(customer.CurrentQueue(), payQueue.get());
    EXPECT_TRUE(customer.paused) << "it goes on with the simulation";
}

TEST_F(TutorialCustomerTest, OutsideTheTutorialAServedCustomerWithoutARegisterLeavesWithoutPaying) {
    // The flag is left alone here, so the customer does not wait. Its moving state is LeavingPaid
    // although there was no register to pay at.
    FakeCustomer& customer = ServedAtTheTable();
    EXPECT_EQ(customer.State(), UnitStateType::Left);
    EXPECT_EQ(customer.CurrentMovingState(), MovingState::LeavingPaid);
}

}  // namespace
}  // namespace simulation_test
