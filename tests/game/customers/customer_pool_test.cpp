/*
 * Drives CustomersFabric through PoolFixture, whose factory raises `made` for each customer built,
 * so the tests can tell a reused customer from a new one. A customer moves between two lists: Get
 * takes it into the active one, and the end of a visit, Pool or RemoveAllCustomers puts it back
 * among the pooled. Time passes only through Frames, so a test that never calls it sees customers
 * just as they were spawned. Payments and departures travel as events, which the tests either
 * listen for or raise themselves to put a customer into a given state.
 */
#include "customers_fixture.h"

#include "game/simulation/queues/base_customer_queue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace customers_test {
namespace {

// Initialize stands for a dawn and is called twice. The factory counter must stay at 4; a pool
// rebuilt on the second call would bring it to 8, even if the list size still looked right.
TEST(CustomerPoolTest, ThePoolIsMadeOnceAndKeepsItsCustomersAcrossDays) {
    PoolFixture pool(4);
    EXPECT_EQ(pool.fabric->ActiveCustomers().size(), 0u);
    pool.fabric->Initialize();
    ASSERT_EQ(pool.fabric->PooledCustomers().size(), 4u);
    std::vector<bool> sexes;
    for (const Customer* customer : pool.fabric->PooledCustomers()) {
        sexes.push_back(customer->IsMale());
        EXPECT_FALSE(customer->GetNode().ActiveSelf()) << "pooled customers wait inactive";
    }
    // The pool alternates the sexes by index, starting with a male, so a pool of four holds two of
    // each.
    EXPECT_EQ(sexes, (std::vector<bool>{true, false, true, false}));

    // A customer that stays in the salon overnight is still listed after the next dawn.
    pool.fabric->Initialize();
    EXPECT_EQ(pool.made, 4) << "a second day makes no new customers";
    EXPECT_EQ(pool.fabric->PooledCustomers().size(), 4u);
}

// Get works without Initialize: with nothing pooled it calls the factory, and the customer made
// that way joins the pool when its visit ends. The pool then holds 1, not the configured 2,
// because only Initialize fills it up.
TEST(CustomerPoolTest, ACustomerCanBeHadBeforeThePoolIsMadeAndComesBackAfterItsVisit) {
    PoolFixture pool(2);
    Customer* first = pool.fabric->Get();
    ASSERT_NE(first, nullptr) << "an empty pool makes a customer on demand";
    // No queue to join: the visit ends at once and the customer goes back to the pool.
    pool.Frames(2);
    EXPECT_TRUE(pool.fabric->ActiveCustomers().empty());
    EXPECT_EQ(pool.fabric->PooledCustomers().size(), 1u);
    EXPECT_FALSE(first->GetNode().ActiveSelf());

    // One frame per visit has to be enough for the customer to return. If it were still active at
    // the next Get, the pool would be empty and the factory would run again, taking `made` above
    // 1.
    for (int i = 0; i < 50; ++i) {
        pool.fabric->Get();
        pool.Frames(1);
    }
    EXPECT_EQ(pool.made, 1) << "visits one after another reuse the same customer";
}

TEST(CustomerPoolTest, CustomersInTheSalonBeforeThePoolIsMadeStayInUseInOrder) {
    // The first customer is led in by hand before the spawn loop makes the pool: making it later must not
    // forget her, nor anyone who came after her.
    PoolFixture pool(3);
    // Get picks the street side at random, so both sides need a path; with only one, the test
    // would depend on the draw.
    pool.paths.AddPath("ToSalonFromWest", {{0, 0}, {400, 0}});
    pool.paths.AddPath("ToSalonFromEast", {{0, 0}, {400, 0}});
    Customer* led = pool.fabric->Get();
    led->OnPause();
    Customer* next = pool.fabric->Get();
    ASSERT_NE(led, next) << "both are still walking in";
    pool.fabric->Initialize();
    // Comparing the whole vector checks the order as well as the membership: the customer led in
    // first must stay ahead of the one who came later.
    EXPECT_EQ(pool.fabric->ActiveCustomers(), (std::vector<Customer*>{led, next}));
    EXPECT_TRUE(led->IsPaused()) << "making the pool leaves her paused";
    EXPECT_TRUE(led->GetNode().ActiveSelf());
    for (const Customer* pooled : pool.fabric->PooledCustomers()) {
        EXPECT_NE(pooled, led);
        EXPECT_NE(pooled, next);
    }
    pool.fabric->Initialize();
    EXPECT_EQ(pool.fabric->ActiveCustomers().front(), led) << "a second dawn keeps her first in line";
}

// Four hundred spawns at an even split give about 200 for each side, so the limit of 150 leaves
// wide room for chance while still catching a side that is rarely picked.
TEST(CustomerPoolTest, SpawnPointsFollowTheStreetOrTheForcedPlace) {
    PoolFixture pool(0);
    std::map<SpawnPoint, int> seen;
    for (int i = 0; i < 400; ++i) {
        Customer* customer = pool.fabric->Get();
        ++seen[customer->SpawnPoint()];
        // Handing the customer back at once lets the next Get reuse it, so the loop also shows
        // that a reused customer draws its side anew.
        pool.fabric->Pool(*customer);
    }
    // The size is checked before the counts are read, because operator[] on the map adds a missing
    // key and would make the size 2 by itself.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[SpawnPoint::East], 150);
    EXPECT_GT(seen[SpawnPoint::West], 150);

    Customer* entrance = pool.fabric->GetNearReception();
    EXPECT_EQ(entrance->SpawnPoint(), SpawnPoint::Entrance);
    EXPECT_EQ(entrance->Position(), engine::Vec2(-20.4f, -23.2f));
    Customer* inside = pool.fabric->GetInSalon();
    EXPECT_EQ(inside->SpawnPoint(), SpawnPoint::Salon);
    EXPECT_EQ(inside->Position(), engine::Vec2(10.5f, -18.4f));
    Customer* street = pool.fabric->Get();
    EXPECT_TRUE(street->SpawnPoint() == SpawnPoint::East || street->SpawnPoint() == SpawnPoint::West)
        << "the forced place lasts one spawn";
}

// One Get out of a pool of three leaves one active and two pooled customers, so both lists have
// someone to report.
TEST(CustomerPoolTest, RemovingEveryoneTellsOfEachCustomerInEitherList) {
    PoolFixture pool(3);
    pool.fabric->Initialize();
    pool.fabric->Get();
    // A multiset keeps repeats, so its size counts the events, while the set built from it counts
    // different customers. Both being 3 rules out a customer told of twice as well as one left
    // out.
    std::multiset<const ICustomer*> left;
    EventsHolder<OnCustomerLeft>::Subscribe(
        pool.listeners, [&](const OnCustomerLeft& event) { left.insert(event.Customer); });
    pool.fabric->RemoveAllCustomers();
    EXPECT_EQ(left.size(), 3u);
    EXPECT_EQ(std::set<const ICustomer*>(left.begin(), left.end()).size(), 3u) << "each customer once";
    EXPECT_TRUE(pool.fabric->ActiveCustomers().empty());
    EXPECT_EQ(pool.fabric->PooledCustomers().size(), 3u);
}

/// A line that only notes whom the salon asked it to settle.
class SettlingLine final : public BaseCustomerQueue {
public:
    explicit SettlingLine(const engine::ReadOnlyProperty<bool>& day) : BaseCustomerQueue({}, day) {}
    [[nodiscard]] IWorkplace* Workplace() const override { return nullptr; }
    [[nodiscard]] bool IsAbleToRegister(const ICustomer&) const override { return true; }
    QueueResponse ProcessCustomer(ICustomer&) override { return QueueResponse::Wait; }
    ICustomerQueue* TryGetNextQueue(ICustomer&) override { return nullptr; }
    void Initialize() override {}
    // Notes the call and raises the paid event for the same customer, so the visit counts as paid
    // afterwards and a second settling has to pass it over.
    void SettleBeforeLeaving(ICustomer& customer) override {
        settled.push_back(&customer);
        EventsHolder<OnCustomerPaidOff>::Invoke(OnCustomerPaidOff{&customer, nullptr, 1, 1});
    }
    std::vector<ICustomer*> settled;
};

// The three customers cover the cases settling must tell apart: `heading` has a line and has not
// paid, `paidAlready` has a line but has paid, `elsewhere` has no line. Only the first may reach
// SettleBeforeLeaving.
TEST(CustomerPoolTest, EmptyingTheSalonSettlesEachUnpaidVisitOnItsWayToTheRegisterOnce) {
    PoolFixture pool(4);
    // Long walks in, so that the visits are still under way when the salon is emptied.
    pool.paths.AddPath("ToSalonFromWest", {{0, 0}, {400, 0}});
    pool.paths.AddPath("ToSalonFromEast", {{0, 0}, {400, 0}});
    pool.fabric->Initialize();
    engine::Property<bool> day{true};
    SettlingLine line(day);
    Customer* heading = pool.fabric->Get();
    Customer* paidAlready = pool.fabric->Get();
    Customer* elsewhere = pool.fabric->Get();
    ASSERT_EQ(pool.fabric->ActiveCustomers().size(), 3u);
    heading->ChangeCurrentQueue(&line);
    paidAlready->ChangeCurrentQueue(&line);
    // A service cut short is paid by its workplace before the customer is sent on to the register.
    EventsHolder<OnCustomerPaidOff>::Invoke(OnCustomerPaidOff{paidAlready, nullptr, 5, 0});
    pool.fabric->SettleServedCustomers();
    EXPECT_EQ(line.settled, std::vector<ICustomer*>{heading}) << "neither the paid nor one not yet served";
    EXPECT_TRUE(heading->HasPaid());
    EXPECT_FALSE(elsewhere->HasPaid());

    pool.fabric->SettleServedCustomers();
    pool.fabric->RemoveAllCustomers();
    EXPECT_EQ(line.settled.size(), 1u) << "a second closing pays nobody again";
    EXPECT_TRUE(pool.fabric->ActiveCustomers().empty());
    // RemoveAllCustomers has put everyone back, so this Get may hand out a customer whose last
    // visit was paid; the paid mark must not survive into the new visit.
    Customer* again = pool.fabric->Get();
    EXPECT_FALSE(again->HasPaid()) << "a new visit starts unpaid";
}

TEST(CustomerPoolTest, ASpawnResetsTipsAndPatience) {
    PoolFixture pool(0);
    // Tips are drawn at random for each spawn, so many spawns are sampled to check that both ends
    // of the range, 20 and 50, hold.
    for (int i = 0; i < 300; ++i) {
        Customer* customer = pool.fabric->Get();
        EXPECT_GE(customer->TipsPercent(), 20);
        EXPECT_LE(customer->TipsPercent(), 50);
        EXPECT_FALSE(customer->IsForcedToGiveTips()) << "a normal spawn waits too little to tip for sure";
        EXPECT_EQ(customer->CurrentPatience(), 30);
        // Whatever the draw was, the event brings the tips to exactly 50, and the customer then
        // goes back to the pool with changed tips for the next spawn to reset.
        customer->OnTipsEvent(1, 50);
        EXPECT_EQ(customer->TipsPercent(), 50);
        pool.fabric->Pool(*customer);
    }
}

TEST(CustomerPoolTest, TheTiredButtonKeepsTheCustomerAndTellsTheSalon) {
    PoolFixture pool(0);
    Customer* customer = pool.fabric->Get();
    const UnitStateType before = customer->GetCurrentStateType();
    // The expectation inside the listener runs only if the event arrives, so the counter is needed
    // to show that it was sent, and sent once.
    int sent = 0;
    EventsHolder<OnSentToRest>::Subscribe(pool.listeners, [&](const OnSentToRest& event) {
        EXPECT_EQ(event.Restable, customer->AsRestable());
        ++sent;
    });
    customer->SetState(UnitStateType::Resting);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(customer->GetCurrentStateType(), before) << "a customer has no rest state to enter";
}

// The pool's OnPause must pass over waiting customers. The second half pauses one customer
// directly, after waking its node by hand instead of through Get.
TEST(CustomerPoolTest, PausingReachesOnlyCustomersInTheSalon) {
    PoolFixture pool(2);
    pool.fabric->Initialize();
    pool.fabric->OnPause();
    for (const Customer* customer : pool.fabric->PooledCustomers()) EXPECT_FALSE(customer->IsPaused());
    // A customer just spawned, whose states were stopped.
    Customer* customer = pool.fabric->PooledCustomers().front();
    customer->GetNode().SetActive(true);
    customer->ForceStopStates();
    customer->OnPause();
    EXPECT_TRUE(customer->IsPaused()) << "a customer without a state pauses without one";
    customer->OnResume();
    EXPECT_FALSE(customer->IsPaused());
}

}  // namespace
}  // namespace customers_test
