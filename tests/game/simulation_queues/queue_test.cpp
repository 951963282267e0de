/*
 * Tests the table, reception and payoff queues without the customers' own walking. A customer
 * first joins with TryAddCustomerToQueue and takes a place; ProcessCustomer then answers whether
 * it may go to the workplace, and if so makes it the processing customer and frees its place. That
 * role ends when the station finishes its service, when the workplace is removed or when the
 * customer returns to the pool. The tests play both sides by hand, so they set currentQueue and
 * register customers at stations themselves where a walk would have done it.
 */
#include "simulation_fixture.h"

#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"

namespace simulation_test {
namespace {

/// Customers that only stand in lines: the queues are driven by hand.
class QueueTest : public SalonTest {
protected:
    // Only points the customer at the table's queue. It holds no place until the test adds it.
    FakeCustomer& Waiting() {
        FakeCustomer& customer = NewCustomer();
        customer.currentQueue = tableQueue.get();
        return customer;
    }
};

// The report comes with the fourth customer, the one that fills the line, and not with the fifth,
// which is refused.
TEST_F(QueueTest, AFullLineRefusesTheNextCustomerAndIsReportedOnce) {
    OpenSalon();
    tableQueue->Initialize();
    int reports = 0;
    std::string source;
    EventsHolder<OnAnalyticsEvent>::Subscribe(lifetime, [&](const OnAnalyticsEvent& event) {
        // Other analytics events may pass through the same holder, so only this id is counted.
        if (event.id != "full_queue") return;
        ++reports;
        source = std::get<std::string>(event.values.at("source").Get());
    });
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(tableQueue->TryAddCustomerToQueue(Waiting()));
        EXPECT_EQ(reports, i == 3 ? 1 : 0);
    }
    EXPECT_TRUE(tableQueue->IsQueueFull());
    EXPECT_FALSE(tableQueue->TryAddCustomerToQueue(Waiting()));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(source, "ManicureTable");
    // Each joined the back-most free place, front first.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(tableQueue->PointHolder(i), customers[i].get());
}

TEST_F(QueueTest, ALineOnlyTakesCustomersOfItsWorkingServiceKind) {
    // One customer is offered three times: with no workplace, with a table but the wrong wish, and
    // with both right. A refusal must leave nothing behind that would spoil the next attempt.
    FakeCustomer& customer = Waiting();
    EXPECT_FALSE(tableQueue->TryAddCustomerToQueue(customer)) << "nothing stands in the slot";
    Placed("ManicureTable", tableSlot);
    customer.wish = WorkType::Haircut;
    EXPECT_FALSE(tableQueue->TryAddCustomerToQueue(customer));
    customer.wish = WorkType::Manicure;
    EXPECT_TRUE(tableQueue->TryAddCustomerToQueue(customer));
}

// The waypoint depends on who is being served. While nobody is, even a customer that has not
// joined yet is sent straight to the stand.
TEST_F(QueueTest, TheFirstCustomerWalksToTheWorkplaceUnlessSomeoneIsBeingServed) {
    OpenSalon();
    tableQueue->Initialize();
    FakeCustomer& first = Waiting();
    EXPECT_EQ(tableQueue->ApplyWaypoint(first), tableSlot.Last().customerStand.position);

    FakeCustomer& served = Waiting();
    ASSERT_TRUE(tableQueue->TryAddCustomerToQueue(served));
    ASSERT_EQ(tableQueue->ProcessCustomer(served), QueueResponse::Process);
    EXPECT_EQ(tableQueue->ApplyWaypoint(served), tableSlot.Last().customerStand.position);
    // With another customer in service the same call gives the front place of the line, which lies
    // at the origin in this fixture.
    const engine::Vec2 front = tableQueue->ApplyWaypoint(first);
    EXPECT_EQ(front.x, 0);
    EXPECT_EQ(front.y, 0);
}

// A place in the line and the workplace are both a QueueSpot. From place 0 the next spot is the
// workplace, and whether it is free follows the station's busy flag.
TEST_F(QueueTest, TheHeadStepsToTheWorkplaceOnlyWhileItIsFree) {
    OpenSalon();
    tableQueue->Initialize();
    FakeCustomer& head = Waiting();
    ASSERT_TRUE(tableQueue->TryAddCustomerToQueue(head));
    ASSERT_EQ(tableQueue->GetCustomerQueuePos(head), QueueSpot::Standing(0));
    const QueueSpot next = tableQueue->GetNextPoint(head);
    ASSERT_TRUE(next.IsWorkplace());
    Station& station = tableSlot.Last();
    station.busy.Set(true);
    EXPECT_FALSE(tableQueue->IsPointFree(next));
    // Waiting changes nothing: the head keeps its place and may ask again later.
    EXPECT_EQ(tableQueue->ProcessCustomer(head), QueueResponse::Wait);
    station.busy.Set(false);
    EXPECT_TRUE(tableQueue->IsPointFree(next));
}

TEST_F(QueueTest, SteppingUpTakesThePlaceAheadAndFreesTheOneBehind) {
    OpenSalon();
    tableQueue->Initialize();
    FakeCustomer& a = Waiting();
    FakeCustomer& b = Waiting();
    ASSERT_TRUE(tableQueue->TryAddCustomerToQueue(a));
    ASSERT_TRUE(tableQueue->TryAddCustomerToQueue(b));
    // The first customer has to be taken into service before the second can step up, as this is
    // what empties place 0.
    ASSERT_EQ(tableQueue->ProcessCustomer(a), QueueResponse::Process);
    EXPECT_EQ(tableQueue->PointHolder(0), nullptr) << "the served customer left its place";
    std::vector<QueuePointChange> changes;
    // Subscribed only now, so the changes from joining and from the start of the service are not
    // among those counted.
    tableQueue->PointChanged().Subscribe(lifetime, [&](const QueuePointChange& c) { changes.push_back(c); });
    const QueueSpot next = tableQueue->GetNextPoint(b);
    ASSERT_EQ(next, QueueSpot::Standing(0));
    tableQueue->ApplyCustomerToNewPoint(next, b);
    EXPECT_EQ(tableQueue->PointHolder(0), &b);
    EXPECT_EQ(tableQueue->PointHolder(1), nullptr);
    // One step gives two changes, first place 0 being taken and then place 1 being freed. The
    // second therefore names the stepping customer as the previous holder.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].previous, &b);
}

TEST_F(QueueTest, ANewcomerFindsTheFrontMostFreePlaceBehindTheLine) {
    OpenSalon();
    tableQueue->Initialize();
    FakeCustomer& a = Waiting();
    ASSERT_TRUE(tableQueue->TryAddCustomerToQueue(a));
    // Has not joined the line, so its next spot is counted from the end: place 0 is held and place
    // 1 is the first one open.
    FakeCustomer& walker = Waiting();
    EXPECT_EQ(tableQueue->GetNextPoint(walker), QueueSpot::Standing(1));
    EXPECT_TRUE(tableQueue->IsNextPointFree(walker));
}

// Asking again for the customer already in service gives None rather than a second Process, while
// others are told to wait. No queue follows the payoff.
TEST_F(QueueTest, ThePayoffQueueAnswersNoneToTheCustomerItServes) {
    OpenSalon();
    FakeCustomer& a = NewCustomer();
    FakeCustomer& b = NewCustomer();
    ASSERT_TRUE(payQueue->TryAddCustomerToQueue(a));
    ASSERT_TRUE(payQueue->TryAddCustomerToQueue(b));
    EXPECT_EQ(payQueue->ProcessCustomer(a), QueueResponse::Process);
    EXPECT_EQ(payQueue->ProcessCustomer(a), QueueResponse::None);
    EXPECT_EQ(payQueue->ProcessCustomer(b), QueueResponse::Wait);
    EXPECT_EQ(payQueue->TryGetNextQueue(a), nullptr);

    // The register releases its customer: the line moves and the customer's road ends.
    a.currentQueue = payQueue.get();
    Station& station = registerSlot.Last();
    station.TryRegisterCustomer(a);
    station.FinishService();
    EXPECT_EQ(payQueue->ProcessingCustomer().Value(), nullptr);
    EXPECT_EQ(a.CurrentQueue(), nullptr);
}

// Three queues are listed. The first has no workplace in its slot and is passed over; the other
// two share the table's slot and would both do, so the order of the list decides.
TEST_F(QueueTest, TheReceptionSendsCustomersToTheFirstListedQueueOfTheirKind) {
    // Declared before the queues that refer to it, so that it outlives them.
    StationSlot emptySlot{"MainArea", 5};
    WorkPlaceQueue empty(Line(2), isDay, emptySlot, emptySlot.equipment, &payoff);
    WorkPlaceQueue second(Line(2), isDay, tableSlot, tableSlot.equipment, &payoff);
    MainCustomersQueue reception(Line(2), isDay, Workplace("Reception"), {&empty, tableQueue.get(), &second},
                                 &tutorial, nullptr);
    // The workplaces are placed after the queues are built, so the reception must look at what
    // stands now, not at what stood when it was made.
    OpenSalon();
    FakeCustomer& customer = NewCustomer();
    EXPECT_EQ(reception.TryGetNextQueue(customer), tableQueue.get());
    // None of the listed queues offers this kind of work, which gives null, the same answer as
    // having no queue at all.
    customer.wish = WorkType::Haircut;
    EXPECT_EQ(reception.TryGetNextQueue(customer), nullptr);
}

// One row of the table: what is placed, whether the tutorial is forced, and the answer expected
// from the reception. The name becomes part of the test's name, so it has to be unique and free of
// spaces.
struct ReceptionCase {
    const char* name;
    bool tablePlaced;
    bool receptionPlaced;
    bool forcedTutorial;
    QueueResponse expected;
};

class ReceptionAnswerTest : public QueueTest, public ::testing::WithParamInterface<ReceptionCase> {};

TEST_P(ReceptionAnswerTest, TheReceptionAnswersByWhatTheSalonOffers) {
    const ReceptionCase c = GetParam();
    if (c.receptionPlaced) Placed("Reception", receptionSlot);
    if (c.tablePlaced) Placed("ManicureTable", tableSlot);
    tutorial.forced = c.forcedTutorial;
    FakeCustomer& customer = NewCustomer();
    // Unlike the table's queue, the reception's line takes a customer even when its workplace is
    // missing. The decision to send it away comes with ProcessCustomer.
    ASSERT_TRUE(mainQueue->TryAddCustomerToQueue(customer));
    EXPECT_EQ(mainQueue->ProcessCustomer(customer), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReceptionAnswerTest,
    ::testing::Values(ReceptionCase{"served", true, true, false, QueueResponse::Process},
                      ReceptionCase{"no_reception", true, false, false, QueueResponse::Leave},
                      ReceptionCase{"no_service", false, true, false, QueueResponse::Leave},
                      // The tutorial's customer is served before any workplace stands.
                      ReceptionCase{"tutorial", false, true, true, QueueResponse::Process}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueueTest, AReceptionWithoutAnEmployeeServesAsIfItsEmployeeWereAwake) {
    OpenSalon();
    // Makes sure the fixture assigned nobody, otherwise the answer below would not show the case
    // without an employee.
    ASSERT_EQ(Workplace("Reception").AssignedEmployee().Value(), nullptr);
    FakeCustomer& customer = NewCustomer();
    ASSERT_TRUE(mainQueue->TryAddCustomerToQueue(customer));
    EXPECT_EQ(mainQueue->ProcessCustomer(customer), QueueResponse::Process);
}

TEST_F(QueueTest, TheReceptionHandsItsCustomerOnWhenItsServiceEnds) {
    OpenSalon();
    FakeCustomer& customer = NewCustomer();
    customer.currentQueue = mainQueue.get();
    ASSERT_TRUE(mainQueue->TryAddCustomerToQueue(customer));
    ASSERT_EQ(mainQueue->ProcessCustomer(customer), QueueResponse::Process);
    Station& desk = receptionSlot.Last();
    // No one walks here, so the customer is registered by hand. FinishService needs a customer at
    // the station to have someone to hand on.
    desk.TryRegisterCustomer(customer);
    desk.FinishService();
    EXPECT_EQ(customer.CurrentQueue(), tableQueue.get());
    EXPECT_EQ(mainQueue->ProcessingCustomer().Value(), nullptr);
}

// The request is used up by the first customer that tries to join: it is refused and turned into a
// scandalist, and the next one is accepted as usual.
TEST_F(QueueTest, AForcedScandalistIsTurnedAwayFromTheLineOnce) {
    OpenSalon();
    mainQueue->ForceNextScandalist();
    FakeCustomer& first = NewCustomer();
    first.currentQueue = mainQueue.get();
    EXPECT_FALSE(mainQueue->TryAddCustomerToQueue(first));
    EXPECT_EQ(first.State(), UnitStateType::Scandalist);
    EXPECT_TRUE(mainQueue->TryAddCustomerToQueue(NewCustomer()));
}

TEST_F(QueueTest, ACustomerReturnedToThePoolIsNoLongerBeingServed) {
    OpenSalon();
    tableQueue->Initialize();
    FakeCustomer& gone = Waiting();
    FakeCustomer& next = Waiting();
    ASSERT_TRUE(tableQueue->TryAddCustomerToQueue(gone));
    ASSERT_TRUE(tableQueue->TryAddCustomerToQueue(next));
    // From here gone has no place in the line but still holds the table, so next would be told to
    // wait.
    ASSERT_EQ(tableQueue->ProcessCustomer(gone), QueueResponse::Process);
    // Removed before it reached the table (night, a cut-scene): the table must not wait for it for ever.
    tableQueue->RemoveCustomer(gone);
    EXPECT_EQ(tableQueue->ProcessingCustomer().Value(), &gone) << "removing from the line keeps it";
    // Returning to the pool is what gives the table up, and the next customer can then be
    // processed.
    gone.ReturnToPool();
    EXPECT_EQ(tableQueue->ProcessingCustomer().Value(), nullptr);
    EXPECT_EQ(tableQueue->ProcessCustomer(next), QueueResponse::Process);
}

// The queue belongs to the slot, not to one particular table. It lets go when the table is removed
// and works with whatever is placed there next.
TEST_F(QueueTest, AReplacedWorkplaceReleasesItsCustomerAndIsFollowedInstead) {
    WorkplaceModel& table = Placed("ManicureTable", tableSlot);
    Placed("Reception", receptionSlot);
    tableQueue->Initialize();
    FakeCustomer& customer = Waiting();
    ASSERT_TRUE(tableQueue->TryAddCustomerToQueue(customer));
    ASSERT_EQ(tableQueue->ProcessCustomer(customer), QueueResponse::Process);

    table.Deconstruct();
    EXPECT_EQ(tableQueue->ProcessingCustomer().Value(), nullptr);
    // With no table in the slot the answer is Leave, not Wait, as waiting could go on without end.
    EXPECT_EQ(tableQueue->ProcessCustomer(customer), QueueResponse::Leave);

    // Placed again, with a new view: the queue follows that one.
    Placed("ManicureTable", tableSlot);
    // Fetched after the placing, because the slot's last station is a new one now.
    Station& fresh = tableSlot.Last();
    ASSERT_EQ(tableQueue->ProcessCustomer(customer), QueueResponse::Process);
    fresh.TryRegisterCustomer(customer);
    // The queue has to be listening to the new station, or this would not clear its processing
    // customer.
    fresh.FinishService();
    EXPECT_EQ(tableQueue->ProcessingCustomer().Value(), nullptr);
}

// Two customers belong to the same queue, one registered at the table and one in the line.
// Settling has to tell them apart and stop the service only for the first.
TEST_F(QueueTest, ACustomerSentHomeDuringItsServiceIsSettledByTheWorkplaceOnly) {
    Placed("ManicureTable", tableSlot);
    Placed("Reception", receptionSlot);
    tableQueue->Initialize();
    Station& station = tableSlot.Last();
    FakeCustomer& served = Waiting();
    FakeCustomer& waiting = Waiting();
    ASSERT_TRUE(tableQueue->TryAddCustomerToQueue(served));
    ASSERT_TRUE(tableQueue->TryAddCustomerToQueue(waiting));
    ASSERT_EQ(tableQueue->ProcessCustomer(served), QueueResponse::Process);
    station.TryRegisterCustomer(served);

    tableQueue->SettleBeforeLeaving(waiting);
    EXPECT_EQ(station.current.Value(), &served) << "one still in the line owes nothing";
    tableQueue->SettleBeforeLeaving(served);
    EXPECT_EQ(station.current.Value(), nullptr) << "the workplace's stop pays the one in service";
    EXPECT_EQ(tableQueue->ProcessingCustomer().Value(), nullptr);
}

// The change of isDay empties the lines at once, with no call to the queues themselves. The second
// customer stands in the reception's line, so more than one kind of queue is covered.
TEST_F(QueueTest, NightfallEmptiesEveryLine) {
    OpenSalon();
    tableQueue->Initialize();
    FakeCustomer& a = Waiting();
    ASSERT_TRUE(tableQueue->TryAddCustomerToQueue(a));
    FakeCustomer& b = NewCustomer();
    b.currentQueue = mainQueue.get();
    ASSERT_TRUE(mainQueue->TryAddCustomerToQueue(b));
    isDay.Set(false);
    EXPECT_EQ(tableQueue->QueueCount(), 0);
    EXPECT_EQ(mainQueue->QueueCount(), 0);
    // The pool then takes everyone back, which frees their places.
    a.ReturnToPool();
    b.ReturnToPool();
    // Every place is checked, as an address left in one would block it for the next day's
    // customers.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(tableQueue->PointHolder(i), nullptr);
        EXPECT_EQ(mainQueue->PointHolder(i), nullptr);
    }
}

TEST_F(QueueTest, TheLineCountsAsText) {
    OpenSalon();
    tableQueue->Initialize();
    ASSERT_TRUE(tableQueue->TryAddCustomerToQueue(Waiting()));
    ASSERT_TRUE(tableQueue->TryAddCustomerToQueue(Waiting()));
    EXPECT_EQ(tableQueue->Queue().QueueCountText(), "2");
    // "Next" points towards the front: the second customer has the first ahead of it, and the
    // first has nobody.
    EXPECT_EQ(tableQueue->Queue().GetNextCustomer(*customers[1]), customers[0].get());
    EXPECT_EQ(tableQueue->Queue().GetNextCustomer(*customers[0]), nullptr);
}

}  // namespace
}  // namespace simulation_test
