// The level-up popup, the daily quest widgets and the quests window's daily page in the real game, played by
// taps on a grown salon: each reward is paid once, whichever way it is taken, and what was not taken before a
// restart is offered again.
#include "level_up_script.h"
#include "scenario.h"
#include "to_do_script.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/goals/daily/daily_quest_base.h"
#include "game/goals/daily/i_daily_quest_service.h"
#include "game/goals/level_up/level_up_popup.h"
#include "game/goals/widgets/widget_slot.h"
#include "game/goals/widgets/widgets_panel.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Scripts use this path both as a tap target and as the sign, after `until`, that the popup has
// come up; the gems path below is only tapped.
constexpr const char* kTake = "LevelUpPopup/Window/TakeButton";
constexpr const char* kGems = "LevelUpPopup/Window/GemsButton";

// The edit runs on the whole save text before the copy is written. The name alone decides the
// file, so "widget" gives veloria-level-up-widget.json in the temporary folder, and a second call
// with the same name writes over it.
std::filesystem::path EditedSave(const std::string& name, const std::function<void(std::string&)>& edit) {
    return scenario::EditedGrownSalon("level-up-" + name, edit);
}

/// The grown salon (level index 30) with the rewards of levels 1 to `lastTaken` taken.
std::filesystem::path WithRewardsTakenUpTo(int lastTaken) {
    // Swaps the whole list of taken levels by pattern. The class `[^\]]*` runs to the first
    // closing bracket, over line breaks too, so a list spread over several lines is replaced as a
    // whole. A save without that key comes back unchanged.
    return EditedSave("levels", [lastTaken](std::string& save) {
        // Joined as JSON needs it, with a comma before each number but the first: 3 gives "1, 2,
        // 3", and 0 gives an empty list, so that no reward counts as taken.
        std::string levels;
        for (int level = 1; level <= lastTaken; ++level)
            levels += (level > 1 ? ", " : "") + std::to_string(level);
        save = std::regex_replace(save, std::regex(R"("RewardGainedLevels": \[[^\]]*\])"),
                                  "\"RewardGainedLevels\": [" + levels + "]");
    });
}

// Matches by the end of the path, so callers may leave out the parents. An item that is clipped or
// covered does not count, which makes false mean "the player can't see it" rather than "it doesn't
// exist".
bool OnScreen(veloria::Playtest& playtest, std::string_view path) {
    for (const auto& item : playtest.Screen())
        if (item.path.ends_with(path) && !item.clipped && !item.covered) return true;
    return false;
}

/// The coins that grants from `sender` paid, one entry a grant.
class Grants {
public:
    // Hears just the grants made after it is built, so a test creates it before the tap it wants
    // to measure. The handler keeps `this`, so the object must stay where it was built while the
    // subscription lasts.
    explicit Grants(std::string sender) : _sender(std::move(sender)) {
        veloria::EventsHolder<veloria::OnGetReward>::Subscribe(
            _owner, [this](const veloria::OnGetReward& grant) {
                // Different payers raise the same event; the sender's name keeps their payments
                // apart, so that a test can watch two of them side by side.
                if (grant.Sender != veloria::TypeIdentity(_sender)) return;
                // An entry stands for one Soft reward: a grant of gems alone adds nothing, so the
                // size of `coins` tells how often coins were paid.
                for (const auto& reward : grant.Rewards)
                    if (reward.GetRewardType() == veloria::RewardType::Soft)
                        coins.push_back(reward.NumData());
            });
    }
    std::vector<std::int64_t> coins;

private:
    // Given to Subscribe as the owner of this object's subscription.
    engine::Owner _owner;
    std::string _sender;
};

}  // namespace

TEST(LevelUpScenario, WaitingLevelsArePaidOnceByTapsAndTheUntakenOneComesBackAfterARestart) {
    veloria::Playtest playtest(scenario::Options("level-up"));
    // Read before the save is loaded, so errors logged while loading count against the test too.
    // Comparing with this number leaves out whatever was logged earlier.
    const auto errorsBefore = engine::log::ErrorCount();
    std::string error;
    // Level index 30 reached; the rewards of 27 (shown as 28, a lootbox level) to 30 wait.
    ASSERT_TRUE(playtest.StartFromSave(WithRewardsTakenUpTo(26), error)) << error;
    Grants grants("LevelUpPopup");
    ASSERT_EQ(scenario::Play(playtest, std::string("until ") + kTake + " 20\nwait 1"), "");
    auto* popup = scenario::FindComponent<veloria::LevelUpPopup>(playtest);
    ASSERT_NE(popup, nullptr);
    // The save marks levels up to 26 as taken and the salon stands at 30, which leaves 27, 28, 29
    // and 30. The level on show stays at the front of the queue until it is paid, so 27 is in both
    // checks.
    ASSERT_EQ(popup->ShownLevel(), 27);
    EXPECT_EQ(popup->Queue(), (std::deque<std::int32_t>{27, 28, 29, 30}));

    // Ten times for 20 gems, with a lootbox: the seventh level's choice.
    const std::int32_t gems = veloria::PlayerData::HardMoney();
    ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kGems + "\nwait 1"), "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems - 20);
    ASSERT_EQ(grants.coins.size(), 1u);
    ASSERT_EQ(popup->ShownLevel(), 28) << "the next level follows at once";

    // As it is, twice in a row: the second tap lands on the next level, never on the one just paid.
    ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kTake + "\nwait 1"), "");
    ASSERT_EQ(grants.coins.size(), 2u);
    auto& formulas = scenario::MainContainer(playtest)->Resolve<veloria::IFormulasService>();
    // Entries follow the order of the taps: the first is level 27, multiplied by ten for the gems,
    // the second is level 28 at its plain amount. A second payment for 27 would show up here as a
    // wrong second entry.
    EXPECT_EQ(grants.coins[0], formulas.GetLevelUpReward(27) * 10);
    EXPECT_EQ(grants.coins[1], formulas.GetLevelUpReward(28));
    EXPECT_EQ(popup->ShownLevel(), 29);

    // A restart before level 29 is taken: it and 30 are offered again, 27 and 28 are not.
    ASSERT_EQ(scenario::Play(playtest, std::string("restart\nuntil ") + kTake + " 20\nwait 1"), "");
    // The popup is looked up afresh, as is the formulas service further down, so nothing found
    // before the restart is used after it.
    popup = scenario::FindComponent<veloria::LevelUpPopup>(playtest);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Queue(), (std::deque<std::int32_t>{29, 30}));
    EXPECT_EQ(popup->ShownLevel(), 29);
    // A new listener starts with an empty list, so level 29 is entry 0 whatever the first one has
    // gathered.
    Grants afterRestart("LevelUpPopup");
    // Doubled after an advert watched to its end.
    ASSERT_EQ(scenario::Play(playtest,
                             "tap LevelUpPopup/Window/AdvertButton/Watch\n"
                             "until SimulatedAdvertCard/CloseAdvert 10\nwait 3\n"
                             "tap SimulatedAdvertCard/CloseAdvert\nwait 1"),
              "");
    ASSERT_EQ(afterRestart.coins.size(), 1u);
    auto& formulasAfter = scenario::MainContainer(playtest)->Resolve<veloria::IFormulasService>();
    EXPECT_EQ(afterRestart.coins[0], formulasAfter.GetLevelUpReward(29) * 2);
    ASSERT_EQ(popup->ShownLevel(), 30);
    ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kTake + "\nwait 1"), "");
    EXPECT_EQ(afterRestart.coins.size(), 2u);
    EXPECT_TRUE(popup->IsHidden());
    EXPECT_TRUE(popup->Queue().empty());
    // 26 levels from the save and the four taken here, two on each side of the restart, make 30; a
    // level recorded twice or lost would change the sum.
    EXPECT_EQ(popup->GainedLevels().size(), 30u);
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

// ASSERT_TRUE returns from the function it stands in, which must return void, hence this wrapper
// for use inside the edits. When the list isn't found the test is marked as failed, but the edit
// goes on and the save is still written. The `scenario::` prefix keeps the call from reaching this
// function itself.
void AddCompletedQuest(std::string& text, int rewardType = 2) {
    ASSERT_TRUE(scenario::AddCompletedQuest(text, rewardType));
}

/// The grown salon with that quest.
std::filesystem::path WithCompletedQuest() {
    return EditedSave("widget", [](std::string& text) { AddCompletedQuest(text); });
}

TEST(LevelUpScenario, ACompletedDailyQuestIsClaimedFromItsWidgetOnce) {
    veloria::Playtest playtest(scenario::Options("quest-widget"));
    const auto errorsBefore = engine::log::ErrorCount();
    std::string error;
    ASSERT_TRUE(playtest.StartFromSave(WithCompletedQuest(), error)) << error;
    Grants grants("DailyQuestBase");
    ASSERT_EQ(scenario::Play(playtest, "wait 3"), "");
    auto* panel = scenario::FindComponent<veloria::WidgetsPanel>(playtest);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->Slots().empty());
    veloria::WidgetSlot* widget = panel->Slots().front();
    ASSERT_NE(widget->CurrentQuest(), nullptr);
    EXPECT_EQ(widget->CurrentQuest()->Id, "ServeCustomers");
    EXPECT_TRUE(widget->CurrentQuest()->IsCompleted().Value()) << "restored at its target, it stays complete";

    ASSERT_EQ(scenario::Play(playtest, "tap HudWidgets/Panel/Widgets/QuestWidget/Claim\nwait 1"), "");
    ASSERT_EQ(grants.coins.size(), 1u);
    EXPECT_GT(grants.coins[0], 0);
    // The quest waits a minute for its next tier: no widget offers it again.
    for (veloria::WidgetSlot* slot : panel->Slots())
        EXPECT_TRUE(!slot->CurrentQuest() || slot->CurrentQuest()->Id != "ServeCustomers");

    // After a restart the quest is still on its next tier, not back to be claimed.
    ASSERT_EQ(scenario::Play(playtest, "restart\nwait 3"), "");
    auto* quests = scenario::MainContainer(playtest)->TryResolve<veloria::IDailyQuestService>();
    ASSERT_NE(quests, nullptr);
    // Two states are accepted: the quest is absent while it waits for its next tier, or it is
    // present at tier index 1 and not complete. Tier 0 coming back would mean that the claim was
    // not saved.
    for (const veloria::DailyQuestBase* quest : quests->CurrentQuests())
        if (quest->Id == "ServeCustomers") {
            EXPECT_EQ(quest->TierIndex(), 1);
            EXPECT_FALSE(quest->IsCompleted().Value());
        }
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(LevelUpScenario, TheQuestsWindowsDailyPageCollectsAQuestTenfoldForGems) {
    veloria::Playtest playtest(scenario::Options("quest-reward"));
    const auto errorsBefore = engine::log::ErrorCount();
    std::string error;
    ASSERT_TRUE(playtest.StartFromSave(WithCompletedQuest(), error)) << error;
    ASSERT_EQ(scenario::Play(playtest, "wait 3\ntap Quests\nwait 1\ntap DailyTab\nwait 1"), "");
    const std::string row = "QuestWindow/Slide/Window/Body/DailyPage/List/Viewport/Content/DailyQuestRow/";
    ASSERT_TRUE(OnScreen(playtest, row + "Take")) << "the completed quest's row leads the page";
    auto* quests = scenario::MainContainer(playtest)->TryResolve<veloria::IDailyQuestService>();
    ASSERT_NE(quests, nullptr);
    const veloria::DailyQuestBase* quest = nullptr;
    // The pointer is kept past the collection: the checks at the end read the tier through it
    // after the quest has left the current list.
    for (const veloria::DailyQuestBase* current : quests->CurrentQuests())
        if (current->Id == "ServeCustomers") quest = current;
    ASSERT_NE(quest, nullptr);
    auto& formulas = scenario::MainContainer(playtest)->Resolve<veloria::IFormulasService>();
    // Taken before the tap, so the expected amount doesn't come from the state that collecting
    // leaves behind.
    const std::int64_t reward = formulas.GetQuestReward(1);

    // The payment arrives as two grants, the quest's own and the window's extra. Only their sum is
    // fixed by the test: a reward of 100 must come to 1000, however it is split.
    Grants own("DailyQuestBase"), bonus("QuestSlot");
    const std::int32_t gems = veloria::PlayerData::HardMoney();
    ASSERT_EQ(scenario::Play(
                  playtest,
                  "tap " + row + "Take\nwait 1\ntap QuestRewardWindow/Window/Multipliers/GemsButton\nwait 1"),
              "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems - 10);
    ASSERT_EQ(own.coins.size(), 1u);
    ASSERT_EQ(bonus.coins.size(), 1u);
    EXPECT_EQ(own.coins[0] + bonus.coins[0], reward * 10) << "ten times the quest's coins, once";
    EXPECT_EQ(quest->TierIndex(), 1) << "collected: on to its next tier";
    // The cast merely fits the pointer to what Contains takes; the quest is not changed through
    // it.
    EXPECT_FALSE(quests->CurrentQuests().Contains(const_cast<veloria::DailyQuestBase*>(quest)));
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(LevelUpScenario, TheLevelUpPopupAndTheQuestRewardWindowFitAPhoneInEveryOfferedLanguage) {
    // A level's reward waits and a daily quest is done: both windows are opened by taps in each language.
    constexpr int kOffered[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};
    // One save serves all the languages, since the language comes from the preferences file and
    // not from the save.
    const auto save = EditedSave("languages", [](std::string& text) {
        text = std::regex_replace(text, std::regex(R"("RewardGainedLevels": \[[^\]]*\])"),
                                  "\"RewardGainedLevels\": []");
        AddCompletedQuest(text);
    });
    const std::string row = "QuestWindow/Slide/Window/Body/DailyPage/List/Viewport/Content/DailyQuestRow/";
    for (const int language : kOffered) {
        SCOPED_TRACE("language " + std::to_string(language));
        auto options = scenario::Options("level-up-language-" + std::to_string(language));
        options.width = 360;
        options.height = 640;
        // Cleared first as well as at the end, because a failed ASSERT leaves the test early and
        // the folder behind.
        std::filesystem::remove_all(options.game.dataDir);
        std::filesystem::create_directories(options.game.dataDir);
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the game starts and reads its language.
        std::ofstream(options.game.dataDir / "preferences.json") << "{\"AppLang\": " << language << "}";
        {
            // Lives in a block of its own, so the game is gone before its data folder is removed.
            veloria::Playtest playtest(options);
            std::string error;
            ASSERT_TRUE(playtest.StartFromSave(save, error)) << error;
            // A set, because the same label may be seen in more than one look and should be
            // reported once.
            std::set<std::string> overflowing;
            // Sees just what is on screen at that moment, so it is called again after each window
            // has opened.
            const auto look = [&] {
                for (const auto& item : playtest.Screen())
                    if (item.overflows) overflowing.insert(item.path + " \"" + item.text + "\"");
            };
            ASSERT_EQ(scenario::Play(playtest, std::string("until ") + kTake + " 20\nwait 1"), "");
            look();
            // Every waiting level is taken, then the quest.
            auto* popup = scenario::FindComponent<veloria::LevelUpPopup>(playtest);
            ASSERT_NE(popup, nullptr);
            // With no level marked as taken and the salon at index 30, about thirty popups follow
            // one another. The limit of 40 leaves room for them and still ends the loop if the
            // popup never hides.
            for (int level = 0; level < 40 && !popup->IsHidden(); ++level)
                ASSERT_EQ(scenario::Play(playtest, std::string("tap ") + kTake + "\nwait 0.5"), "");
            ASSERT_EQ(scenario::Play(playtest, "wait 1\ntap Quests\nwait 1\ntap DailyTab\nwait 1"), "");
            look();
            ASSERT_EQ(scenario::Play(playtest, "tap " + row + "Take\nwait 1"), "");
            look();
            // ADD_FAILURE doesn't stop the test, so one run lists the labels that overflow in all
            // the languages it reaches.
            for (const auto& label : overflowing) ADD_FAILURE() << label << " runs past its box";
        }
        std::filesystem::remove_all(options.game.dataDir);
    }
}

TEST(LevelUpScenario, AQuestThatPaysABoxIsTakenPlainAndAGemShortageCollectsNothing) {
    const std::string row = "QuestWindow/Slide/Window/Body/DailyPage/List/Viewport/Content/DailyQuestRow/";
    // Looks the quest up anew at each call; null means it is no longer among the current quests,
    // which is how collecting shows. The return type is spelled out because a pointer and a plain
    // nullptr would not deduce to one type.
    const auto questOf = [](veloria::Playtest& playtest) -> veloria::DailyQuestBase* {
        auto* quests = scenario::MainContainer(playtest)->TryResolve<veloria::IDailyQuestService>();
        for (veloria::DailyQuestBase* quest : quests->CurrentQuests())
            if (quest->Id == "ServeCustomers") return quest;
        return nullptr;
    };
    {
        veloria::Playtest playtest(scenario::Options("quest-box"));
        std::string error;
        const auto save = EditedSave("box", [](std::string& text) { AddCompletedQuest(text, 6); });
        ASSERT_TRUE(playtest.StartFromSave(save, error)) << error;
        engine::Owner owner;
        int boxes = 0;
        // Grants counts coins, so boxes need their own listener. It takes any sender, and the
        // comparison adds 1 for a Lootbox reward and 0 for another, so a box paid twice by
        // different payers would give 2.
        veloria::EventsHolder<veloria::OnGetReward>::Subscribe(owner, [&](const veloria::OnGetReward& grant) {
            for (const auto& reward : grant.Rewards)
                boxes += reward.GetRewardType() == veloria::RewardType::Lootbox;
        });
        ASSERT_EQ(scenario::Play(playtest, "wait 3\ntap Quests\nwait 1\ntap DailyTab\nwait 1\ntap " + row +
                                               "Take\nwait 1"),
                  "");
        EXPECT_FALSE(OnScreen(playtest, "QuestRewardWindow/Window/Multipliers/GemsButton"))
            << "a box is not multiplied";
        ASSERT_EQ(scenario::Play(playtest, "tap QuestRewardWindow/Window/TakeButton\nwait 2"), "");
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(questOf(playtest), nullptr) << "collected";
    }
    {
        veloria::Playtest playtest(scenario::Options("quest-short"));
        std::string error;
        ASSERT_TRUE(playtest.StartFromSave(WithCompletedQuest(), error)) << error;
        ASSERT_EQ(scenario::Play(playtest, "wait 3\ntap Quests\nwait 1\ntap DailyTab\nwait 1\ntap " + row +
                                               "Take\nwait 1"),
                  "");
        // Set once the reward window is open, and below the 10 gems that the tenfold choice costs,
        // so the tap meets a shortage.
        veloria::PlayerData::SetHard(5);
        Grants grants("DailyQuestBase");
        ASSERT_EQ(scenario::Play(playtest, "tap QuestRewardWindow/Window/Multipliers/GemsButton\nwait 1"),
                  "");
        EXPECT_TRUE(grants.coins.empty()) << "nothing is paid without the gems";
        // The balance must stay at exactly 5: neither a part payment nor a drop below zero is
        // accepted.
        EXPECT_EQ(veloria::PlayerData::HardMoney(), 5);
        EXPECT_NE(questOf(playtest), nullptr) << "the quest waits to be collected";
        EXPECT_TRUE(OnScreen(playtest, "ConfirmationPopup/Window/Frame")) << "the shortage is explained";
    }
}
