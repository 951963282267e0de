// The to-do tasks, lists, manager and milestone scale, over a small salon and a small chain of lists.
#include "to_do_fixture.h"

#include "game/framework/events/salon_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/salon/model/rest_service.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace veloria {
namespace {

using namespace veloria::testing;

/// Counts completion announcements and the analytics of tasks.
struct Announcements {
    // Holds the three subscriptions made in the constructor. Their callbacks keep `this`, so the
    // object has to stay where it was built.
    engine::Owner owner;
    std::vector<ToDoEntity*> completed;
    std::vector<std::string> analytics;
    std::int32_t saves = 0;
    Announcements() {
        EventsHolder<OnToDoEntityCompleted>::Subscribe(
            owner, [this](const OnToDoEntityCompleted& e) { completed.push_back(e.Entity); });
        EventsHolder<OnAnalyticsEvent>::Subscribe(owner, [this](const OnAnalyticsEvent& e) {
            // Only task analytics are kept, each as its sub-source, for example
            // "BuyArea_MainArea".
            if (e.id == "todo_list_quest")
                analytics.push_back(std::get<std::string>(e.values.at("sub_source").Get()));
        });
        EventsHolder<OnNeedsToSave>::Subscribe(owner, [this](const OnNeedsToSave&) { ++saves; });
    }
};

/// The tasks of the list that the save test writes and reads back: one done at once, one counting, one
/// claimed.
ToDoList::Entries SavedListTasks() {
    // Called once for the list that is saved and once for the list that is restored: equal tasks
    // in equal order let the saved entries find their tasks, and the save test picks them by
    // index.
    ToDoList::Entries tasks;
    tasks.push_back(Task(Action::BuyArea, "MainArea"));
    tasks.push_back(Task(Action::CalmScandalist, "", 3));
    tasks.push_back(Task(Action::CleanArea, "MainArea", 1));
    return tasks;
}

class ToDoTest : public ::testing::Test, protected ToDoFixture {
protected:
    // Carries the salon alone; the other fields keep their defaults.
    ToDoTaskContext Context() { return {.Salon = &salon}; }
    // Built with the fixture, before Start, so it also hears what happens while a list is taken or
    // restored.
    Announcements heard;
};

// Tasks.

TEST_F(ToDoTest, AReachLevelTaskCountsTheShownLevelAndCompletesOnlyAtItsTarget) {
    Start();
    PlayerData::SetExp(25);  // level 2 (3 as shown)
    // The shown level is one above the counted one: 25 points are level 2, shown as 3, and 45
    // points are level 4, shown as 5. The single change from 3 to 5 must move the value, not end
    // the task.
    auto task = Task(Action::ReachLevel, "", 10);
    task->Initialize(Context());
    EXPECT_EQ(task->Value().Value(), 3);
    PlayerData::SetExp(45);  // two levels at once
    EXPECT_EQ(task->Value().Value(), 5);
    EXPECT_FALSE(task->IsCompleted()) << "a jump of two levels is no completion";
    // 95 points give level 9, shown as 10, which is exactly the target.
    PlayerData::SetExp(95);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(heard.completed.size(), 1u);

    // The condition is checked while the task is being initialised. A task that completes there is
    // not left initialised, as it has nothing more to listen for.
    auto reached = Task(Action::ReachLevel, "", 10);
    reached->Initialize(Context());
    EXPECT_TRUE(reached->IsCompleted()) << "a target already reached completes during initialisation";
    EXPECT_FALSE(reached->IsInitialized());

    // The target of 20 is out of reach, so the task is still listening when it is cleared. At 100
    // points the shown level would be 11, but the value stays at the 10 it read before.
    auto cleared = Task(Action::ReachLevel, "", 20);
    cleared->Initialize(Context());
    cleared->Clear();
    PlayerData::SetExp(100);
    EXPECT_EQ(cleared->Value().Value(), 10) << "a cleared task no longer hears the level";
}

TEST_F(ToDoTest, CountingTasksFollowOnlyTheirOwnFacts) {
    Start();
    auto calm = Task(Action::CalmScandalist, "", 2);
    auto tips = Task(Action::ClaimTips, "TIPS", 20);
    auto clean = Task(Action::CleanArea, "MainArea", 1);
    auto employees = Task(Action::SendEmployeeToRest, "", 1);
    auto customers = Task(Action::SendCustomerToRest, "REST", 1);
    auto influencer = Task(Action::GetInfluencer);
    // All six listen at the same time, so each event below also tests that the other tasks ignore
    // it.
    for (auto* task :
         {calm.get(), tips.get(), clean.get(), employees.get(), customers.get(), influencer.get()})
        task->Initialize(Context());

    EventsHolder<OnScandalistCalmedDown>::Invoke({});
    EXPECT_EQ(calm->Value().Value(), 1);
    EventsHolder<OnScandalistCalmedDown>::Invoke({});
    EXPECT_TRUE(calm->IsCompleted());

    // Builds a coin reward from its whole and its decimal part, which a tips task adds together.
    const auto soft = [](std::int64_t n, double d) {
        return RewardConfig(RewardType::Soft, std::nullopt, std::nullopt, n, d, std::nullopt, false);
    };
    const RewardConfig gems(RewardType::Hard, std::nullopt, std::nullopt, 50, 0, std::nullopt, false);
    // 5 and 0.5 make 5.5; the 50 gems in the same grant are no coins and add nothing.
    EventsHolder<OnGetReward>::Invoke({.Rewards = {soft(5, 0.5), gems}, .Sender = TypeIdentity("TipsTumba")});
    EXPECT_DOUBLE_EQ(tips->Value().Value(), 5.5) << "number and decimal of each coin reward, nothing else";
    EventsHolder<OnGetReward>::Invoke(
        {.Rewards = {soft(100, 0)}, .Sender = TypeIdentity("IdleRewardWindow")});
    EXPECT_DOUBLE_EQ(tips->Value().Value(), 5.5) << "other senders' coins are no tips";

    // This grant holds no rewards at all: a cleaning task looks only at the sender and at the area
    // in the sub-source, so the side room's cleaning leaves it open.
    EventsHolder<OnGetReward>::Invoke({.Sender = TypeIdentity("CleanRewardPopup"), .SubSource = "SideArea"});
    EXPECT_FALSE(clean->IsCompleted());
    EventsHolder<OnGetReward>::Invoke({.Sender = TypeIdentity("CleanRewardPopup"), .SubSource = "MainArea"});
    EXPECT_TRUE(clean->IsCompleted());

    // The two rest tasks have separate events; a customer sent to rest must not count for the
    // employees' task.
    EventsHolder<OnCustomerSentToRest>::Invoke({});
    EXPECT_TRUE(customers->IsCompleted()) << "the press on a tired customer's button counts";
    EXPECT_FALSE(employees->IsCompleted());

    // The sender differs from those above on purpose: the card's reward type alone completes the
    // task.
    const RewardConfig card(RewardType::InfluencerCard, std::string("anna"), std::nullopt, 1, 0, std::nullopt,
                            false);
    EventsHolder<OnGetReward>::Invoke({.Rewards = {card}, .Sender = TypeIdentity("LootboxService")});
    EXPECT_TRUE(influencer->IsCompleted()) << "a card completes it whoever grants it";
}

TEST_F(ToDoTest, SalonTasksCompleteAtOnceWhenTheirConditionHoldsAndOtherwiseFollowTheSalon) {
    Start();
    // Bought before the tasks are initialised, so that the main area's task finds its condition
    // already met while the side room's does not.
    salon.Buy("MainArea");
    TestEquipment& table = Model("ManicureTable");
    TestProperty& income = table.AddProperty(EquipmentPropertyType::Income, 2);

    auto build = Task(Action::AddEquipment, "ManicureTable");
    auto missing = Task(Action::AddEquipment, "NoSuchThing");
    auto area = Task(Action::BuyArea, "MainArea");
    auto side = Task(Action::BuyArea, "SideArea");
    auto look = Task(Action::BuySkinForEquipment, "ManicureTable");
    for (auto* task : {build.get(), missing.get(), area.get(), side.get(), look.get()})
        task->Initialize(Context());
    EXPECT_TRUE(missing->IsCompleted()) << "an item the salon does not have completes at once";
    EXPECT_TRUE(area->IsCompleted());
    EXPECT_FALSE(build->IsCompleted());
    ASSERT_TRUE(side->GetDTO().has_value());
    // any_cast needs the exact stored type, so this also fixes that a room is handed over as a
    // BaseArea pointer; the equipment check further down does the same for IEquipment.
    EXPECT_EQ(std::any_cast<BaseArea*>(side->GetDTO()->Argument1)->ID(), "SideArea")
        << "go-to: the closed room";

    table.SetPlaced(true);
    EXPECT_TRUE(build->IsCompleted());
    // The "gold" look is the table's second one besides "default"; making it available is enough,
    // nobody has to put it on.
    table.Skins().SetSkinAsAvailable("gold");
    EXPECT_TRUE(look->IsCompleted());

    // Target N asks for level N + 1; the value counts the level minus one.
    const std::string id = income.Id();
    // Target 3 is met at level 4. The value is 0 at the start, 2 at level 3, still short, and 3 at
    // level 4.
    auto upgrade = Task(Action::UpgradeProperty, id, 3);
    upgrade->Initialize(Context());
    EXPECT_EQ(upgrade->Value().Value(), 0);
    income.SetLevel(2);
    income.SetLevel(3);
    EXPECT_FALSE(upgrade->IsCompleted());
    income.SetLevel(4);
    EXPECT_TRUE(upgrade->IsCompleted());
    EXPECT_EQ(std::any_cast<IEquipment*>(upgrade->GetDTO()->Argument1), &table);

    // The property is at level 4 by now, so a fresh task with the same target reads 3 of 3 and
    // completes on initialisation.
    auto shownFull = Task(Action::UpgradeProperty, id, 3);
    shownFull->Initialize(Context());
    EXPECT_TRUE(shownFull->IsCompleted()) << "a property whose level already shows the target";
}

TEST_F(ToDoTest, RestoringAStateNeverPaysTwiceOrReopensACompletedTask) {
    Start();
    // A claimed counting task stays claimed and stops counting.
    auto calm = Task(Action::CalmScandalist, "", 3);
    calm->Initialize(Context());
    // The saved id has to match the task's own. Restoring the claimed state announces no
    // completion, which the empty list at the end of this block proves.
    calm->Deserialize({.ID = calm->Id(), .CurrentValue = 3, .Status = static_cast<int>(Status::Obtained)});
    EXPECT_EQ(calm->Status().Value(), Status::Obtained);
    EventsHolder<OnScandalistCalmedDown>::Invoke({});
    EXPECT_EQ(calm->Status().Value(), Status::Obtained);
    // Called directly to show that the completion step itself leaves a claimed task alone, not
    // just that no event reaches it.
    calm->OnComplete();
    EXPECT_EQ(calm->Status().Value(), Status::Obtained) << "completion never leaves a claimed task";
    EXPECT_TRUE(heard.completed.empty());

    // A task its condition completed stays completed whatever an older save says.
    auto level = Task(Action::ReachLevel, "", 1);
    // With no experience the shown level is 1, so the task completes here, before the older record
    // claims it is active with a value of 0.
    level->Initialize(Context());
    level->Deserialize({.ID = level->Id(), .CurrentValue = 0, .Status = static_cast<int>(Status::Active)});
    EXPECT_TRUE(level->IsCompleted());

    // Old saves: status from the two flags; an id of another task changes nothing.
    auto old = Task(Action::CalmScandalist, "", 3);
    auto other = Task(Action::CleanArea, "MainArea", 1);
    // The id is the action's number, "@" and the argument, which is empty here. The claimed flag
    // wins over the status 0, and the value is raised from the saved 1 to the target of 3.
    old->Deserialize({.ID = "10@", .CurrentValue = 1, .RewardClaimed = true, .Status = 0});
    other->Deserialize({.ID = "10@", .CurrentValue = 1, .RewardClaimed = true, .Status = 0});
    EXPECT_EQ(old->Status().Value(), Status::Obtained);
    EXPECT_EQ(old->Value().Value(), 3);
    EXPECT_EQ(other->Status().Value(), Status::Active);

    // A task initialised again in one process hears its facts again.
    auto again = Task(Action::CalmScandalist, "", 1);
    again->Initialize(Context());
    // Dispose ends the first round of listening; the second Initialize has to subscribe afresh, or
    // the event below would go unheard.
    again->Dispose();
    again->Initialize(Context());
    EventsHolder<OnScandalistCalmedDown>::Invoke({});
    EXPECT_TRUE(again->IsCompleted());

    auto active = Task(Action::CalmScandalist, "", 1);
    // Only a completed task can be claimed, so the call leaves an active one as it was.
    active->MarkRewardsClaimed();
    EXPECT_EQ(active->Status().Value(), Status::Active);
}

// Lists and the collection.

TEST_F(ToDoTest, TheCollectionReadsItsDesignDataAndAnswersLookups) {
    ToDoListsCollection lists;
    std::string error;
    // An action may be written by name or by number, and RequireComplete names another list by id,
    // which loading turns into a pointer.
    ASSERT_TRUE(lists.Load(R"({"_availableLists": [
        {"ID": "A", "LevelRequire": 0, "StartTutorialStepId": "StepA",
         "_mandatoryEntries": [{"Action": "BuyArea", "TargetValue": 1, "AdditionalArgs": "x"}],
         "_additionalEntries": [{"Action": 10, "TargetValue": 2, "AdditionalArgs": "x"}]},
        {"ID": "B", "LevelRequire": 3, "RequireComplete": "A", "StartTutorialStepId": "StepB"},
        {"ID": "C", "LevelRequire": 0, "RequireComplete": "B"}]})",
                           &error))
        << error;
    ToDoList* a = lists.FindList("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(lists.FindList(""), nullptr);
    EXPECT_EQ(lists.FindList("a"), nullptr) << "ids match exactly";
    EXPECT_EQ(lists.FindList("B")->RequireComplete, a);
    // Both tasks of the list have the argument "x", so the lookup order decides which one is
    // found.
    EXPECT_EQ(a->TryGetEntity("x"), a->MandatoryEntries()[0].get()) << "mandatory first";
    EXPECT_EQ(a->GetEntityByAction(Action::CalmScandalist, true), a->AdditionalEntries()[0].get());
    EXPECT_TRUE(lists.FindList("B")->IsCompleted()) << "no mandatory task";
    // B asks for level 3 and is left out. C is in although it requires B: a list without mandatory
    // tasks counts as completed, so its requirement is met.
    EXPECT_EQ(lists.GetCurrentLists(0), (std::vector<ToDoList*>{a, lists.FindList("C")}));
    // The next list is the one that requires the given one; nothing requires C, so the chain ends
    // there.
    EXPECT_EQ(lists.GetNextToDoList(*a), lists.FindList("B"));
    EXPECT_EQ(lists.GetNextToDoList(*lists.FindList("C")), nullptr);
    // The step belongs to B, and the answer is the list B requires. A owns "StepA" but requires
    // nothing, so that lookup gives null.
    EXPECT_EQ(lists.GetPreviousToDoListByTutorialId("stepb"), a) << "step ids ignore case";
    EXPECT_EQ(lists.GetPreviousToDoListByTutorialId("StepA"), nullptr);

    // Replaces the tasks of lists that already exist, so `a` stays valid. The entry without
    // additional tasks empties them, and an unknown list is passed over without failing the call.
    ASSERT_TRUE(lists.FromJson(
        R"({"ToDoLists": [{"ID": "A", "MandatoryEntities": [{"Action": 20, "TargetValue": 7, "AdditionalArgs": ""}]},
                          {"ID": "Nope", "MandatoryEntities": []}]})",
        &error));
    ASSERT_EQ(a->MandatoryEntries().size(), 1u);
    EXPECT_EQ(a->MandatoryEntries()[0]->Action, Action::ReachLevel);
    EXPECT_TRUE(a->AdditionalEntries().empty());
    EXPECT_NE(lists.ToJson().find("\"ToDoLists\""), std::string::npos);

    // In turn: an id used twice, a requirement that names no list, and an empty id. Each makes the
    // whole load fail.
    for (const char* bad : {R"({"_availableLists": [{"ID": "A"}, {"ID": "A"}]})",
                            R"({"_availableLists": [{"ID": "A", "RequireComplete": "Z"}]})",
                            R"({"_availableLists": [{"ID": ""}]})"}) {
        ToDoListsCollection broken;
        EXPECT_FALSE(broken.Load(bad, &error)) << bad;
    }
}

// Milestones.

TEST(ToDoMilestonesTest, ThresholdsAddUpAndTheLastMilestoneStaysShownPastTheEnd) {
    const ToDoMilestonesHolder holder{
        {{"M1", 5, LootBoxType::Regular}, {"M2", 10, LootBoxType::Rare}, {"M3", 15, LootBoxType::Epic}}};
    struct Case {
        std::int32_t count;
        std::string current;
        std::int32_t points;
        std::size_t reached;
    };
    // With totals of 5, 15 and 30, a count of 16 is past two milestones and shows 1 point on M3. A
    // count of 35 has reached all three, and M3 goes on showing the 5 beyond 30.
    for (const Case& c : {Case{0, "M1", 0, 0}, Case{4, "M1", 4, 0}, Case{5, "M2", 0, 1}, Case{16, "M3", 1, 2},
                          Case{17, "M3", 2, 2}, Case{35, "M3", 5, 3}}) {
        EXPECT_EQ(holder.GetCurrentMileStone(c.count).Id, c.current) << c.count;
        EXPECT_EQ(holder.GetCurrentLootboxEntities(c.count), c.points) << c.count;
        EXPECT_EQ(holder.GetUnobtainedMileStones(c.count, {}).size(), c.reached) << c.count;
    }
    const std::vector<std::string> first{"M1"};
    // A count of 16 reaches M1 and M2; M1 is already taken, so M2 alone is left.
    EXPECT_EQ(holder.GetUnobtainedMileStones(16, first).size(), 1u);
    EXPECT_EQ(holder.GetLastReachedMileStone(first).Id, "M1");
    EXPECT_EQ(holder.GetLastReachedMileStone(std::vector<std::string>{"M1", "M2"}).Id, "M2");

    const ToDoMilestonesHolder empty;
    // The cast to void drops the result, which may not be ignored silently; only the exception
    // matters here.
    EXPECT_THROW((void)empty.GetCurrentMileStone(0), std::logic_error);
    ToDoMilestonesHolder loaded;
    std::string error;
    EXPECT_FALSE(loaded.Load(
        R"({"_milestones": [{"Id": "X", "EntitiesNumber": 3, "LootBoxType": "LoveBox"}]})", &error))
        << "the scale shows regular, rare and epic boxes only";
}

// The manager.

TEST_F(ToDoTest, TheChainIsTakenClaimedAndPaidInOrder) {
    Start();
    // With the area bought, the first task completes the moment its list is taken, which gives the
    // test a task to claim at once.
    salon.Buy("MainArea");
    ToDoList& first = AddList("TODOLIST_0", 0, {}, {});
    // Replaces the empty entries with two mandatory tasks and an additional one. The additional
    // one stays open to the end, to show that it does not hold the list back.
    first.SetEntries(
        [] {
            ToDoList::Entries e;
            e.push_back(Task(Action::BuyArea, "MainArea"));
            e.push_back(Task(Action::CalmScandalist, "", 1));
            return e;
        }(),
        [] {
            ToDoList::Entries e;
            e.push_back(Task(Action::CleanArea, "MainArea"));
            return e;
        }());
    first.SetFlags(false, false, true);
    // Asks for level 5 while the player stays at 0, so it can open only by following the first
    // list.
    ToDoList& second = AddList("TODOLIST_1", 5, {});
    manager->Deserialize(nullptr);
    EXPECT_EQ(manager->CurrentLists().Items(), std::vector<ToDoList*>{&first})
        << "level 0 opens only the first";

    manager->ActivateFirstToDoListIfNeedsTo();
    ASSERT_EQ(manager->CurrentList().Value(), &first);
    EXPECT_EQ(analytics.currentList->Value(), "TODOLIST_0");
    EXPECT_EQ(heard.analytics, std::vector<std::string>{"BuyArea_MainArea"});
    EXPECT_FALSE(manager->TryTakeList(&second)) << "one list at a time";

    // Claims the area task: its status and the completed count change together, and its gem is
    // gone from later reward lists.
    ClaimTask(*first.MandatoryEntries()[0]);
    EXPECT_EQ(manager->CompletedEntitiesNum().Value(), 1);
    EXPECT_EQ(first.MandatoryEntries()[0]->Status().Value(), Status::Obtained);
    EXPECT_TRUE(manager->GetRewardValue(*first.MandatoryEntries()[0], 1).empty())
        << "a claimed gem is paid once";

    // The scandal task is still open, so the request for the next list is ignored.
    manager->StartNextToDoList();
    EXPECT_EQ(manager->CurrentList().Value(), &first) << "an unfinished list stays";

    EventsHolder<OnScandalistCalmedDown>::Invoke({});
    // One mandatory gem was already claimed, so two remain: the scandal task's and the additional
    // task's. The multiplier of 10 turns 120 coins into 1200 and leaves gems and tickets alone.
    const auto rewards = manager->GetRewardValue(first, 10);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].NumData(), 2) << "the gems of the unclaimed tasks, the open additional one included";
    EXPECT_EQ(rewards[1].NumData(), 10 * 120) << "only the coins follow the multiplier";
    EXPECT_EQ(rewards[2].GetRewardType(), RewardType::AdTickets);
    EXPECT_EQ(rewards[2].NumData(), 3);

    // Read just before Collect, so that the difference counts only the saves it causes: finishing
    // one list and taking the next must be saved together.
    const std::int32_t saves = heard.saves;
    manager->Collect(first);
    EXPECT_EQ(heard.saves, saves + 1) << "one save once the next list is taken";
    EXPECT_TRUE(manager->IsToDoListCompleted("TODOLIST_0"));
    // Of the two lookups this one ignores case.
    EXPECT_TRUE(manager->IsListCompleted("todolist_0"));
    EXPECT_EQ(manager->CurrentList().Value(), &second) << "taken below its level once the one before is done";
    // One task was claimed by itself; the list's collection adds the two that were not.
    EXPECT_EQ(manager->CompletedEntitiesNum().Value(), 3) << "the unclaimed tasks count for the milestones";

    // The second list has no tasks, so it can be collected straight away.
    manager->Collect(second);
    EXPECT_EQ(manager->CurrentList().Value(), nullptr) << "the chain ends after its last list";
    EXPECT_EQ(analytics.currentList->Value(), "");
}

TEST_F(ToDoTest, MilestoneBoxesQueueInOrderAndTheScaleShowsTheNextClaim) {
    Start();
    ToDoList& list = AddList("TODOLIST_0", 0, {});
    manager->Deserialize(nullptr);
    manager->TryTakeList(&list);
    // Belongs to no list and is never initialised; claiming it still adds one to the count, which
    // is all this test needs.
    auto task = Task(Action::CalmScandalist);
    for (int i = 0; i < 4; ++i) ClaimTask(*task);
    EXPECT_EQ(manager->MileStonePoints().Value(), 4);
    EXPECT_EQ(manager->GetLootboxPointsLimit(), 5);
    EXPECT_EQ(manager->CurrentLootBoxType(), LootBoxType::Regular);

    for (int i = 0; i < 12; ++i) ClaimTask(*task);  // 16: two milestones passed
    // 16 claims pass the totals of 5 and 15, so two boxes wait and 1 point is left on the third
    // milestone.
    EXPECT_EQ(manager->UnobtainedLootboxesCount().Value(), 2);
    EXPECT_EQ(manager->MileStonePoints().Value(), 1);
    // While boxes wait, the type comes from the oldest of them, not from the third milestone the
    // points already count towards.
    EXPECT_EQ(manager->CurrentLootBoxType(), LootBoxType::Regular) << "the box the next claim gives";

    // Every save during the claim holds the box exactly once: in the queue or with the lootboxes.
    engine::Owner watcher;
    std::vector<std::size_t> inQueue;
    EventsHolder<OnNeedsToSave>::Subscribe(watcher, [&](const OnNeedsToSave&) {
        // Adds the boxes still queued to those handed over. The box has to leave the queue before
        // it is given: at the first save that makes 1 + 1, while the other order would give 2 + 1.
        inQueue.push_back(manager->Serialize().UnobtainedLootBoxes.size() + lootboxes.added.size());
    });
    manager->GiveMileStoneReward();
    EXPECT_EQ(inQueue, (std::vector<std::size_t>{2, 2}));
    EXPECT_EQ(lootboxes.added, std::vector<LootBoxType>{LootBoxType::Regular});
    EXPECT_EQ(lootboxes.sources, std::vector<std::string>{"QuestWindow"});
    EXPECT_EQ(manager->CurrentLootBoxType(), LootBoxType::Rare);
    // Hands over the rare box; the call after it finds the queue empty and does nothing. The scale
    // then shows the third milestone, with its limit of 15.
    manager->GiveMileStoneReward();
    manager->GiveMileStoneReward();
    EXPECT_EQ(lootboxes.added.size(), 2u) << "nothing waits";
    EXPECT_EQ(manager->GetLootboxPointsLimit(), 15);
    EXPECT_EQ(manager->CurrentLootBoxType(), LootBoxType::Epic);

    // The tutorial is at no node here, so the call is ignored. At the fill step the first call
    // queues a box and the second adds none while that one waits.
    manager->AddTutorialLootBox();
    EXPECT_FALSE(manager->HasUnobtainedLootboxes()) << "only while the tutorial fills the scale";
    tutorial.currentNode = TutorialNodeType::FillMileStone;
    manager->AddTutorialLootBox();
    manager->AddTutorialLootBox();
    EXPECT_EQ(manager->UnobtainedLootboxesCount().Value(), 1);
}

TEST_F(ToDoTest, TheSaveBringsBackListsTasksAndMilestonesWithoutAnnouncingAnalyticsAgain) {
    Start();
    salon.Buy("MainArea");
    ToDoList& first = AddList("TODOLIST_0", 0, {});
    first.SetEntries(SavedListTasks(), {});
    // Gives the list a closing tutorial step, so that the check for started steps at the end has
    // something it could catch.
    first.EndTutorialStepId = "End0";
    ToDoList& fallback = AddList("Fallback_1", 0, {});
    // AddList chained it to the first list; without the requirement it is open from the start.
    fallback.RequireComplete = nullptr;
    manager->Deserialize(nullptr);
    manager->TryTakeList(&first);
    // Brings the scandal task to 1 of 3, the half-done state the save has to carry.
    EventsHolder<OnScandalistCalmedDown>::Invoke({});
    EventsHolder<OnGetReward>::Invoke({.Sender = TypeIdentity("CleanRewardPopup"), .SubSource = "MainArea"});
    ClaimTask(*first.MandatoryEntries()[2]);
    // With the claim above this makes 6 claims: the first milestone is reached at 5 and 1 point is
    // left over. Each temporary task lives until its own claim is done.
    for (int i = 0; i < 5; ++i) ClaimTask(*Task(Action::CalmScandalist));
    SerializedToDoManager saved = manager->Serialize();
    // The save is edited to hold a repeated list, an id no list has and a box type that does not
    // exist. Loading must keep the repetition, drop the other two and still bring back the rest.
    saved.CompletedLists = {"Fallback_1", "Fallback_1", "Gone"};
    saved.UnobtainedLootBoxes.push_back("NoSuchBox");
    EXPECT_EQ(saved.CurrentList.MandatoryEntities.size(), 3u);
    EXPECT_EQ(saved.FinishedMileStones, std::vector<std::string>{"M1"});

    // A new process: fresh lists, the same save.
    manager.reset();
    collection = ToDoListsCollection();
    ToDoList& again = AddList("TODOLIST_0", 0, {});
    again.SetEntries(SavedListTasks(), {});
    AddList("Fallback_1", 0, {}).RequireComplete = nullptr;
    // Cleared just before the restore, so what is heard afterwards comes from the restore alone.
    heard.analytics.clear();
    heard.completed.clear();
    manager = std::make_unique<ToDoManager>();
    manager->Inject(lootboxes, tutorial, salon, collection, formulasService, milestones, analytics);
    manager->Deserialize(&saved);

    ASSERT_EQ(manager->CurrentList().Value(), &again);
    EXPECT_EQ(again.MandatoryEntries()[1]->Value().Value(), 1);
    EXPECT_EQ(again.MandatoryEntries()[2]->Status().Value(), Status::Obtained);
    // The area task completes again while the list is brought back. Listeners in the game need to
    // hear it, but counting it again in analytics would double it.
    EXPECT_TRUE(heard.analytics.empty()) << "replayed completions reach everything but analytics";
    EXPECT_FALSE(heard.completed.empty());
    EXPECT_EQ(manager->CompletedEntitiesNum().Value(), 6);
    EXPECT_EQ(manager->UnobtainedLootboxesCount().Value(), 1) << "the reached milestone's box waits once";
    EXPECT_EQ(manager->MileStonePoints().Value(), 1);
    EXPECT_EQ(manager->CompletedLists().Count(), 2u) << "a completed fallback list saved twice stays twice";
    EXPECT_FALSE(manager->CurrentLists().Contains(collection.FindList("Fallback_1")));
    EXPECT_TRUE(tutorial.started.empty()) << "the list is not complete yet";

    // Moves the restored 1 to 2, which proves the task listens again and does not merely hold its
    // saved number.
    EventsHolder<OnScandalistCalmedDown>::Invoke({});
    EXPECT_EQ(again.MandatoryEntries()[1]->Value().Value(), 2) << "restored tasks keep counting";
}

TEST_F(ToDoTest, TheFirstListIsTakenOnlyWhileItIsOpen) {
    Start();
    ToDoList& first = AddList("TODOLIST_0", 0, {});
    // The task is never completed here, so the list counts as done only because the save says so.
    first.SetEntries(
        [] {
            ToDoList::Entries e;
            e.push_back(Task(Action::CalmScandalist, "", 1));
            return e;
        }(),
        {});
    ToDoList& second = AddList("TODOLIST_1", 0, {});
    SerializedToDoManager saved;
    // Written by hand: the first list done, the second one current. The second requires the first,
    // so the two entries fit together.
    saved.CompletedLists = {"TODOLIST_0"};
    saved.CurrentList.ID = "TODOLIST_1";
    manager->Deserialize(&saved);
    ASSERT_EQ(manager->CurrentList().Value(), &second);
    manager->ActivateFirstToDoListIfNeedsTo();
    EXPECT_EQ(manager->CurrentList().Value(), &second) << "a completed first list takes nothing away";

    // The forced call ignores what the plain one respects: it replaces the current list and takes
    // the first one off the completed lists.
    manager->ForceActivateToDoList(first);
    EXPECT_EQ(manager->CurrentList().Value(), &first);
    EXPECT_FALSE(manager->IsToDoListCompleted("TODOLIST_0")) << "forced back among the open lists";
    EXPECT_TRUE(manager->CurrentLists().Contains(&first));
}

}  // namespace
}  // namespace veloria
