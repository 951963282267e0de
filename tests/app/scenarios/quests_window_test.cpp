// The quests window in the real game: the HUD's quests button opens it on the current list; a completed
// task's button pays its gem once; the first list pays at once and every later one through the reward popup
// (as it is, doubled after an advert, tenfold for gems); the next list of the chain is taken at once, and so
// on from "TODOLIST_0" to past "TODOLIST_9", across a restart. Tasks that need hours of play are completed as
// the developer tools complete them; every claim is a tap.
#include "offers_script.h"
#include "scenario.h"
#include "to_do_script.h"

#include "engine/core/log.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/track_entry.h"
#include "engine/ui/image.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/localization/localization.h"
#include "game/framework/rewards/reward_type.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/goals/quests_window/mile_stone_block.h"
#include "game/goals/todo/i_mile_stone_owner.h"
#include "game/goals/todo/to_do_manager.h"
#include "game/hud/popups/rewards/i_custom_collectable_service.h"
#include "game/hud/popups/rewards/i_reward_feedback.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>
#include <boost/describe/enum_to_string.hpp>

#include <string>

namespace {

using scenario::kClaimList;
using scenario::TapRowButton;
using scenario::ToDo;
using Status = veloria::ToDoEntity::EntityStatus;

/// Completes every mandatory task of the current list, as the developer tools do.
void CompleteCurrentList(veloria::Playtest& playtest) {
    veloria::IToDoManager* todo = ToDo(playtest);
    ASSERT_NE(todo, nullptr);
    const veloria::ToDoList* list = todo->CurrentList().Value();
    ASSERT_NE(list, nullptr);
    for (const auto& task : list->MandatoryEntries())
        if (!task->IsCompleted()) task->OnComplete();
}

std::string CurrentId(veloria::Playtest& playtest) {
    veloria::IToDoManager* todo = ToDo(playtest);
    const veloria::ToDoList* list = todo ? todo->CurrentList().Value() : nullptr;
    return list ? list->ID : "";
}

template <class T>
T* Resolve(veloria::Playtest& playtest) {
    engine::Container* container = scenario::MainContainer(playtest);
    return container ? container->TryResolve<T>() : nullptr;
}

/// Coins the to-do lists grant while the script runs.
std::int64_t CoinsGranted(veloria::Playtest& playtest, const std::string& script, std::string& failure) {
    engine::Owner listener;
    std::int64_t coins = 0;
    veloria::EventsHolder<veloria::OnGetReward>::Subscribe(listener, [&](const veloria::OnGetReward& grant) {
        // Customers pay meanwhile.
        if (grant.Sender.Name() != veloria::ToDoManager::TypeName &&
            grant.Sender.Name() != "OnGetRewardThroughGenericWindow")
            return;
        for (const auto& reward : grant.Rewards)
            if (reward.GetRewardType() == veloria::RewardType::Soft) coins += reward.NumData();
    });
    failure = scenario::Play(playtest, script);
    return coins;
}

/// Tappable, uncovered things on screen showing this text.
std::size_t Tappable(veloria::Playtest& playtest, std::string_view text) {
    std::size_t count = 0;
    for (const auto& item : playtest.Screen()) count += item.text == text && item.tappable && !item.covered;
    return count;
}

/// The text of the first thing on screen whose path holds `part`, scrolled out of view or not.
std::string Text(veloria::Playtest& playtest, std::string_view part) {
    for (const auto& item : playtest.Screen())
        if (item.path.find(part) != std::string::npos) return item.text;
    return "(not on screen)";
}

bool Shows(veloria::Playtest& playtest, std::string_view part) {
    for (const auto& item : playtest.Screen())
        if (item.path.find(part) != std::string::npos && !item.covered) return true;
    return false;
}

constexpr const char* kOpenQuests = "tap Quests\nwait 0.6\n";
constexpr const char* kAdvert = "until CloseAdvert 5\nwait 16\ntap CloseAdvert\nwait 0.6\n";

}  // namespace

TEST(QuestsWindowScenario, TasksAndListsOfTheChainAreClaimedByTapsOncePerClaimAcrossARestart) {
    veloria::Playtest playtest(scenario::Options("quests-window"));
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 2"), "");
    veloria::IToDoManager* todo = ToDo(playtest);
    ASSERT_NE(todo, nullptr);
    ASSERT_EQ(CurrentId(playtest), "TODOLIST_0");

    // A task's gem: one gem, one milestone point, and the row keeps no button to press again.
    const std::int32_t gems = veloria::PlayerData::HardMoney();
    ASSERT_EQ(scenario::Play(playtest, std::string(kOpenQuests) + "tap \"Take\"\nwait 0.5"), "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 1);
    EXPECT_EQ(todo->CompletedEntitiesNum().Value(), 1);
    const veloria::ToDoList* first = todo->CurrentList().Value();
    int obtained = 0;
    for (const auto& task : first->MandatoryEntries()) obtained += task->IsRewardObtained() ? 1 : 0;
    EXPECT_EQ(obtained, 1);
    EXPECT_EQ(Tappable(playtest, "Take"), 3u) << "the claimed row offers nothing to press";

    // The first list pays at once: the three gems left and its coins, and the next list is current.
    std::string failure;
    const std::int64_t firstCoins = CoinsGranted(playtest, std::string(kClaimList) + "wait 1", failure);
    ASSERT_EQ(failure, "");
    EXPECT_GT(firstCoins, 0);
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + 4);
    EXPECT_EQ(CurrentId(playtest), "TODOLIST_1");
    EXPECT_FALSE(Shows(playtest, "TakeButton")) << "the first list needs no popup";

    // An open task's button closes the window and sends the player to the task's target.
    std::vector<veloria::OnGoTo> goTos;
    engine::Owner goToListener;
    veloria::EventsHolder<veloria::OnGoTo>::Subscribe(
        goToListener, [&goTos](const veloria::OnGoTo& request) { goTos.push_back(request); });
    ASSERT_EQ(scenario::Play(playtest, TapRowButton(playtest, "Build: Guest Sofa") + "wait 1"), "");
    ASSERT_EQ(goTos.size(), 1u);
    EXPECT_EQ(goTos[0].Source, "to_do_entity");
    EXPECT_FALSE(Shows(playtest, "QuestWindow/Slide")) << "the quests window made way";
    ASSERT_EQ(scenario::Play(playtest, kOpenQuests), "");

    // The popup flies what it pays to the counters (its own test shows how): the HUD's flights reach it.
    EXPECT_NE(Resolve<veloria::ICurrencyFlights>(playtest), nullptr);

    // Every later list goes through the popup; each way of taking pays once, and the next list follows.
    const std::string takes[] = {"tap TakeButton\nwait 1\n", std::string("tap AdvertButton\n") + kAdvert,
                                 "tap GemsButton\nwait 1\n"};
    for (int list = 1; list <= 9; ++list) {
        SCOPED_TRACE("TODOLIST_" + std::to_string(list));
        const std::string id = "TODOLIST_" + std::to_string(list);
        ASSERT_EQ(CurrentId(playtest), id);
        if (list == 5) {
            // Halfway along, the game starts again and the chain goes on from the same list.
            ASSERT_EQ(scenario::Play(playtest, "tap CloseButton\nwait 1\nrestart\nuntil Quests 60\nwait 1\n"),
                      "");
            ASSERT_EQ(scenario::CloseOfferPopups(playtest), "");
            todo = ToDo(playtest);
            ASSERT_EQ(CurrentId(playtest), id);
            ASSERT_EQ(scenario::Play(playtest, kOpenQuests), "");
        }
        CompleteCurrentList(playtest);
        veloria::PlayerData::SetHard(100);
        // One advert (they are rationed), then plain takes and tenfold ones in turn.
        const int way = list == 1 ? 1 : list % 2 == 0 ? 0 : 2;
        const std::int64_t multiplier = way == 0 ? 1 : way == 1 ? 2 : 10;
        ASSERT_EQ(
            scenario::Play(playtest, std::string("wait 0.3\n") + kClaimList + "until TakeButton 3\nwait 0.5"),
            "");
        // What the popup offers as it opens.
        auto* manager = Resolve<veloria::ICustomCollectableService>(playtest);
        ASSERT_NE(manager, nullptr);
        std::int64_t listCoins = 0;
        for (const auto& reward : manager->GetRewardValue(*todo->CurrentList().Value(), 1))
            if (reward.GetRewardType() == veloria::RewardType::Soft) listCoins += reward.NumData();
        const std::int64_t coins = CoinsGranted(playtest, takes[way], failure);
        ASSERT_EQ(failure, "");
        EXPECT_EQ(CurrentId(playtest), "TODOLIST_" + std::to_string(list + 1))
            << "the next list is taken at once";
        EXPECT_TRUE(todo->IsToDoListCompleted(id));
        EXPECT_EQ(coins, listCoins * multiplier) << "paid once, at the multiplier chosen";
        // The tenfold take costs ten gems; the list's own gems come on top either way.
        const veloria::ToDoList& done = *todo->CompletedLists().Items().back();
        const auto taskGems =
            static_cast<std::int32_t>(done.MandatoryEntries().size() + done.AdditionalEntries().size());
        EXPECT_EQ(veloria::PlayerData::HardMoney(), 100 + taskGems - (way == 2 ? 10 : 0));
        if (list == 7) {
            auto* badges = Resolve<veloria::INotificationsObserver>(playtest);
            ASSERT_NE(badges, nullptr);
            EXPECT_TRUE(badges->AreSkinNotificationsEnabled()) << "new looks carry badges from here on";
        }
        if (list == 7 || list == 8) {
            auto* features = Resolve<veloria::IFeaturesAvailabilityService>(playtest);
            ASSERT_NE(features, nullptr);
            EXPECT_TRUE(features->IsAvailable(veloria::FeatureType::CleanManager).Value())
                << "cleaning opens with the cleaning list";
        }
        // The window is back on the new list once the popup has gone.
        ASSERT_EQ(scenario::Play(playtest, "wait 0.5"), "");
        EXPECT_EQ(Text(playtest, "CurrentList/Header/Title"),
                  veloria::Localization::Instance()->GetText(CurrentId(playtest) + "_TITLE"))
            << "the quests window shows the next list";
    }
    EXPECT_EQ(CurrentId(playtest), "TODOLIST_10");
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST(QuestsWindowScenario, AMilestoneBoxIsClaimedOnceAndTheScaleShowsTheBoxAtTheHeadOfTheQueue) {
    veloria::Playtest playtest(scenario::Options("quests-milestones"));
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 2"), "");
    auto* owner = Resolve<veloria::IMileStoneOwner>(playtest);
    ASSERT_NE(owner, nullptr);
    // Four claimed tasks and the first list's own, then a second list's: the first milestone is reached.
    ASSERT_EQ(
        scenario::Play(playtest, std::string(kOpenQuests) +
                                     "tap \"Take\"\nwait 0.3\ntap \"Take\"\nwait 0.3\ntap \"Take\"\nwait "
                                     "0.3\ntap \"Take\"\nwait 0.3\n" +
                                     kClaimList + "wait 1"),
        "");
    CompleteCurrentList(playtest);
    ASSERT_EQ(scenario::Play(playtest, std::string("wait 0.3\n") + kClaimList +
                                           "until TakeButton 3\nwait 0.5\ntap TakeButton\nwait 1"),
              "");
    ASSERT_TRUE(owner->HasUnobtainedLootboxes());
    const auto waiting = owner->UnobtainedLootboxesCount().Value();
    const auto head = owner->CurrentLootBoxType();
    // The scale shows the box at the head of the queue, the one the tap gives.
    const veloria::MileStoneBlock* scale = nullptr;
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        if (auto* found = scene->FindComponent<veloria::MileStoneBlock>(true)) scale = found;
    ASSERT_NE(scale, nullptr);
    engine::SkeletonGraphic* box = scale->Skeleton();
    ASSERT_TRUE(box && box->GetNode().ActiveInHierarchy() && box->GetSkeleton());
    EXPECT_EQ(box->GetSkeleton()->Data().name,
              "lootbox_" + std::string(boost::describe::enum_to_string(head, "")));
    const engine::TrackEntry* playing = box->GetAnimationState()->Current(0);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->AnimationName(), "jump") << "a waiting box jumps";
    auto* lootboxes = Resolve<veloria::ILootboxService>(playtest);
    ASSERT_NE(lootboxes, nullptr);
    const auto before = lootboxes->AllRarityLootboxesNum();
    ASSERT_EQ(scenario::Play(playtest, "until Milestones/Box 2\ntap Milestones/Box\nwait 1"), "");
    EXPECT_EQ(owner->UnobtainedLootboxesCount().Value(), waiting - 1);
    EXPECT_EQ(lootboxes->AllRarityLootboxesNum(), before + 1)
        << "one tap, one " << static_cast<int>(head) << " box";
    if (waiting == 1) {
        EXPECT_EQ(box->GetAnimationState()->Current(0)->AnimationName(), "idle") << "the next box rests";
        // Nothing waits: a second tap gives nothing.
        ASSERT_EQ(scenario::Play(playtest, "tap Milestones/Box\nwait 0.5"), "");
        EXPECT_EQ(lootboxes->AllRarityLootboxesNum(), before + 1);
    }
}

TEST(QuestsWindowScenario, TheQuestsButtonIsBadgedUntilTheDoneTasksAreSeenAndStaysQuietAfterARestart) {
    veloria::Playtest playtest(scenario::Options("quests-badge"));
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 2"), "");
    EXPECT_TRUE(Shows(playtest, "Quests/Badge")) << "four tasks done and not yet looked at";
    ASSERT_EQ(scenario::Play(playtest, std::string(kOpenQuests) +
                                           "wait 0.5\ntap QuestWindow/Slide/Window/CloseButton\nwait 1"),
              "");
    EXPECT_FALSE(Shows(playtest, "Quests/Badge")) << "seen in the window";
    ASSERT_EQ(scenario::Play(playtest, "restart\nwait 3"), "");
    EXPECT_FALSE(Shows(playtest, "Quests/Badge")) << "the seen tasks stay seen";
}
