/*
 * Tests the tutorial states that bring a customer into the salon and wait for the player to deal
 * with her. The fixture builds a small customer pool with a line that serves nobody, and gives the
 * states that pool's scheduler, so pool.Frames moves the customers and the states' waits together.
 * The state machine stub says whether the salon is on show, and the tests send the customer events
 * by hand. Both tests also give a node up midway, by nightfall or by Dispose, and check that
 * nothing of it acts later.
 */
#include "../customers/customers_fixture.h"
#include "node_states_fixture.h"

#include "engine/graphics/camera.h"
#include "game/simulation/queues/base_customer_queue.h"
#include "game/tutorial/core/tutorial_camera.h"
#include "game/tutorial/node_states/customer_states.h"
#include "support/fake_features.h"
#include "support/state_machine_stub.h"
#include "support/still_camera.h"

#include "game/simulation/customers/i_customers_pool.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace veloria::testing {
namespace {

/// A reception line that keeps everyone waiting.
class HoldingLine final : public BaseCustomerQueue {
public:
    // Three places to stand. The base class receives the day property by reference, so the
    // property must outlive the line.
    explicit HoldingLine(const engine::ReadOnlyProperty<bool>& day)
        : BaseCustomerQueue({StandPoint{{0, 0}}, StandPoint{{1, 0}}, StandPoint{{2, 0}}}, day) {}
    [[nodiscard]] IWorkplace* Workplace() const override { return nullptr; }
    [[nodiscard]] bool IsAbleToRegister(const ICustomer&) const override { return true; }
    // Waiting is the answer to everyone, and there is no next queue, so a customer is never moved
    // on by the line itself. What happens to her in a test comes from the node.
    QueueResponse ProcessCustomer(ICustomer&) override { return QueueResponse::Wait; }
    ICustomerQueue* TryGetNextQueue(ICustomer&) override { return nullptr; }
    void Initialize() override {}
};

/// The pool as the salon's world hands it out.
class FixedPool final : public ICustomersPool {
public:
    explicit FixedPool(CustomersFabric* fabric) : _fabric(fabric) {}
    [[nodiscard]] CustomersFabric* Fabric() const override { return _fabric; }

private:
    // Borrowed from the pool fixture, not owned.
    CustomersFabric* _fabric;
};

/// A customer pool of its own runtime, the guidance, the camera and the application's mode.
class CustomerNodesTest : public ::testing::Test {
protected:
    CustomerNodesTest() {
        // The two paths have the same points, so a customer covers the same 400 units whichever
        // side she comes from.
        pool.paths.AddPath("ToSalonFromWest", {{0, 0}, {400, 0}});
        pool.paths.AddPath("ToSalonFromEast", {{0, 0}, {400, 0}});
        engine::Node& eye = pool.runtime.GetScenes().Persistent().CreateRoot("MainCamera");
        camera.Inject(input, {&eye.AddComponent<engine::Camera>()});
    }
    template <class State>
    State& Attach(State& state) {
        // The scheduler is the one of the pool's runtime; a state with a scheduler of its own
        // would not move on with pool.Frames.
        state.Attach(guidance, pool.runtime.GetScheduler());
        return state;
    }
    void Play(TutorialStateBase& state, const TutorialNode& node) {
        state.Execute(node, [this](const TutorialNode& finished) { reports.push_back(finished.Id); });
    }

    // The order of these members matters: the line needs the day, the pool needs the line, and the
    // fixed pool and the camera need the pool.
    engine::Property<bool> day{true};
    HoldingLine line{day};
    customers_test::PoolFixture pool{2, &line};
    FixedPool fixedPool{pool.fabric};
    RecordingGuidance guidance;
    StillCamera input;
    TutorialCamera camera{pool.runtime.GetScheduler()};
    StateMachineStub machine;
    std::vector<std::string> reports;
};

TEST_F(CustomerNodesTest, ATiredCustomersRestButtonEndsHerNodeAndNightSendsHerHome) {
    // The salon is already on show, so the node can act within Play. The checks below rely on
    // this, as they play no frames first.
    machine.main = true;
    RestCustomerTutorialState state;
    Attach(state).Inject(fixedPool, camera, machine);
    const TutorialNode node =
        NodeStatesFixture::Node(TutorialNodeType::RestCustomer, "TODO_SEND_CUSTOMER_TO_REST");
    Play(state, node);
    ASSERT_EQ(pool.fabric->ActiveCustomers().size(), 1u) << "a customer is made when none is waiting in line";
    Customer* tired = pool.fabric->ActiveCustomers().front();
    EXPECT_EQ(tired->Position(),
              engine::Vec2(RestCustomerTutorialState::kSpotX, RestCustomerTutorialState::kSpotY));
    EXPECT_TRUE(tired->IsTired());
    EXPECT_TRUE(tired->IsPaused());

    // A customer has nowhere to rest: her button itself is the player's answer.
    EventsHolder<OnCustomerSentToRest>::Invoke(OnCustomerSentToRest{tired});
    EXPECT_EQ(reports, std::vector<std::string>{node.Id});
    EXPECT_FALSE(tired->IsPaused()) << "she walks on";

    reports.clear();
    Play(state, node);
    Customer* chosen = nullptr;
    // The customer of the first round has been sent walking and may still be active, so the front
    // of the list need not be the new one. Tiredness tells them apart.
    for (Customer* customer : pool.fabric->ActiveCustomers())
        if (customer->IsTired()) chosen = customer;
    ASSERT_NE(chosen, nullptr);
    // False means night, matching the fixture's day property, which is true by day.
    state.OnChangeDayTime(false);
    const auto& active = pool.fabric->ActiveCustomers();
    EXPECT_EQ(std::find(active.begin(), active.end(), chosen), active.end())
        << "night sends her back to the pool";
    // The event is sent once more for the customer already returned. It must find no listener that
    // still belongs to the node.
    EventsHolder<OnCustomerSentToRest>::Invoke(OnCustomerSentToRest{chosen});
    EXPECT_TRUE(reports.empty()) << "a node given up at night reports nothing";
}

TEST_F(CustomerNodesTest, AScandalistNodeGivenUpBeforeTheSalonShowsLeavesNoAdvisorOrHandBehind) {
    FakeFeatures features;
    // Switched off beforehand, so the later check shows that playing the node is what makes
    // scandals available.
    features.AffectAvailability(FeatureType::Scandalists, false);
    struct Todo : NodeStatesFixture {
        void TestBody() override {}
    } todo;
    todo.Start();
    ScandalistTutorialState state;
    Attach(state).Inject(fixedPool, camera, machine, features, *todo.manager, input);
    const TutorialNode node = NodeStatesFixture::Node(TutorialNodeType::CalmScandalist, "SCANDAL_CALM");
    // With the salon hidden the node has to wait before it brings anyone in, and this wait is what
    // Dispose must end.
    machine.main = false;
    Play(state, node);
    EXPECT_TRUE(features.IsAvailable(FeatureType::Scandalists).Value()) << "scandals are switched on";
    state.Dispose();
    // The awaited condition now comes true, and the frames that follow give a wait that survived
    // Dispose the chance to show itself.
    machine.main = true;
    pool.Frames(5);
    EXPECT_TRUE(guidance.lines.empty()) << "the wait for the salon ended with the node";
    EXPECT_TRUE(input.movedTo.empty());
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace veloria::testing
