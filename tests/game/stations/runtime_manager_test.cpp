// The pacing of customers by the reception's flow, the readiness that holds it back, day and night, and the
// two strengths of pause.
#include "game/simulation/runtime/runtime_manager.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/framework/expressions/expressions_holder.h"
#include "game/simulation/runtime/i_customers_fabric.h"
#include "game/simulation/runtime/i_pausable.h"

#include <gtest/gtest.h>

#include <memory>

namespace veloria {
namespace {

// Runs the runtime manager over a fake salon and a fake customer source, stepping the engine's
// clock by hand. Once the salon is ready and neither the tutorial, the night nor the switch holds
// it back, the manager brings the first customers and then counts down to each next one. The fakes
// only hold settings or count calls, and the manager reads the fixture's fields through pointers
// and lambdas, so a test can change them while it runs. The last test covers the full pause, which
// goes through components found in the scene.
class Salon final : public IRuntimeSalon {
public:
    // The defaults describe a salon that can serve, so a test only has to switch off the condition
    // it is about. A flow of 4 means a customer every 15 seconds.
    bool initialized = true;
    bool places = true;
    bool reception = true;
    int workplaces = 3;
    float flow = 4;
    [[nodiscard]] bool IsInitialized() const override { return initialized; }
    [[nodiscard]] bool HasPlaces() const override { return places; }
    [[nodiscard]] bool HasReception() const override { return reception; }
    [[nodiscard]] int PlacedWorkplaces() const override { return workplaces; }
    [[nodiscard]] float ReceptionFlow() const override { return flow; }
};

class Customers final : public ICustomersFabric {
public:
    int initialized = 0;
    int initial = 0;
    int spawned = 0;
    int nearReception = 0;
    int removals = 0;
    void Initialize() override { ++initialized; }
    void SpawnInitialCustomers() override { ++initial; }
    void Get() override { ++spawned; }
    void GetNearReception() override { ++nearReception; }
    void RemoveAllCustomers() override {
        ++removals;
        // Holds only if each removal was preceded by its own settlement. A second removal without
        // one compares 1 with 2 and turns the flag false, and the conjunction keeps it false from
        // then on.
        settledFirst = settledFirst && settlements == removals;
    }
    void SettleServedCustomers() override { ++settlements; }
    int settlements = 0;
    bool settledFirst = true;
};

// Is both a component and a pausable, so the manager can find it in the scene. It counts calls
// instead of keeping a state, which makes repeated pauses visible.
class Frozen final : public engine::Component, public IPausable {
public:
    int pauses = 0;
    int resumes = 0;
    void OnPause() override { ++pauses; }
    void OnResume() override { ++resumes; }
};

class RuntimeManagerTest : public ::testing::Test {
protected:
    // The services point into the fixture, which outlives the manager held by the test body. The
    // factors are lambdas, so a new buff or campaign value counts without building the manager
    // again.
    std::unique_ptr<RuntimeManager> Make() {
        auto manager = std::make_unique<RuntimeManager>(RuntimeManager::Services{
            .scheduler = runtime.GetScheduler(),
            .time = runtime.GetTime(),
            .salon = salon,
            .customers = &customers,
            .scene = &runtime.GetScenes().Persistent(),
            .isDay = &isDay,
            .clientsBuffFactor = [this] { return buff; },
            .campaignFactor = [this] { return campaign; },
            .tutorialHoldsCustomers = [this] { return tutorialHolds; },
        });
        manager->Initialize();
        manager->SetupFeatureAvailability(spawnOn);
        return manager;
    }
    void Run(double seconds) {
        // Moves in steps of 0.05, so 0.1 seconds takes two steps. The small margin keeps rounding
        // in the sum from adding one step too many.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) runtime.Step(engine::Seconds(0.05));
    }

    engine::Runtime runtime;
    Salon salon;
    Customers customers;
    engine::Property<bool> isDay{true};
    engine::Property<bool> spawnOn{true};
    float buff = 1;
    float campaign = 1;
    bool tutorialHolds = false;
};

TEST_F(RuntimeManagerTest, TheDelayFollowsTheReceptionsFlowTheBuffAndTheCampaignNeverBelowTwoSeconds) {
    auto manager = Make();
    struct Case {
        float flow;
        float buff;
        float campaign;
        double delay;
    };
    // The delay is 60 divided by the flow, times both factors: 60 / 4 is 15, times 0.75 is 11.25,
    // times 0.8 is 9. Flows of 0 and 0.5 both give 60 seconds, while flows of 40 and 60 would give
    // 1.5 and 1 and are raised to 2.
    for (const Case& c :
         {Case{0, 1, 1, 60}, Case{0.5f, 1, 1, 60}, Case{4, 1, 1, 15}, Case{4, 0.75f, 1, 11.25},
          Case{4, 0.75f, 0.8f, 9}, Case{30, 1, 1, 2}, Case{60, 1, 1, 2}, Case{40, 1, 1, 2}}) {
        salon.flow = c.flow;
        buff = c.buff;
        campaign = c.campaign;
        const int before = customers.spawned;
        Run(0.1);  // the running countdown ends after the next spawn; the next one takes the new figures
        while (customers.spawned == before) Run(0.05);
        // One more step past the spawn, so that the countdown being read is the new one.
        Run(0.05);
        // The added 0.1 makes up for the steps already taken off the new countdown, and the
        // tolerance is about two steps wide.
        EXPECT_NEAR(manager->CurrentDelay() + 0.1, c.delay, 0.11)
            << c.flow << " " << c.buff << " " << c.campaign;
    }
    // Relies on the last case leaving flow 40 and both factors at 1. This getter gives the plain
    // 60 / 40, whereas the countdown above used 2.
    EXPECT_NEAR(manager->GetCustomersSpawnDelay(), 1.5, 1e-6) << "flow 40 before the floor";
}

TEST_F(RuntimeManagerTest, NobodyComesUntilTheSalonCanServeAndThePauseHoldsTheCountdown) {
    salon.places = false;
    auto manager = Make();
    // Longer than the longest delay of 60 seconds, so a countdown running in secret would have
    // brought someone. The zero delay shows that none was started.
    Run(70);
    EXPECT_EQ(customers.spawned, 0);
    EXPECT_EQ(customers.initial, 0);
    EXPECT_EQ(manager->CurrentDelay(), 0);

    salon.places = true;
    // Set before the clock moves, so the salon becomes ready while the tutorial is already holding
    // customers back.
    tutorialHolds = true;
    Run(1);
    EXPECT_EQ(customers.initial, 0) << "the tutorial leads its own customer";
    tutorialHolds = false;
    Run(0.1);
    EXPECT_EQ(customers.initialized, 1);
    EXPECT_EQ(customers.initial, 1);

    Run(5);
    manager->PauseRuntimeCounters();
    const double held = manager->CurrentDelay();
    // About 10 of the 15 seconds are left, so 30 more would be enough for a spawn if the pause did
    // not hold.
    Run(30);
    EXPECT_EQ(manager->CurrentDelay(), held);
    EXPECT_EQ(customers.spawned, 0);
    manager->UnpauseRuntimeCounters();
    Run(held + 0.2);
    EXPECT_EQ(customers.spawned, 1) << "the countdown went on from where it stood";

    // An immediate spawn uses the same call as the countdown and raises the same counter; the
    // spawn near the reception has a call of its own.
    manager->SpawnImmediate();
    manager->SpawnCustomerNearReception();
    EXPECT_EQ(customers.spawned, 2);
    EXPECT_EQ(customers.nearReception, 1);
}

TEST_F(RuntimeManagerTest, NightEmptiesTheSalonAndTheMorningBringsTheFirstCustomersBack) {
    auto manager = Make();
    Run(1);
    EXPECT_EQ(customers.initial, 1);
    // The checks follow without a clock step, so settling and emptying have to happen within the
    // change of the flag.
    isDay.Set(false);
    EXPECT_EQ(customers.removals, 1);
    EXPECT_EQ(customers.settlements, 1) << "the served pay before the salon empties";
    // Four delays at a flow of 4, so a countdown left running through the night would be noticed.
    Run(60);
    EXPECT_EQ(customers.spawned, 0);
    spawnOn.Set(false);
    spawnOn.Set(true);
    Run(1);
    EXPECT_EQ(customers.initial, 1) << "switched on at night, it waits for the morning";
    isDay.Set(true);
    Run(1);
    EXPECT_EQ(customers.initial, 2);
    spawnOn.Set(false);
    // A lower bound, because the switch was also turned off during the night and the exact number
    // of emptyings is not what matters here.
    EXPECT_GE(customers.removals, 2);
    EXPECT_TRUE(customers.settledFirst) << "each emptying is settled first";
    Run(60);
    EXPECT_EQ(customers.spawned, 0);
}

TEST_F(RuntimeManagerTest, AFullPauseReachesThePausablesGatheredAndOneResumeUndoesTwoPauses) {
    engine::Scene& scene = runtime.GetScenes().Persistent();
    auto& first = scene.CreateRoot("First").AddComponent<Frozen>();
    engine::Node& gone = scene.CreateRoot("Gone");
    auto& removed = gone.AddComponent<Frozen>();
    (void)removed;
    auto manager = Make();
    // Gives the manager time to gather the pausables, so "First" and "Gone" are in its list and
    // "Late" is made too late for it.
    Run(0.2);
    auto& late = scene.CreateRoot("Late").AddComponent<Frozen>();
    // Destroyed after the gathering, so the pauses below must get past a pausable that no longer
    // exists.
    gone.Destroy();
    Run(0.1);

    manager->PauseGame();
    manager->PauseGame();
    EXPECT_TRUE(RuntimeManager::IsPaused().Value());
    EXPECT_TRUE(manager->IsPausedGame());
    EXPECT_EQ(first.pauses, 2);
    EXPECT_EQ(late.pauses, 0) << "made after the gathering";
    // Pauses are not nested: both calls reached the component, but a single resume clears the flag
    // and calls it back once.
    manager->ResumeGame();
    EXPECT_FALSE(RuntimeManager::IsPaused().Value());
    EXPECT_EQ(first.resumes, 1);

    // The same pause can be reached by name from expressions. The flag is static and shared
    // between managers, so the test leaves it cleared.
    ExpressionsHolder::InvokeFunction("PauseTheGame", {});
    EXPECT_TRUE(RuntimeManager::IsPaused().Value());
    ExpressionsHolder::InvokeFunction("UnpauseTheGame", {});
    EXPECT_FALSE(RuntimeManager::IsPaused().Value());
    // Called by hand so that the removal of the names can be checked while the manager still
    // exists.
    manager->Dispose();
    EXPECT_FALSE(ExpressionsHolder::IsRegistered("PauseTheGame"));
}

}  // namespace
}  // namespace veloria
