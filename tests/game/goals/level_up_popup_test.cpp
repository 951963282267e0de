// The level-up popup from its template over a player whose levels come from experience grants: each reached
// level waits for its reward, the three choices pay once each, and the taken levels are what the save keeps.
#include "game/goals/level_up/level_up_popup.h"
#include "../idle/idle_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/dev_config.h"
#include "game/startup/save/serialized_goals.h"
#include "support/dev_switches.h"
#include "support/free_tutorial.h"

namespace {

using idle_test::Lootboxes;
using idle_test::Queue;

// Gives the same answer for any window, and allows opening until a test sets open to false.
class Tutorial final : public veloria::testing::FreeTutorial {
public:
    bool IsAbleToOpen(const veloria::BaseWindow&) const override { return open; }
    bool open = true;
};

using veloria::testing::DevSwitches;

/// Levels at 5, 13, 25, 41, 61, 85 and 113 experience; a level's reward is 100 coins per level index.
class LevelUpPopupTest : public veloria::testing::WindowsTest {
protected:
    LevelUpPopupTest() : formulasContainer({{"LevelUpReward", "", "lvl * 100"}}) {
        player.Inject(bills, levels, {}, {});
        player.Initialize();
        formulas.Inject(formulasContainer, income);
        popup = Build("ui/popups/level_up_popup").GetComponent<veloria::LevelUpPopup>();
        popup->Inject(queue, lootboxes, tutorial, devConfig, formulas, bills, {});
        veloria::EventsHolder<veloria::OnGetReward>::Subscribe(
            listener, [this](const veloria::OnGetReward& grant) {
                // The sender has to be checked because ReachExperience goes through the same event
                // without naming one. Unfiltered, its experience grants would land among the coins
                // the popup paid.
                if (grant.Sender == veloria::TypeIdentity("LevelUpPopup"))
                    coins.push_back(grant.Rewards[0].NumData());
            });
        veloria::EventsHolder<veloria::OnFailedPurchase>::Subscribe(
            listener, [this](const veloria::OnFailedPurchase&) { ++failedPurchases; });
        Play(0.1f);
    }

    // Adds to the player's experience, whatever the name suggests: 30 and then 15 make 45, which
    // passes 41 and so reaches level index 4. It uses the same grant event as real rewards, so the
    // player's own handling works out the level.
    void ReachExperience(double experience) {
        veloria::EventsHolder<veloria::OnGetReward>::Invoke(
            {.Rewards = {veloria::RewardConfig(veloria::RewardType::Experience, std::nullopt, std::nullopt, 0,
                                               experience, std::nullopt, false)}});
    }
    /// Shows the popup once it is filed, as the queue would (which files a window once), and lets it spring
    /// in.
    void ShowFiled() {
        // A failed ASSERT leaves this helper but not the test that called it, so the steps after
        // the call still run.
        ASSERT_FALSE(queue.filed.empty());
        // Emptied before opening, so that an entry found later means the popup was filed again.
        queue.filed.clear();
        popup->OnOpenFromQueue("");
        Play(1.0f);
    }
    std::string GemsCaption() {
        return Find("GemsButton").GetComponentInChildren<engine::Label>(true)->PlainText();
    }
    engine::Node& Find(const char* name) { return *popup->GetNode().FindDeep(name); }
    std::string Text(const char* name) { return Find(name).GetComponent<engine::Label>()->PlainText(); }

    engine::Lifetime listener;
    veloria::LevelsHandler levels{{5, 13, 25, 41, 61, 85, 113}};
    veloria::BillsData bills;
    veloria::PlayerData player;
    veloria::FormulasContainer formulasContainer;
    idle_test::Income income;
    veloria::FormulasService formulas;
    Queue queue;
    Lootboxes lootboxes;
    Tutorial tutorial;
    DevSwitches devConfig;
    veloria::LevelUpPopup* popup = nullptr;
    std::vector<std::int64_t> coins;
    int failedPurchases = 0;
};

// 30 experience passes 5, 13 and 25, which is level index 3. The player sees the index plus one,
// so the indexes 1 to 3 appear as 2 to 4. One opening serves all three: each take pays 100 times
// the index and moves on to the next waiting level, until none is left and the popup hides.
TEST_F(LevelUpPopupTest, LevelsReachedAtOnceAreOfferedOneAfterTheOtherAndSavedAsTaken) {
    ReachExperience(30);  // level index 3 at once
    ASSERT_EQ(veloria::PlayerData::CurrentLevel(), 3);
    popup->Deserialize(nullptr);
    EXPECT_EQ(popup->Queue(), (std::deque<std::int32_t>{1, 2, 3}));
    ASSERT_FALSE(queue.filed.empty());
    ShowFiled();
    for (const char* shown : {"2", "3", "4"}) {  // level indexes 1 to 3
        ASSERT_FALSE(popup->IsHidden()) << shown;
        EXPECT_EQ(Text("Level"), shown);
        Tap(Find("TakeButton"));
        Play(1.0f);
    }
    Tap(Find("TakeButton"));  // on the popup scaling out: nothing more is paid
    EXPECT_TRUE(popup->IsHidden());
    EXPECT_EQ(coins, (std::vector<std::int64_t>{100, 200, 300}));
    EXPECT_EQ(popup->Serialize(), (std::vector<std::int32_t>{1, 2, 3}));

    // What the save kept is not offered again; only the missing level is.
    ReachExperience(15);  // level index 4
    const std::vector<std::int32_t> saved{1, 2};
    // Restoring replaces what the popup had recorded as taken. It had paid level 3 above, but this
    // save lists only 1 and 2, so 3 waits again beside the newly reached 4.
    popup->Deserialize(&saved);
    EXPECT_EQ(popup->Queue(), (std::deque<std::int32_t>{3, 4}));
    devConfig.skipPopup = true;
    queue.filed.clear();
    popup->Deserialize(&saved);
    EXPECT_TRUE(queue.filed.empty()) << "the developer switch queues levels without showing the popup";
}

TEST_F(LevelUpPopupTest, EverySeventhLevelAddsALootboxToTheGemChoiceAndCostsTwentyGems) {
    veloria::PlayerData::SetHard(100);
    ReachExperience(90);  // level index 6, shown as 7
    // 90 experience lies between 85 and 113, so level index 6 is reached. With 1 to 4 already
    // taken, 5 and 6 wait: one ordinary level, then one with a lootbox.
    const std::vector<std::int32_t> gained{1, 2, 3, 4};
    popup->Deserialize(&gained);
    ShowFiled();
    ASSERT_EQ(popup->ShownLevel(), 5);
    EXPECT_FALSE(Find("LootboxIcon").ActiveSelf());
    EXPECT_NE(GemsCaption().find("10"), std::string::npos);
    Tap(Find("GemsButton"));
    Play(1.0f);
    EXPECT_EQ(veloria::PlayerData::HardMoney(), 90);
    EXPECT_TRUE(lootboxes.added.empty());

    ASSERT_EQ(popup->ShownLevel(), 6);
    EXPECT_TRUE(Find("LootboxIcon").ActiveSelf());
    EXPECT_NE(GemsCaption().find("20"), std::string::npos);
    Tap(Find("GemsButton"));
    Play(1.0f);
    EXPECT_EQ(veloria::PlayerData::HardMoney(), 70);
    EXPECT_EQ(lootboxes.added, (std::vector<veloria::LootBoxType>{veloria::LootBoxType::Regular}));
    // The gem choice pays ten times the plain reward: 500 becomes 5000 for level 5, and 600
    // becomes 6000 for level 6. The gems go from 100 to 90 and then to 70.
    EXPECT_EQ(coins, (std::vector<std::int64_t>{5000, 6000}));
    // The rule takes the level index, but the seventh is counted by the number shown, one higher.
    // Index 13 is shown as 14 and has a box; index 7 is shown as 8 and has none.
    EXPECT_TRUE(veloria::LevelUpPopup::IsLootBoxRewardedLevel(13));
    EXPECT_FALSE(veloria::LevelUpPopup::IsLootBoxRewardedLevel(7));
}

TEST_F(LevelUpPopupTest, AFailedGemPurchaseKeepsThePopupAndHoldsTheOtherLevelsBack) {
    // Five gems are less than the 10 an ordinary level costs, so the purchase fails without paying
    // any coins.
    veloria::PlayerData::SetHard(5);
    ReachExperience(14);  // level index 2: levels 1 and 2 wait
    popup->Deserialize(nullptr);
    ShowFiled();
    Tap(Find("GemsButton"));
    Play(0.5f);
    EXPECT_EQ(failedPurchases, 1);
    EXPECT_FALSE(popup->IsHidden()) << "the popup stays on its level";
    EXPECT_TRUE(popup->IsQueueBlocked());
    EXPECT_TRUE(coins.empty());

    // The free choice still works after the failure and pays level 1. With the queue blocked, the
    // popup then hides instead of moving on to level 2, which stays untaken.
    Tap(Find("TakeButton"));
    Play(1.0f);
    EXPECT_EQ(coins, (std::vector<std::int64_t>{100}));
    EXPECT_TRUE(popup->IsHidden()) << "the other level waits for the next level event or start";
    EXPECT_EQ(popup->Serialize(), (std::vector<std::int32_t>{1}));
    // A level event gathers again the levels reached but not yet taken. Level 1 is recorded as
    // taken, so 2 alone comes back.
    popup->OnLevelUpdate();
    EXPECT_EQ(popup->Queue(), (std::deque<std::int32_t>{2}));
}

TEST_F(LevelUpPopupTest, ClosingItSomeOtherWayBringsTheLevelBackThroughTheQueue) {
    ReachExperience(6);
    popup->Deserialize(nullptr);
    ASSERT_FALSE(queue.filed.empty());
    queue.filed.clear();
    popup->OnOpenFromQueue("");
    // Opened by hand and played for a moment only, since ShowFiled runs a whole second and the
    // movement would be over before the tap.
    Play(0.05f);
    auto& window = Find("Window");
    ASSERT_LT(window.LocalScale().x, 1.0f) << "springing in";
    TapAt({6, 950});  // beside the window, on the screen behind it
    EXPECT_EQ(window.LocalScale(), engine::Vec2(1, 1)) << "a tap beside it ends the movement";
    EXPECT_FALSE(popup->IsHidden());
    // Closing pays nothing and does not mark the level as taken, so the popup files itself once
    // more. The list was emptied before the opening, so the one entry found below comes from this
    // close.
    Tap(Find("CloseButton"));
    Play(0.5f);
    EXPECT_TRUE(popup->IsHidden());
    EXPECT_TRUE(coins.empty());
    ASSERT_EQ(queue.filed.size(), 1u) << "the unrewarded level is filed again, not shown over the screen";
    ShowFiled();
    EXPECT_EQ(popup->ShownLevel(), 1);

    // While the tutorial forbids it, the queue's offer shows nothing and the level keeps waiting.
    popup->Hide();
    Play(0.5f);
    tutorial.open = false;
    // The null return shows that no window was opened. The refusal does not use up the level: it
    // stays in the popup's own queue for a later offer.
    EXPECT_EQ(popup->OnOpenFromQueue(""), nullptr);
    EXPECT_TRUE(popup->IsHidden());
    EXPECT_EQ(popup->Queue(), (std::deque<std::int32_t>{1}));
}

}  // namespace
