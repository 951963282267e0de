// The quests window's task rows: their texts, and what a press on each status does.
#include "to_do_fixture.h"

#include "game/framework/events/simulation_events.h"
#include "game/framework/localization/localization.h"
#include "game/framework/widgets/generic_button.h"
#include "game/goals/quests_window/todo_entity_slot.h"
#include "game/goals/quests_window/todo_extended_slot.h"
#include "game/goals/quests_window/todo_list_slot.h"

#include "game/framework/memory_preferences.h"
#include "game/framework_windows/windows_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veloria {
namespace {

using namespace veloria::testing;
using L = LocalizationLanguage;

// In these texts "@" is the place of a name and "*" the place of a number. The front desk's name
// carries a "*" of its own, to show that a name's characters are not filled in.
LocalizationContainer Texts() {
    LocalizationContainer container;
    auto& general = container.GetTokens(TextScope::General);
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"TODO_BUILD", "Build: @"},
             {"RECEPTION", "Front desk *"},
             {"TODO_UPGRADE_MANICURETABLE", "Upgrade @ to level *"},
             {"MANICURETABLE", "Manicure Table"},
             {"TODO_UPGRADE_", "Upgrade @!"},
             {"TODO_REACH_LEVEL", "Reach level *"},
             {"START_CAMPAIGN_KEY", "Start a campaign"}}) {
        LocalizationToken token(key, "test");
        token.AddTranslation(L::English, text);
        general.push_back(std::move(token));
    }
    return container;
}

// Both fractions end up with three digits, halves going up: 2.345 gives 2.35 and 12.25 gives 12.3.
// Values outside the range are cut to it, so 25 of 20 shows 20 and -1 shows 0, and 1000 is written
// without a separator.
TEST(TodoEntitySlotTest, TheValueShowsWithinTheTargetRoundedAsNumbersAreEverywhere) {
    const struct {
        double value, target;
        const char* text;
    } cases[] = {{2.345, 5, "2.35/5"}, {12.25, 20, "12.3/20"}, {25, 20, "20/20"},
                 {0, 5, "0/5"},        {-1, 3, "0/3"},         {1500, 1000, "1000/1000"}};
    for (const auto& c : cases)
        EXPECT_EQ(TodoEntitySlot::ValueText(c.value, c.target), c.text) << c.value << " of " << c.target;
}

TEST(TodoEntitySlotTest, TheDescriptionComesFromTheKindItsTargetAndTheNameOfWhatItAsksFor) {
    MemoryPreferences preferences;
    // CombineDescription is static and receives only the task, so the localization has to exist
    // before the first call.
    Localization localization(Texts(), preferences, "en");
    const struct {
        ToDoEntity::TargetAction action;
        const char* args;
        double target;
        const char* text;
    } cases[] = {
        {ToDoEntity::TargetAction::AddEquipment, "Reception", 1, "Build: Front desk *"},
        {ToDoEntity::TargetAction::UpgradeEquipment, "ManicureTableUpgrade", 1000,
         "Upgrade Manicure Table to level 1000"},
        {ToDoEntity::TargetAction::UpgradeEquipment, "ManicureTable", 3, "Upgrade !"},
        {ToDoEntity::TargetAction::ReachLevel, "", 12, "Reach level 12"},
        {ToDoEntity::TargetAction::StartCampaign, "START_CAMPAIGN_KEY", 1, "Start a campaign"},
    };
    for (const auto& c : cases) {
        ToDoEntity task(c.action, c.args, c.target);
        EXPECT_EQ(TodoEntitySlot::CombineDescription(&task), c.text) << c.args;
    }
    EXPECT_EQ(TodoEntitySlot::CombineDescription(nullptr), "");
    // A plain TEST has no fixture to tidy up after it, so the process-wide state is reset by hand
    // before other tests run.
    engine::ProcessState::ResetAll();
}

// Puts real row templates on a test screen next to a real manager, so a tap runs the whole way
// from the button to the granted reward and the task's status.
class QuestRowsTest : public WindowsTest, protected ToDoFixture {
protected:
    QuestRowsTest() {
        // Start may be called from a constructor although it uses ASSERT_TRUE, because the
        // assertion returns from Start, a void function. The members below are already built when
        // this body runs.
        Start();
        EventsHolder<OnGetReward>::Subscribe(listener,
                                             [this](const OnGetReward& grant) { grants.push_back(grant); });
    }
    // A destructor's body runs before members and bases are destroyed, so the manager is disposed
    // of while the salon, the lists and the screens it worked with still exist.
    ~QuestRowsTest() override { manager->Dispose(); }

    // Has to stay above `localization`, whose initializer takes it: members are built in the order
    // they are declared.
    MemoryPreferences preferences;
    // Keys it does not hold show as themselves.
    Localization localization{Texts(), preferences, "en"};
    // Each reward granted while a test runs, in order; an empty list proves that a press paid
    // nothing.
    std::vector<OnGetReward> grants;

    /// A row template on a screen of its own, so that taps reach it.
    template <class Row>
    Row* BuildRow(const std::string& name) {
        // The name goes into the markup as it is, so it must be a template path without quotes.
        // The callers check the result for null before they use it.
        engine::Node& screen = BuildMarkup("<Canvas name=\"Screen\"><Use template=\"" + name +
                                           "\" anchor=\"center\"/></Canvas>");
        return screen.GetComponentInChildren<Row>(true);
    }
};

TEST_F(QuestRowsTest, ACompletedTaskPaysItsGemOnceAndAClaimedOneOffersNothing) {
    ToDoList& list = AddList("TODOLIST_0", 0, [] {
        std::vector<std::unique_ptr<ToDoEntity>> tasks;
        tasks.push_back(Task(Action::CalmScandalist, "", 1));
        return tasks;
    }());
    manager->Deserialize(nullptr);
    ASSERT_TRUE(manager->TryTakeList(&list));
    ToDoEntity& task = *list.MandatoryEntries()[0];

    auto* row = BuildRow<TodoEntitySlot>("ui/quests/task_row");
    ASSERT_NE(row, nullptr);
    // The row's Initialize takes its surrounding block by reference, so an otherwise unused one is
    // created on a root of its own.
    auto& block = scene().CreateRoot("Block").AddComponent<TodoExtendedSlot>();
    row->Initialize(block, task, *manager, false);
    ASSERT_NE(row->ClaimButton(), nullptr);
    // Texts() has no entry for the button's keys, so the label shows the key itself, and the test
    // compares keys.
    EXPECT_EQ(row->ClaimButton()->Text(), "TODO_BUTTON_GO") << "an open task sends the player to it";
    row->OnPressButton();
    EXPECT_TRUE(grants.empty());

    // Completing the task changes the button's text without a second Initialize: the row follows
    // the task's status.
    EventsHolder<OnScandalistCalmedDown>::Invoke({});
    ASSERT_EQ(task.Status().Value(), Status::Completed);
    EXPECT_EQ(row->ClaimButton()->Text(), "TODO_BUTTON_TAKE");
    // A tap, not a direct call, to prove that the button is wired to the claim. The grant names
    // the action and the list in its sub-source, and the manager collects the task in the same
    // press.
    Tap(row->ClaimButton()->GetNode());
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].Sender.Name(), "ToDoEntity");
    EXPECT_EQ(grants[0].SubSource, "CalmScandalist_TODOLIST_0");
    ASSERT_EQ(grants[0].Rewards.size(), 1u);
    EXPECT_EQ(grants[0].Rewards[0].GetRewardType(), RewardType::Hard);
    EXPECT_EQ(grants[0].Rewards[0].NumData(), 1);
    EXPECT_EQ(task.Status().Value(), Status::Obtained);
    EXPECT_EQ(manager->CompletedEntitiesNum().Value(), 1);
    EXPECT_FALSE(row->ClaimButton()->GetNode().ActiveSelf()) << "nothing left to press on a claimed task";

    // The hidden button can no longer be tapped, so the handler is called directly to show that it
    // refuses a second claim on its own.
    row->OnPressButton();
    EXPECT_EQ(grants.size(), 1u) << "a claimed task pays nothing again";
    EXPECT_EQ(manager->CompletedEntitiesNum().Value(), 1);
}

TEST_F(QuestRowsTest, AListRowShowsItsLookAndItsOwnDescriptionOnlyUpToItsLevel) {
    // Levels 17 and 18 sit on either side of the limit: a list for level 17 still has a
    // description of its own, one for level 18 gets the default.
    ToDoList& early = AddList("TODOLIST_1", 17, {});
    ToDoList& late = AddList("TODOLIST_2", 18, {});
    EXPECT_EQ(TodoListSlot::DescriptionKey(early, true), "TODOLIST_1_DESCRIPTION");
    EXPECT_EQ(TodoListSlot::DescriptionKey(late, true), "DEFAULT_DESCRIPTION");
    EXPECT_EQ(TodoListSlot::DescriptionKey(early, false), "DEFAULT_DESCRIPTION") << "until it is finished";

    auto* row = BuildRow<TodoListSlot>("ui/quests/list_row");
    ASSERT_NE(row, nullptr);
    std::vector<std::string> started;
    auto start = [&started](ToDoList& list) { started.push_back(list.ID); };
    // One row is filled three times, as a reused row would be. The first flag opens the list and
    // the second marks it finished: neither gives Locked, the first alone NotStarted, the second
    // alone Finished.
    row->Initialize(early, false, false, nullptr, start);
    EXPECT_EQ(row->Look(), TodoListSlot::ViewType::Locked);
    EXPECT_FALSE(row->StartButton()->GetNode().ActiveSelf()) << "a locked list cannot be taken";
    row->Initialize(early, true, false, nullptr, start);
    EXPECT_EQ(row->Look(), TodoListSlot::ViewType::NotStarted);
    // The tap reaches the callback with the list of the latest Initialize.
    Tap(row->StartButton()->GetNode());
    EXPECT_EQ(started, std::vector<std::string>{"TODOLIST_1"});
    row->Initialize(late, false, true, nullptr, start);
    EXPECT_EQ(row->Look(), TodoListSlot::ViewType::Finished);
    EXPECT_EQ(row->ID(), "TODOLIST_2");
}

}  // namespace
}  // namespace veloria
