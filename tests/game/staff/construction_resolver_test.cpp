/*
 * Checks what ConstructionResolver does as the application enters and leaves construction: the
 * salon pauses and resumes, and customers queueing for a workplace that has gone are sent home.
 * Tests set the current state by hand, then read the pause counters and the length of the table's
 * queue.
 */
#include "game/simulation_queues/simulation_fixture.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/framework/states/mode_states.h"
#include "game/salon/model/salon_container.h"
#include "game/simulation/employees/construction_resolver.h"
#include "game/startup/persistence/i_runtime_manager.h"
#include "support/state_machine_stub.h"

#include <gtest/gtest.h>

namespace veloria {
namespace {

// Counts calls instead of keeping a flag, so a surplus pause or resume shows up. Two pauses and
// one resume mean paused; two of each mean running.
class Pauses final : public IRuntimeManager {
public:
    [[nodiscard]] bool IsPausedGame() const override { return pauses > resumes; }
    void PauseGame() override { ++pauses; }
    void ResumeGame() override { ++resumes; }
    int pauses = 0, resumes = 0;
};

class ConstructionResolverTest : public simulation_test::SalonTest {
protected:
    void SetUp() override {
        SalonTest::SetUp();
        runtime.GetScenes().Register(1, "Main", [](engine::Scene&) -> engine::Task<> { co_return; });
        engine::Node& node = runtime.GetScenes().Persistent().CreateRoot("Resolver");
        // The node stays inactive until Inject and Watch have run, so the resolver does not become
        // active without its dependencies.
        node.SetActive(false);
        resolver = &node.AddComponent<ConstructionResolver>();
        resolver->Inject(salon, pauses, states, engine::Optional<MainCustomersQueue>(mainQueue.get()));
        resolver->Watch(floor.placed);
        node.SetActive(true);
    }
    void Wait(int count) {
        for (int i = 0; i < count; ++i) {
            auto& customer = NewCustomer();
            customer.currentQueue = tableQueue.get();
            // A failed ASSERT leaves this helper, not the test that called it.
            ASSERT_TRUE(tableQueue->TryAddCustomerToQueue(customer));
        }
    }

    engine::Runtime runtime;
    testing::StateMachineStub states;
    testing::NamedState main{"MainApplicationState"};
    testing::NamedState miniGame{"MiniGameApplicationState"};
    ConstructionApplicationState construction;
    Pauses pauses;
    SalonContainer salon;
    ConstructionResolver* resolver = nullptr;
};

TEST_F(ConstructionResolverTest, OtherModesChangeNothingUntilConstructionIsEntered) {
    states.current.Set(&main);
    states.current.Set(&miniGame);
    states.current.Set(&main);
    // The sum also catches a stray resume on the way back from the mini game.
    EXPECT_EQ(pauses.pauses + pauses.resumes, 0);
    EXPECT_FALSE(resolver->EnteredAtConstruction());
}

TEST_F(ConstructionResolverTest, ConstructionPausesTheSalonAndSendsHomeTheLinesOfWorkplacesThatWentAway) {
    OpenSalon();
    tableQueue->Initialize();
    Wait(2);
    states.current.Set(&construction);
    EXPECT_TRUE(pauses.IsPausedGame());
    EXPECT_TRUE(resolver->EnteredAtConstruction());

    states.current.Set(&main);
    EXPECT_FALSE(pauses.IsPausedGame());
    EXPECT_EQ(tableQueue->QueueCount(), 2) << "a table still standing keeps its line";

    states.current.Set(&construction);
    // The table goes while construction is still on; its line is checked after the return to main.
    Workplace("ManicureTable").Deconstruct();
    states.current.Set(&main);
    EXPECT_EQ(tableQueue->QueueCount(), 0) << "a table taken away sends its line home";
    // Two visits to construction must give exactly two pauses and two resumes.
    EXPECT_EQ(pauses.pauses, 2);
    EXPECT_EQ(pauses.resumes, 2);
}

}  // namespace
}  // namespace veloria
