// The node states that take and finish to-do lists and wait for windows.
#include "game/tutorial/node_states/guide_states.h"
#include "../tutorial_node_states/node_states_fixture.h"
#include "game/framework/events/events_holder.h"

using namespace veloria;
using namespace veloria::testing;

namespace {

// Plays tutorial nodes through their states and checks when a node is reported finished and what
// the guidance points at meanwhile. Two lists, L0 and L1, are open to the manager, and a test
// takes them itself, so that it decides which is current. A state has to be injected and attached
// before Play; it then either ends its node at once or waits for an event passed to Update. The
// list pointers are shared with the manager, so an event names the same list the state is waiting
// for.
class GuideStatesTest : public NodeStatesFixture {
public:
    GuideStatesTest() {
        Start();
        first = &AddList("L0", 0, Tasks("Reception"));
        second = &AddList("L1", 0, Tasks("ManicureTable"));
        // The lists are added first, and the manager then loads with no saved record.
        manager->Deserialize(nullptr);
    }
    static std::vector<std::unique_ptr<ToDoEntity>> Tasks(const std::string& target) {
        std::vector<std::unique_ptr<ToDoEntity>> tasks;
        tasks.push_back(Task(Action::AddEquipment, target));
        return tasks;
    }
    ToDoList* first = nullptr;
    ToDoList* second = nullptr;
};

}  // namespace

TEST_F(GuideStatesTest, TakingAListPointsAtItAndEndsWhenItIsTaken) {
    TakeTodoListTutorialState state;
    state.Inject(*manager);
    Attach(state);
    const TutorialNode node = Node(TutorialNodeType::TodoListTake, "L0");
    Play(state, node);
    ASSERT_TRUE(reports.empty());
    EXPECT_EQ(guidance.TargetKind(), TutorialObserveType::ToDoList);
    // The manager takes the list before the state hears of it, in the order the event's name
    // implies.
    ASSERT_TRUE(manager->TryTakeList(first));
    state.Update(OnToDoListTaken{first});
    EXPECT_EQ(reports, std::vector<std::string>{"L0"});
    EXPECT_EQ(guidance.TargetKind(), TutorialObserveType::None);

    // With a list already taken, or for a list that is not open, the node ends at once.
    const TutorialNode again = Node(TutorialNodeType::TodoListTake, "L1");
    Play(state, again);
    EXPECT_EQ(reports, (std::vector<std::string>{"L0", "L1"}));
}

TEST_F(GuideStatesTest, FinishingAListWaitsForItsCompletionAndEndsAtOnceForAnotherList) {
    FinishTodoListTutorialState state;
    state.Inject(*manager);
    Attach(state);
    ASSERT_TRUE(manager->TryTakeList(first));
    // L0 is current, so a node that waits for L1 would have nothing to wait for and ends in Play.
    const TutorialNode other = Node(TutorialNodeType::TodoListComplete, "L1");
    Play(state, other);
    EXPECT_EQ(reports, std::vector<std::string>{"L1"}) << "not the current list";

    const TutorialNode node = Node(TutorialNodeType::TodoListComplete, "L0");
    Play(state, node);
    EXPECT_EQ(guidance.TargetKind(), TutorialObserveType::None) << "nothing to claim yet";
    // L1's completion must leave the count at one; the same event for L0 then adds the second
    // report.
    state.Update(OnToDoListCompleted{second});
    EXPECT_EQ(reports.size(), 1u) << "another list's completion";
    state.Update(OnToDoListCompleted{first});
    EXPECT_EQ(reports, (std::vector<std::string>{"L1", "L0"}));
}

TEST_F(GuideStatesTest, OpeningAWindowForAnItemIgnoresThatWindowOpenedForAnotherItem) {
    OpenWindowTutorialState state;
    state.Inject(*manager, salon);
    Attach(state);
    // The part after the @ names the item the window is for. The salon has none called "Nothing",
    // so the node ends and does not wait for a window that cannot be opened for it.
    const TutorialNode unknown = Node(TutorialNodeType::OpenWindow, "EquipmentInfo@Nothing");
    Play(state, unknown);
    EXPECT_EQ(reports, std::vector<std::string>{"EquipmentInfo@Nothing"}) << "a missing item ends the node";

    const TutorialNode quests = Node(TutorialNodeType::OpenWindow, "OpenTODO");
    Play(state, quests);
    EXPECT_EQ(guidance.TargetKind(), TutorialObserveType::ToDoList);
    // A different window opens, so the node goes on waiting and the earlier report stays the only
    // one.
    state.Update(OnOpenWindow{nullptr, "hud"});
    EXPECT_EQ(reports.size(), 1u);
}
