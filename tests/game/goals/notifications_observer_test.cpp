// The unseen-item badges' service: what counts as new, what as seen, what a save keeps, and when the HUD's
// quests button carries its badge.
#include "to_do_fixture.h"

#include "engine/data/json_describe.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/framework/events/simulation_events.h"
#include "game/goals/badges/notifications_observer.h"
#include "game/salon/services/i_customers_services_dispatcher.h"
#include "game/salon/services/service_data.h"
#include "game/startup/save/serialized_boosts.h"
#include "game/startup/save/serialized_goals.h"

#include "support/state_machine_stub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veloria {
namespace {

using namespace veloria::testing;

// Two ids in a fixed order: announced one after the other, they move a type's count in two steps,
// 0 to 1 and 1 to 2.
const std::vector<std::string> kChairAndLamp{"chair", "lamp"};

/// The salon's services: none but what a test puts in.
class Services final : public ICustomersServicesDispatcher {
public:
    // Borrowed pointers: the test that fills this list keeps the services themselves, and their
    // container must not grow once the addresses are taken.
    std::vector<ServiceData*> all;
    // Returns the same list as GetAllServices, so a service put into `all` counts as bought as
    // well as existing.
    [[nodiscard]] const std::vector<ServiceData*>& BoughtServices() const override { return all; }
    [[nodiscard]] ServiceData* FindDependency(const ServiceData&) const override { return nullptr; }
    bool TryPurchaseService(ServiceData&, bool) override { return false; }
    [[nodiscard]] ServiceData* FindService(std::string_view) const override { return nullptr; }
    [[nodiscard]] ServiceData* GetTheCheapestUpgradeService() const override { return nullptr; }
    [[nodiscard]] ServiceData* GetTheCheapestUnobtainedService(bool) const override { return nullptr; }
    [[nodiscard]] std::vector<SerializedServiceData> Serialize() const override { return {}; }
    void Deserialize(std::span<const SerializedServiceData>) override {}
    [[nodiscard]] ServiceData* GetMaxLevelService() const override { return nullptr; }
    [[nodiscard]] ServiceData* GetMaxExpProfitService() const override { return nullptr; }
    [[nodiscard]] std::vector<ServiceData*> GetServicesUnlocksAt(std::int32_t) const override { return {}; }
    [[nodiscard]] std::vector<ServiceData*> GetServicesByType(WorkType) const override { return {}; }
    [[nodiscard]] std::vector<ServiceData*> GetAllServices() const override { return all; }
};

/// Lootboxes: only their count.
class Lootboxes final : public ILootboxService {
public:
    // Left at 0 by the tests below, so the waiting box in the quests badge test can only come from
    // the manager's own queue.
    std::int32_t count = 0;
    std::span<const QueuedLootBox> LootboxesQueue() const override { return {}; }
    IInfluencer* TutorialInfluencer() const override { return nullptr; }
    std::int32_t AllRarityLootboxesNum() const override { return count; }
    std::int32_t GetUnobtainedLootboxNumByType(LootBoxType) const override { return 0; }
    void Add(const TypeIdentity&, std::span<const LootBoxType>) override {}
    bool HasLootboxInQueue() const override { return false; }
    bool HasLootboxInQueue(LootBoxType) const override { return false; }
    std::int32_t GetLootBoxAmountByRarity(LootBoxType) const override { return 0; }
    bool TryOpenLootboxFromQueue(std::vector<RewardConfig>&, LootBoxType&) override { return false; }
    bool TryOpenLootboxFromQueue(LootBoxType) override { return false; }
    std::string GetRewardRangeAsString(const LootBoxReward&) override { return {}; }
    SerializedLootboxService Serialize() const override { return {}; }
    void Deserialize(const SerializedLootboxService*) override {}
};

// Joins GoogleTest's fixture with the shared salon, lists and manager. Tests add lists and
// services first and call Observer() afterwards, because an observer starts from whatever the game
// holds at that moment.
class NotificationsObserverTest : public ::testing::Test, protected ToDoFixture {
protected:
    // Start reports a broken salon with a fatal assertion, and GoogleTest skips the test body
    // after a fatal failure in SetUp, so no test goes on with a null manager.
    void SetUp() override {
        Start();
        // The quests badge is worked out only in the main mode, so the tests begin in it.
        states.main = true;
    }
    /// An observer wired to the fixture's salon and lists, created as the main scene creates it.
    std::unique_ptr<NotificationsObserver> Observer() {
        // The manager is passed twice because it fills two of the observer's parameters. Inject
        // comes before Initialize, which relies on what was injected. A test may hold several
        // observers at once; being locals, they are destroyed before the fixture they are wired
        // to.
        auto observer = std::make_unique<NotificationsObserver>();
        observer->Inject(salon, *manager, *manager, services, states, lootboxes);
        observer->Initialize();
        return observer;
    }

    Services services;
    // Hides the fixture's member of the same name. Start wired the manager to that recording one,
    // so claimed boxes land there, while the observer asks this one for its count.
    Lootboxes lootboxes;
    StateMachineStub states;
};

// One observer goes through the whole life of an id, so each step depends on the sets left by the
// step before.
TEST_F(NotificationsObserverTest, AnnouncedIdsWaitUntilSeenAndSeenOnesAreNotAnnouncedAgain) {
    auto observer = Observer();
    engine::Owner badge;
    std::vector<int> counts;
    observer->OnCountChanged(badge.GetLifetime(), NotificationType::Equipment,
                             [&counts](int count) { counts.push_back(count); });
    observer->MarkAsUnseen(NotificationType::Equipment, kChairAndLamp);
    observer->MarkAsUnseen(NotificationType::Equipment, kChairAndLamp);
    // The lamp now waits under two types. Equipment's own set is unchanged, so its callback stays
    // silent: the counts are 0 on subscribing, 1 for the chair and 2 for the lamp.
    observer->MarkAsUnseen(NotificationType::Areas, std::vector<std::string>{"lamp"});
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2})) << "the first count at once, then only real changes";
    EXPECT_TRUE(observer->IsAnyUnseen(kChairAndLamp));

    int seenCalls = 0;
    observer->OnSeen(badge.GetLifetime(), "lamp", [&seenCalls] { ++seenCalls; });
    // One call takes the lamp out of both Equipment and Areas. Equipment's count falls from 2 to
    // 1, and the seen callback runs once, not once per type.
    observer->MarkAsSeen("lamp");
    EXPECT_FALSE(observer->IsUnseen("lamp")) << "seen leaves every type's set";
    EXPECT_TRUE(observer->IsSeen("lamp"));
    EXPECT_EQ(counts.back(), 1);
    EXPECT_EQ(seenCalls, 1);
    observer->MarkAsUnseen(NotificationType::Skins, std::vector<std::string>{"lamp"});
    EXPECT_FALSE(observer->IsUnseen("lamp")) << "a seen id is not new again";
    observer->MarkAsUnseenForce(NotificationType::Skins, std::vector<std::string>{"lamp"});
    EXPECT_TRUE(observer->IsUnseen("lamp")) << "unless forced";

    // The flag demands that the id was announced before, and the sofa never was. The empty id
    // below is refused even without that demand.
    observer->MarkAsSeen("sofa", true);
    EXPECT_FALSE(observer->IsSeen("sofa")) << "only an announced id is seen this way";
    observer->MarkAsSeen("", false);
    EXPECT_FALSE(observer->IsSeen(""));

    observer->Remove(std::vector<std::string>{"lamp"});
    EXPECT_FALSE(observer->IsSeen("lamp"));
    EXPECT_FALSE(observer->IsUnseen("lamp")) << "removed from both";
    // The chair has waited under Equipment since the first announcement. Marking it seen and then
    // dropping it from the seen list leaves it in neither set, so the plain, unforced call can
    // announce it.
    observer->MarkAsSeen("chair");
    observer->ForceRemoveFromSeen(std::vector<std::string>{"chair"});
    EXPECT_FALSE(observer->IsSeen("chair"));
    observer->MarkAsUnseen(NotificationType::Equipment, std::vector<std::string>{"chair"});
    EXPECT_TRUE(observer->IsUnseen("chair")) << "taken off the seen list, it can be new again";
}

TEST_F(NotificationsObserverTest, TheSeenListComesBackFromTheSaveAndNewsAreWorkedOutAgain) {
    CustomerServicesHandler handler;
    std::string error;
    ASSERT_TRUE(engine::OverwriteFromJsonText(R"({"_services": [{"_id": "MANIC_COM_1", "_levelRequired": 0},
        {"_id": "SAUNA_1", "_levelRequired": 40}]})",
                                              handler, &error))
        << error;
    // The addresses are taken after the JSON is read, when both elements are in place. The player
    // is at level 0, so the service asking for level 40 is the one a load has to leave out.
    services.all = {&handler._services[0], &handler._services[1]};
    auto observer = Observer();
    // Copied from the array into a vector so that it compares with GetUnseen in both content and
    // order.
    const std::vector<std::string> first(std::begin(NotificationsObserver::kFirstServices),
                                         std::end(NotificationsObserver::kFirstServices));
    EXPECT_EQ(observer->GetUnseen(NotificationType::Services), first) << "a new player's first services";
    observer->MarkAsUnseen(NotificationType::Equipment, kChairAndLamp);
    observer->MarkAsSeen("chair");
    const SerializedNotificationsData saved = observer->Serialize();
    EXPECT_EQ(saved.SeenIdentifiers, std::vector<std::string>{"chair"});

    // A second observer over the same fixture plays the next session: it shares the salon and the
    // services with the first, but not its sets.
    auto next = Observer();
    // Announced before the load so that the load has something to clear: the chair goes because it
    // was seen, the lamp goes although nobody looked at it.
    next->MarkAsUnseen(NotificationType::Equipment, kChairAndLamp);
    next->Deserialize(nullptr);
    EXPECT_TRUE(next->IsUnseen("chair")) << "no record changes nothing";
    next->Deserialize(&saved);
    EXPECT_TRUE(next->IsSeen("chair"));
    EXPECT_FALSE(next->IsAnyUnseen(kChairAndLamp)) << "the unseen sets are rebuilt from the game";
    EXPECT_EQ(next->GetUnseen(NotificationType::Services), std::vector<std::string>{"MANIC_COM_1"})
        << "after a load, only services the level has reached";
    EXPECT_FALSE(next->AreSkinNotificationsEnabled()) << "before the looks list, new looks carry no badge";
}

TEST_F(NotificationsObserverTest, TheQuestsBadgeFollowsListsToTakeCompletedTasksAndWaitingBoxes) {
    // The second task's argument keeps its id apart from the first one's, and its target of 2
    // leaves it unfinished after a single event.
    ToDoList& list = AddList("TODOLIST_0", 0, [] {
        std::vector<std::unique_ptr<ToDoEntity>> tasks;
        tasks.push_back(Task(Action::CalmScandalist, "", 1));
        tasks.push_back(Task(Action::CalmScandalist, "Twice", 2));
        return tasks;
    }());
    // Null means a new game: the manager opens the lists the level allows, so the list has to be
    // in the collection by now.
    manager->Deserialize(nullptr);
    auto observer = Observer();
    observer->OnLevelChanged();
    EXPECT_EQ(observer->GetUnseen(NotificationType::ToDoLists), std::vector<std::string>{"TODOLIST_0"});
    EXPECT_TRUE(observer->QuestsBadge().Value()) << "a list to take";

    ASSERT_TRUE(manager->TryTakeList(&list));
    EXPECT_TRUE(observer->IsSeen("TODOLIST_0")) << "taking a list is looking at it";
    EXPECT_FALSE(observer->QuestsBadge().Value());

    // Both tasks count this event. The first reaches 1 of 1 and completes, the second stands at 1
    // of 2, so a single task id is announced.
    EventsHolder<OnScandalistCalmedDown>::Invoke({});
    const std::string done = NotificationsObserver::TaskId(list, *list.MandatoryEntries()[0]);
    // The id joins list, action and argument with underscores; the empty argument leaves the last
    // underscore at the end.
    EXPECT_EQ(done, "TODOLIST_0_CalmScandalist_");
    EXPECT_TRUE(observer->IsUnseen(done));
    EXPECT_TRUE(observer->QuestsBadge().Value()) << "a completed task not yet looked at";
    observer->MarkAsSeen(done);
    EXPECT_FALSE(observer->QuestsBadge().Value());

    // Restored with the list current, its completed task is announced again unless it was seen.
    auto restored = Observer();
    // An empty record, not a null one: null would leave the sets as they are, while this one makes
    // the observer rebuild them.
    const SerializedNotificationsData nothingSeen;
    restored->Deserialize(&nothingSeen);
    EXPECT_EQ(restored->GetUnseen(NotificationType::ToDoEntities), std::vector<std::string>{done});

    states.main = false;
    // Each claim adds one to the milestone count, even on the same task, so five claims reach the
    // first milestone's 5 and queue a box.
    for (int i = 0; i < 5; ++i) ClaimTask(*list.MandatoryEntries()[0]);
    EXPECT_FALSE(observer->QuestsBadge().Value()) << "nothing is worked out outside the main mode";
    states.main = true;
    // Setting the stub's flag notifies nobody, so the badge has to be worked out by an explicit
    // call.
    observer->CheckButtons();
    ASSERT_TRUE(manager->HasUnobtainedLootboxes());
    EXPECT_TRUE(observer->QuestsBadge().Value()) << "a milestone box waits";
    // No CheckButtons is needed this time: in the main mode the observer follows the manager's
    // queue by itself.
    manager->GiveMileStoneReward();
    EXPECT_FALSE(observer->QuestsBadge().Value()) << "and is taken";
}

}  // namespace
}  // namespace veloria
