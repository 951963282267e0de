/*
 * Tests the node state that strips a running scene of its buffs and then waits for the buff types
 * named by the current to-do list. The fixture joins the buff scene with a to-do salon held as a
 * member, and the state takes its scheduler from the scene's runtime. Play executes the node,
 * Frame lets the wait look again, and `reports` counts how often the node has ended.
 */
#include "../buffs/buffs_fixture.h"
#include "node_states_fixture.h"

#include "game/startup/persistence/serialized_ui.h"
#include "game/tutorial/node_states/boost_states.h"
#include "platform/memory_preferences.h"

#include <gtest/gtest.h>

namespace veloria::testing {
namespace {

/// The buffs of a running scene beside a to-do list that names some of them.
class BuffNodesTest : public BuffsTest {
protected:
    BuffNodesTest() {
        todo.Start();
        state.Attach(todo.guidance, runtime.GetScheduler());
        state.Inject(*todo.manager, *container, preferences);
        // Something has to be stored here, or the later check that the node removed the key would
        // pass without the node doing anything.
        preferences.SetString(SerializedUI::kPreference, "{}");
    }
    void TakeList(std::vector<std::string> args) {
        std::vector<std::unique_ptr<ToDoEntity>> tasks;
        for (auto& arg : args) tasks.push_back(Task(Action::ClaimAdsBonus, std::move(arg)));
        ToDoList& list = todo.AddList("L0", 0, std::move(tasks));
        ASSERT_TRUE(todo.manager->TryTakeList(&list));
    }
    void Play() {
        static_cast<TutorialStateBase&>(state).Execute(node, [this](const TutorialNode&) { ++reports; });
    }

    // NodeStatesFixture derives from testing::Test, whose TestBody is pure virtual, so using it as
    // a plain member takes an empty override.
    struct Todo : NodeStatesFixture {
        void TestBody() override {}
    } todo;
    platform::MemoryPreferences preferences;
    // Members are destroyed in reverse order, so the state goes before the preferences and the
    // to-do salon it was given.
    DebaffAllTutorialState state;
    TutorialNode node = NodeStatesFixture::Node(TutorialNodeType::TotalDebaff, "DEBAFF");
    int reports = 0;
};

TEST_F(BuffNodesTest, EveryBuffGoesAndTheNodeEndsOnceTheNamedTypesAreBackCountingEachTypeOnce) {
    container->CollectBaff(BaffType::MultiplyCoins, BaffCollectType::Ads);
    container->CollectBaff(BaffType::MultiplyExp, BaffCollectType::Ads);
    // The list names coins twice and experience once: two buffs to get back, not three.
    TakeList({"MultiplyCoins", "1", "MultiplyExp", "NoSuchBuff"});
    Play();
    EXPECT_EQ(container->Baffs().Count(), 0u) << "every buff goes, the named ones too";
    Frame();
    EXPECT_EQ(reports, 0);
    container->CollectBaff(BaffType::MultiplyCoins, BaffCollectType::Ads);
    Frame();
    EXPECT_EQ(reports, 0) << "one of two";
    container->CollectBaff(BaffType::MultiplyExp, BaffCollectType::Ads);
    // This type is not on the list. Both buffs arrive between two frames, so the next look finds
    // three buffs where two are needed, and the node must end all the same.
    container->CollectBaff(BaffType::IncreaseAllMoveSpeed, BaffCollectType::Ads);
    Frame();
    EXPECT_EQ(reports, 1) << "two or more are back";
    EXPECT_FALSE(preferences.HasKey(SerializedUI::kPreference)) << "the bonus views' timers start afresh";
    Frame();
    EXPECT_EQ(reports, 1);
}

TEST_F(BuffNodesTest, WithoutAListTheNodeEndsRightAfterTheBuffsGo) {
    container->CollectBaff(BaffType::MultiplyCoins, BaffCollectType::Ads);
    Play();
    // No list was taken, so there is no type to wait for and one frame is enough.
    Frame();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(container->Baffs().Count(), 0u);
}

}  // namespace
}  // namespace veloria::testing
