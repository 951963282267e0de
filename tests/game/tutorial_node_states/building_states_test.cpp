/*
 * Tests the tutorial states that wait for something to be bought, built or upgraded. A test
 * attaches a state to the recording guidance, injects what it works on and plays a node; the end
 * of the node shows up as its id in `reports`. Progress reaches a state in two ways: through
 * changes of the salon's models, which it observes itself, and through records such as
 * OnUpgradeService, which the test passes to Update in the runner's place. Several tests reuse one
 * state or play on after a node has ended, to show that a finished node leaves no subscription or
 * pointer behind.
 */
#include "node_states_fixture.h"

#include "engine/data/json_describe.h"
#include "game/salon/services/i_customers_services_dispatcher.h"
#include "game/salon/services/service_data.h"
#include "game/tutorial/node_states/building_states.h"
#include "support/still_camera.h"

#include <gtest/gtest.h>

namespace veloria::testing {
namespace {

using Type = TutorialNodeType;

/// One manicure service that the player may upgrade.
class OneService final : public ICustomersServicesDispatcher {
public:
    // The service is read from JSON in the form the game data has. It starts at a cost of 10, and
    // the upgrade test raises it twice, so both steps must stay affordable for the player.
    OneService() {
        service = *engine::FromJsonText<ServiceData>(
            R"({"_id": "Manicure1", "_workType": 1, "_levelRequired": 0, "_randomWeight": 1, "_profit": 5,
                "_expRevenue": 1, "_purchaseCost": 10, "_beginCost": 10, "_costPerLevel": 1})");
    }
    [[nodiscard]] const std::vector<ServiceData*>& BoughtServices() const override { return _bought; }
    [[nodiscard]] ServiceData* FindDependency(const ServiceData&) const override { return nullptr; }
    bool TryPurchaseService(ServiceData&, bool) override { return false; }
    [[nodiscard]] ServiceData* FindService(std::string_view id) const override {
        // The interface hands out a mutable pointer from a const method. The cast is legal because
        // the tests create OneService as a non-const object. Any id but the service's own gives
        // null.
        return id == service.ID() ? const_cast<ServiceData*>(&service) : nullptr;
    }
    [[nodiscard]] ServiceData* GetTheCheapestUpgradeService() const override {
        // There is one service, so it is the cheapest upgrade whatever its level, and a node for
        // any service has a target to point at.
        return const_cast<ServiceData*>(&service);
    }
    [[nodiscard]] ServiceData* GetTheCheapestUnobtainedService(bool) const override { return nullptr; }
    [[nodiscard]] std::vector<SerializedServiceData> Serialize() const override { return {}; }
    void Deserialize(std::span<const SerializedServiceData>) override {}
    [[nodiscard]] ServiceData* GetMaxLevelService() const override { return nullptr; }
    [[nodiscard]] ServiceData* GetMaxExpProfitService() const override { return nullptr; }
    [[nodiscard]] std::vector<ServiceData*> GetServicesUnlocksAt(std::int32_t) const override { return {}; }
    [[nodiscard]] std::vector<ServiceData*> GetServicesByType(WorkType) const override { return {}; }
    [[nodiscard]] std::vector<ServiceData*> GetAllServices() const override { return {}; }

    ServiceData service;

private:
    // Stays empty; it exists because BoughtServices returns a reference and needs something that
    // outlives the call.
    std::vector<ServiceData*> _bought;
};

class BuildingNodesTest : public NodeStatesFixture {
protected:
    void SetUp() override { Start(); }
    /// Takes a list of these tasks as the current one.
    void TakeList(std::vector<std::unique_ptr<ToDoEntity>> tasks) {
        ToDoList& list = AddList("L0", 0, std::move(tasks));
        // A fatal assertion in a helper leaves the helper alone, not the test that called it. A
        // list that cannot be taken therefore marks the test as failed while its remaining lines
        // still run.
        ASSERT_TRUE(manager->TryTakeList(&list));
    }

    // The camera and services belong to the fixture while the states are locals of the tests, so a
    // state is destroyed before the things injected into it.
    StillCamera camera;
    OneService services;
};

TEST_F(BuildingNodesTest, ABuyReportsItsNodeOnceAndALaterNodeIsNotFinishedByTheOldItem) {
    BuyBuyableTutorialState state;
    Attach(state).Inject(salon);
    // The nodes are named locals rather than temporaries, so they last to the end of the test
    // whatever the state keeps of them.
    const TutorialNode table = Node(Type::Equipment, "ManicureTable");
    Play(state, table);
    EXPECT_EQ(guidance.TargetKind(), TutorialObserveType::Buyable) << "the item to buy is pointed at";
    EXPECT_TRUE(reports.empty());

    // Bought: its building starts, and with no timer it is complete at once.
    ASSERT_TRUE(Model("ManicureTable").TryBuy(nullptr));
    EXPECT_EQ(reports, std::vector<std::string>{"ManicureTable"}) << "one report, however many changes";

    const TutorialNode room = Node(Type::Area, "SideArea");
    Play(state, room);
    // A further change of the table, made while the area node is being played. Had the state kept
    // its first subscription, this would add a report to the one already there.
    Model("ManicureTable").SetPlaced(true);
    EXPECT_EQ(reports.size(), 1u) << "the item of the finished node no longer reaches the state";
    // An area is announced by a record, not by a buyable's model, so the test hands it over as the
    // runner would.
    state.Update(OnAddArea{salon.FindArea("SideArea")});
    EXPECT_EQ(reports, (std::vector<std::string>{"ManicureTable", "SideArea"}));
}

TEST_F(BuildingNodesTest, ASkippedTimerNeedsItsSuffixAndGivesTheCameraBackWhenTheItemStands) {
    SkipConstructionTimerTutorialState state;
    Attach(state).Inject(salon, camera);

    const TutorialNode unsuffixed = Node(Type::SkipConstructionTimer, "ManicureTable");
    // The id does not end in "Skip", so Execute reports at once although the table has not been
    // placed.
    Play(state, unsuffixed);
    EXPECT_EQ(reports, std::vector<std::string>{"ManicureTable"}) << "no suffix: nothing to wait for";

    reports.clear();
    // Without its ending, "ManicureTableSkip" names the item ManicureTable, which is what the
    // state watches. The report still carries the full node id.
    const TutorialNode timer = Node(Type::SkipConstructionTimer, "ManicureTableSkip");
    Play(state, timer);
    EXPECT_EQ(guidance.TargetKind(), TutorialObserveType::Buyable);
    EXPECT_TRUE(reports.empty());
    // Placing the item stands for the end of its construction. No frame is played afterwards, so
    // the report has to come from within this call.
    Model("ManicureTable").SetPlaced(true);
    EXPECT_EQ(reports, std::vector<std::string>{"ManicureTableSkip"});
}

TEST_F(BuildingNodesTest, ALevelNodeMatchesItsTaskWithoutTheLevelSuffixBothWays) {
    EXPECT_EQ(UpgradeEquipmentLevelTutorialState::EquipmentId("ManicureTable@level"), "ManicureTable");
    EXPECT_EQ(UpgradeEquipmentLevelTutorialState::EquipmentId("ManicureTable"), "ManicureTable");
    // The tasks are built in a lambda called on the spot because a vector of unique_ptr cannot be
    // filled from an initializer list, which would copy its elements.
    TakeList([] {
        std::vector<std::unique_ptr<ToDoEntity>> tasks;
        tasks.push_back(Task(Action::UpgradeEquipment, "ManicureTable", 3));
        return tasks;
    }());
    UpgradeEquipmentLevelTutorialState state;
    Attach(state).Inject(salon, *manager);
    const TutorialNode node = Node(Type::UpgradeEquipment, "ManicureTable@level");
    Play(state, node);
    EXPECT_TRUE(reports.empty()) << "the task was found under the plain id";
    EXPECT_EQ(guidance.TargetKind(), TutorialObserveType::EquipmentProperty);
    // The task is looked up by the plain id, while the node that ends has "@level" in its id. This
    // is the other direction of the match: from a completed task back to the node.
    CompleteTask(state, *manager->CurrentList().Value()->GetEntityByAdditionalArgs("ManicureTable", false));
    EXPECT_EQ(reports, std::vector<std::string>{"ManicureTable@level"});
    EXPECT_EQ(guidance.TargetKind(), TutorialObserveType::None) << "the pointer goes with the node";
}

TEST_F(BuildingNodesTest, NodesWhoseTargetIsMissingEndAtOnce) {
    // Without a current list: every to-do bound node has nothing to wait for.
    UpgradePropertyTutorialState property;
    Attach(property).Inject(salon, *manager);
    ReachLevelTutorialState level;
    Attach(level).Inject(*manager);
    ReachCustomerFlowValueTutorialState flow;
    Attach(flow).Inject(*manager, salon);
    UpgradeEquipmentLevelTutorialState equipment;
    Attach(equipment).Inject(salon, *manager);
    struct Case {
        TutorialStateBase* state;
        TutorialNode node;
    };
    // The table holds pointers to the states above, so those must outlive the loop. TakeList is
    // not called in this test, which leaves each of the four without a task to find.
    const std::vector<Case> cases = {
        {&property, Node(Type::UpdateProperty, "ManicureTableIncome")},
        {&level, Node(Type::ReachLevel, "ReachLevel", 2)},
        {&flow, Node(Type::ReachCustomerFlow, "ReceptionCustomersFlow")},
        {&equipment, Node(Type::UpgradeEquipment, "ManicureTable@level")},
    };
    for (const Case& c : cases) {
        // Clearing before each case makes the comparison exact: one report from this node, none
        // left over from the case before.
        reports.clear();
        Play(*c.state, c.node);
        EXPECT_EQ(reports, std::vector<std::string>{c.node.Id}) << c.node.Id;
    }
}

TEST_F(BuildingNodesTest, AnUpgradeOfTheServiceFinishesItsNodeOnceItReachesTheLevel) {
    TakeList([] {
        std::vector<std::unique_ptr<ToDoEntity>> tasks;
        // The first task wants level 2 of one service by its id. The second names no service and
        // belongs to the node for any service played at the end.
        tasks.push_back(Task(Action::UpgradeService, "Manicure1", 2));
        tasks.push_back(Task(Action::UpgradeAnyService, "", 1));
        return tasks;
    }());
    UpgradeCertainServiceTutorialState certain;
    Attach(certain).Inject(services, *manager);
    const TutorialNode node = Node(Type::UpgradeService, "Manicure1", 2);
    Play(certain, node);
    EXPECT_EQ(guidance.TargetKind(), TutorialObserveType::Service) << "the player can pay for it";
    // The level is raised on the service first and the record follows, because the state judges by
    // the level it finds: after the first upgrade 1 is below 2, after the second 2 meets 2 and the
    // node ends.
    ASSERT_TRUE(services.service.TryUpgrade());
    certain.Update(OnUpgradeService{&services.service});
    EXPECT_TRUE(reports.empty()) << "level 1 of 2";
    ASSERT_TRUE(services.service.TryUpgrade());
    certain.Update(OnUpgradeService{&services.service});
    EXPECT_EQ(reports, std::vector<std::string>{"Manicure1"});

    // The coins no longer reach a finished node: nothing points at the service again.
    EXPECT_EQ(guidance.TargetKind(), TutorialObserveType::None);
    // Going to nothing and then to a large sum crosses the price in both directions. A state still
    // listening to the coins would find the service affordable again and set the target anew.
    PlayerData::SetSoft(0);
    PlayerData::SetSoft(1'000'000);
    EXPECT_EQ(guidance.TargetKind(), TutorialObserveType::None);

    reports.clear();
    UpgradeAnyServiceTutorialState any;
    Attach(any).Inject(services, *manager);
    const TutorialNode anyNode = Node(Type::UpgradeAnyService, "AnyService");
    Play(any, anyNode);
    // The service is not upgraded again here: the record of an upgrade is enough for this node,
    // with no level to reach.
    any.Update(OnUpgradeService{&services.service});
    EXPECT_EQ(reports, std::vector<std::string>{"AnyService"});
}

}  // namespace
}  // namespace veloria::testing
