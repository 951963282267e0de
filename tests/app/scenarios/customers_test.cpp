// Customers in the real game: once the first salon stands, they come in from the street, queue at the
// reception and walk out again, day after day, from a pool that is made once and never grows.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/simulation/customers/customer.h"
#include "game/simulation/customers/customer_annoyance.h"
#include "game/simulation/customers/customer_ui.h"
#include "game/simulation/customers/customers_fabric.h"
#include "game/simulation/queues/main_customers_queue.h"
#include "game/startup/player/player_data.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Walks the loaded scenes in order and returns the first fabric found, or null when no scene holds
// one, so each test asserts on the result before using it.
veloria::CustomersFabric* FindFabric(veloria::Playtest& playtest) {
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        if (auto* fabric = scene->FindComponent<veloria::CustomersFabric>(true)) return fabric;
    return nullptr;
}

}  // namespace

TEST(CustomersScenario, VisitorsComeAndGoFromAPoolThatNeverGrows) {
    veloria::Playtest playtest(scenario::Options("customers"));
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript()), "");
    veloria::CustomersFabric* fabric = FindFabric(playtest);
    ASSERT_NE(fabric, nullptr);
    // Taken after the script has played out, as the baseline that every later step is held to.
    const std::size_t poolSize = fabric->CreatedCount();
    const auto coinsAtStart = veloria::PlayerData::SoftMoney();
    EXPECT_GT(poolSize, 0u) << "the pool is made when the reception opens";

    // 9,000 frames. A customer may wait in a line for as long as nobody serves it, but one that walks in or
    // out never stands still, and the pool keeps its size.
    struct Seen {
        // Where the customer stood at the latest sample, compared exactly with the next one.
        engine::Vec2 at;
        // Seconds spent on that very spot, counted in steps of half a second.
        double still = 0;
    };
    // Holds the previous sample only. The pointers serve as keys here, so a customer that goes
    // back to the pool and returns between two samples counts as one visit.
    std::map<const veloria::Customer*, Seen> seen;
    std::size_t visits = 0, streetSpawns = 0, walkedOut = 0;
    // 300 steps of 0.5 s make 150 s of play.
    for (int step = 0; step < 300; ++step) {
        playtest.Play(0.5);
        ASSERT_EQ(fabric->CreatedCount(), poolSize) << "the pool grew at " << step / 2.0 << " s";
        std::map<const veloria::Customer*, Seen> now;
        for (const veloria::Customer* customer : fabric->ActiveCustomers()) {
            auto it = seen.find(customer);
            // The map is empty at the first step, so customers already in the salon by then count
            // as visits too.
            if (it == seen.end()) {
                ++visits;
                const auto spawn = customer->SpawnPoint();
                if (spawn == veloria::SpawnPoint::East || spawn == veloria::SpawnPoint::West) ++streetSpawns;
            }
            Seen next{customer->Position(), 0};
            // Any movement puts the count back to 0; a customer seen on one spot in four samples
            // running has 0, 0.5, 1 and then 1.5. The count runs in every state but is judged only
            // in the walking ones below.
            if (it != seen.end() && it->second.at == next.at) next.still = it->second.still + 0.5;
            const auto state = customer->GetCurrentStateType();
            const bool walking = state == veloria::UnitStateType::GoingToSalon ||
                                 state == veloria::UnitStateType::Left ||
                                 state == veloria::UnitStateType::Idle;
            if (walking) {
                // The limit is reached at the twentieth repeat of the same position, 20 x 0.5 = 10
                // s.
                EXPECT_LT(next.still, 10)
                    << "a customer stood still while walking, at " << next.at.x << ", " << next.at.y;
            }
            now[customer] = next;
        }
        // Whoever was in the last sample and is missing from this one has left. This must run
        // before the new sample replaces the old; customers still inside at the end are not
        // counted.
        for (const auto& [customer, last] : seen)
            if (!now.contains(customer)) ++walkedOut;
        seen = std::move(now);
    }
    EXPECT_GE(visits, 5u) << "customers keep coming";
    // The division rounds down: 7 visits ask for at least 3 from the street.
    EXPECT_GE(streetSpawns, visits / 2) << "most come in from the street";
    EXPECT_GE(walkedOut, 3u) << "customers leave again";
    EXPECT_GT(veloria::PlayerData::SoftMoney(), coinsAtStart) << "served customers pay at the register";
    EXPECT_LE(fabric->ActiveCustomers().size() + fabric->PooledCustomers().size(), poolSize);
}

TEST(CustomersScenario, AScandalistShoutsAtTheReceptionAndFifteenTapsCalmIt) {
    veloria::Playtest playtest(scenario::Options("customers-scandal"));
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript()), "");
    veloria::CustomersFabric* fabric = FindFabric(playtest);
    ASSERT_NE(fabric, nullptr);
    // The random event that makes the next customer at the reception make a scene.
    auto* reception = playtest.GetApplication().GetRuntime().Find<veloria::MainCustomersQueue>();
    ASSERT_NE(reception, nullptr) << "the reception's line is there once the salon has started";
    // Set before the waiting loop, since the loop only watches for the scene and does nothing to
    // cause it.
    reception->ForceNextScandalist();
    veloria::Customer* scandalist = nullptr;
    // 1200 steps of 0.25 s are the 300 s named in the failure message; the loop ends early once a
    // scandalist is found.
    for (int step = 0; step < 1200 && scandalist == nullptr; ++step) {
        playtest.Play(0.25);
        for (veloria::Customer* customer : fabric->ActiveCustomers()) {
            auto* ui = customer->UI();
            // The state alone is not enough: the annoyance must be active and done opening before
            // the taps begin, and the UI pointer is checked before it is used.
            if (customer->GetCurrentStateType() == veloria::UnitStateType::Scandalist && ui &&
                ui->IsAnnoyanceActive() && !ui->Annoyance()->IsOpening())
                scandalist = customer;
        }
    }
    ASSERT_NE(scandalist, nullptr) << "no customer made a scene in five minutes";
    // Read only now, so that what customers paid during the wait does not pass for the reward.
    const auto coins = veloria::PlayerData::SoftMoney();
    // The path starts at this customer's own node name, so the taps go to its bubble and not to
    // another customer's.
    const std::string button = scandalist->GetNode().Name() + "/Bubble/Holder/Annoyance/AnnoyanceButton";
    std::string taps = "reveal " + button + "\n";
    // The number of taps follows the game's constant; with fifteen presses the pauses between them
    // add up to 4.5 s.
    for (int tap = 0; tap < veloria::CustomerAnnoyance::kPressesToCalm; ++tap)
        taps += "tap " + button + "\nwait 0.3\n";
    ASSERT_EQ(scenario::Play(playtest, taps + "wait 1"), "");
    EXPECT_NE(scandalist->GetCurrentStateType(), veloria::UnitStateType::Scandalist) << "the scene is over";
    // Leaving the scandalist state does not tell how the scene ended, so the way of leaving is
    // checked as well.
    EXPECT_EQ(scandalist->CurrentMovingState(), veloria::MovingState::LeavingNormal) << "calmed, not sad";
    EXPECT_GT(veloria::PlayerData::SoftMoney(), coins) << "calming a scandalist pays";
}
