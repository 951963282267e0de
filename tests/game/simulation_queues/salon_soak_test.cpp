/*
 * Runs a whole salon on random events for thousands of frames and then checks that it comes to
 * rest. Each frame may spawn a customer from the pool, remove or replace the table, or bring a
 * night; Drive then ends walks and services after a few frames, and the fixture's Frame moves the
 * simulation on. Payments are counted per visit along the way. In a last stretch without newcomers
 * everyone has to get out, leaving the queues empty.
 */
#include "simulation_fixture.h"

#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"

#include <map>

namespace simulation_test {
namespace {

/// Many customers through a salon whose table is removed and placed again and whose nights empty it: nobody
/// may end up stuck, no line may jam and nobody may pay twice in one visit.
class SalonSoakTest : public SalonTest {
protected:
    std::map<FakeCustomer*, int> walkFrames;
    std::map<Station*, int> serviceFrames;
    std::map<FakeCustomer*, int> paymentsThisVisit;
    int visits = 0;
    int paid = 0;

    void SetUp() override {
        SalonTest::SetUp();
        OpenSalon();
        // All twelve start in the pool, and this is also the limit on how many can be inside at
        // once.
        for (int i = 0; i < 12; ++i) NewCustomer().pooled = true;
    }

    void SpawnOne() {
        for (auto& customer : customers) {
            if (!customer->pooled) continue;
            customer->spawn = random.Chance(0.5) ? SpawnPoint::East : SpawnPoint::West;
            customer->patience = 30;
            // The same object is used for many visits, so its payments are counted from zero each
            // time.
            paymentsThisVisit[customer.get()] = 0;
            ++visits;
            customer->Spawn();
            // One customer a call. If none is in the pool nothing happens, and no visit is
            // counted.
            return;
        }
    }

    /// Walks take a few frames; services a few more; ignored scandalists leave.
    void Drive() {
        for (auto& customer : customers) {
            FakeCustomer* c = customer.get();
            // A walk ends on the third frame in which it is seen pending.
            if (c->pendingArrival && ++walkFrames[c] >= 3) {
                walkFrames[c] = 0;
                c->Arrive();
            }
            if (c->State() == UnitStateType::Scandalist && c->annoyed && random.Chance(0.05)) {
                // Cleared first so that the same scene is not ended twice. At a chance of 0.05 a
                // frame, an annoyed scandalist stays about 20 frames on average.
                c->annoyed = false;
                EventsHolder<OnScandalistIgnored>::Invoke(OnScandalistIgnored{c->AsCustomer()});
                c->machine->SetState(UnitStateType::Left);
            }
        }
        for (StationSlot* slot : {&receptionSlot, &tableSlot, &registerSlot}) {
            // A removed table leaves its old station in the slot's list, so the list alone does
            // not show that a workplace stands there.
            if (slot->stations.empty() || slot->equipment.Value() == nullptr) continue;
            Station& station = slot->Last();
            if (station.current.Value() == nullptr) continue;
            if (++serviceFrames[&station] < 10) continue;
            serviceFrames[&station] = 0;
            if (slot == &registerSlot) {
                // Read before FinishService, which releases the customer from the station.
                auto* customer = static_cast<FakeCustomer*>(station.current.Value());
                EXPECT_EQ(++paymentsThisVisit[customer], 1) << "paid twice in one visit";
                ++paid;
            }
            station.FinishService();
        }
        Frame();
    }

    void Night() {
        isDay.Set(false);
        for (StationSlot* slot : {&receptionSlot, &tableSlot, &registerSlot}) {
            // Services are finished before the customers go to the pool. A payment ended this way
            // is not added to paid, which only Drive counts.
            if (!slot->stations.empty()) slot->Last().FinishService();
        }
        for (auto& customer : customers) {
            if (!customer->pooled) customer->ReturnToPool();
        }
        isDay.Set(true);
    }
};

TEST_F(SalonSoakTest, CustomersNeverJamTheLinesNorStayStuck) {
    // The same model is read throughout the loop, across every removal and placing.
    WorkplaceModel& table = Workplace("ManicureTable");
    for (int frame = 0; frame < 6000; ++frame) {
        // 6000 / 15 gives 400 attempts, so the check for more than 300 visits allows some to find
        // the pool empty.
        if (frame % 15 == 0) SpawnOne();
        // Construction mode at any moment: the table goes and comes back.
        if (table.IsAvailable() && random.Chance(1.0 / 300)) table.Deconstruct();
        if (!table.IsGained() && random.Chance(1.0 / 40)) Placed("ManicureTable", tableSlot);
        if (random.Chance(1.0 / 150)) Night();
        Drive();
    }
    // No more visitors: everyone still inside must find the way out.
    for (int frame = 0; frame < 3000; ++frame) Drive();
    for (auto& customer : customers) {
        EXPECT_TRUE(customer->pooled) << "stuck as " << static_cast<int>(customer->State()) << " moving "
                                      << static_cast<int>(customer->CurrentMovingState());
    }
    for (auto* queue :
         {static_cast<ICustomerQueue*>(mainQueue.get()), static_cast<ICustomerQueue*>(tableQueue.get()),
          static_cast<ICustomerQueue*>(payQueue.get())}) {
        EXPECT_EQ(queue->QueueCount(), 0);
        EXPECT_EQ(queue->ProcessingCustomer().Value(), nullptr);
        for (std::size_t i = 0; i < static_cast<std::size_t>(queue->QueueLimit()); ++i) {
            EXPECT_EQ(queue->PointHolder(i), nullptr);
        }
    }
    EXPECT_GT(visits, 300);
    EXPECT_GT(paid, visits / 4) << "the salon served customers, not only sent them away";
}

}  // namespace
}  // namespace simulation_test
