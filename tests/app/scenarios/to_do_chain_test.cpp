// The start of the to-do chain played by a new player's taps alone: each task of the lists that follow the
// first is done where its go-to button leads (the marker to build on, the item whose window upgrades it), the
// coins and levels come from the customers served meanwhile, every done task pays its gem in the quests
// window, and each list is finished through the reward popup, the next one taken at once.
#include "level_up_script.h"
#include "offers_script.h"
#include "salon_items.h"
#include "scenario.h"
#include "to_do_script.h"

#include "engine/core/log.h"
#include "game/goals/quests_window/todo_entity_slot.h"
#include "game/goals/todo/to_do_entity.h"
#include "game/salon/equipment/i_equipment_property.h"
#include "game/salon/model/area.h"
#include "game/salon/model/equipment_slot.h"
#include "game/salon/model/salon_container.h"
#include "game/startup/player/player_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Action = veloria::ToDoEntity::TargetAction;

constexpr const char* kOpenQuests = "tap Quests\nwait 0.6\n";

std::string CurrentId(veloria::Playtest& playtest) {
    veloria::IToDoManager* todo = scenario::ToDo(playtest);
    const veloria::ToDoList* list = todo ? todo->CurrentList().Value() : nullptr;
    return list ? list->ID : "";
}

veloria::SalonContainer* Salon(veloria::Playtest& playtest) {
    engine::Container* container = scenario::MainContainer(playtest);
    return container ? container->TryResolve<veloria::SalonContainer>() : nullptr;
}

/// The marker of an empty place in an open room that sells the item.
std::string MarkerOf(veloria::Playtest& playtest, std::string_view id) {
    veloria::SalonContainer* salon = Salon(playtest);
    if (!salon) return "(no salon)";
    const auto open = [salon](const std::string& area) {
        for (veloria::BaseArea* candidate : salon->AvailableAreaList().Items())
            if (candidate->ID() == area) return true;
        return false;
    };
    for (const auto& slot : salon->OwnSlots()) {
        veloria::IEquipment* standing = slot->CurrentEquipment();
        if ((standing && standing->IsAvailable()) || !open(slot->AreaId())) continue;
        for (veloria::IEquipment* allowed : slot->AllowedEquipment())
            if (allowed->ID() == id) return "Marker_" + slot->AreaId() + "_" + std::to_string(slot->Index());
    }
    return "(no place sells " + std::string(id) + ")";
}

/// Builds on a marker by taps: its sticker, the price bubble, and the check mark once the work is done.
std::string Build(const std::string& marker) {
    return scenario::TapMarker(marker, "Sticker") + scenario::TapMarker(marker, "BuyBubble") + "until " +
           marker + "/Box/CompleteMarker 600\n" + scenario::TapMarker(marker, "CompleteMarker") + "wait 1\n";
}

/// Plays on until the customers have paid for `coins`, a few minutes at a time; false after hours of it.
bool EarnCoins(veloria::Playtest& playtest, std::int64_t coins, std::string& failure) {
    for (int i = 0; i < 120 && veloria::PlayerData::SoftMoney() < coins; ++i)
        if (failure = scenario::Play(playtest, "wait 60"); !failure.empty()) return false;
    return veloria::PlayerData::SoftMoney() >= coins;
}

bool ReachLevel(veloria::Playtest& playtest, std::int32_t level, std::string& failure) {
    for (int i = 0; i < 240 && veloria::PlayerData::CurrentLevel() < level; ++i)
        if (failure = scenario::Play(playtest, "wait 60"); !failure.empty()) return false;
    return veloria::PlayerData::CurrentLevel() >= level;
}

/// Takes what the salon offered meanwhile (a level's reward, an offer's popup), so that the HUD is free
/// again.
std::string Settle(veloria::Playtest& playtest) {
    if (std::string failure = scenario::TakeLevelRewards(playtest); !failure.empty()) return failure;
    return scenario::CloseOfferPopups(playtest);
}

std::string OpenQuests(veloria::Playtest& playtest) {
    if (std::string failure = Settle(playtest); !failure.empty()) return failure;
    return scenario::Play(playtest, kOpenQuests);
}

/// Opens the quests window and taps the go-to button of the task's row.
std::string GoTo(veloria::Playtest& playtest, const veloria::ToDoEntity& task) {
    if (std::string failure = OpenQuests(playtest); !failure.empty()) return failure;
    return scenario::Play(
        playtest,
        scenario::TapRowButton(playtest, veloria::TodoEntitySlot::CombineDescription(&task)) + "wait 1");
}

/// Whether a tappable, uncovered, enabled thing on screen has a path ending in `tail`.
bool CanTap(veloria::Playtest& playtest, std::string_view tail) {
    for (const auto& item : playtest.Screen())
        if (item.path.ends_with(tail) && item.tappable && !item.covered && !item.disabled && !item.clipped)
            return true;
    return false;
}

/// Raises the item's property in its window, one tap a level, playing on while the coins fall short.
std::string Upgrade(veloria::Playtest& playtest, const veloria::ToDoEntity& task) {
    veloria::IEquipmentProperty* property = Salon(playtest)->GetEquipmentProperty(task.AdditionalArgs);
    if (!property) return "no property " + task.AdditionalArgs;
    const std::string button =
        task.AdditionalArgs.substr(property->Owner().ID().size()) + "Row/UpgradeButton";
    for (int round = 0; round < 60 && !task.IsCompleted(); ++round) {
        if (std::string failure = GoTo(playtest, task); !failure.empty()) return failure;
        // The go-to brings the item into view; a tap on it opens its window.
        if (!CanTap(playtest, button))
            if (std::string failure =
                    scenario::Play(playtest, scenario::TapItem(playtest, property->Owner().ID()));
                !failure.empty())
                return failure;
        while (!task.IsCompleted() && CanTap(playtest, button))
            if (std::string failure = scenario::Play(playtest, "tap " + button + "\nwait 0.5");
                !failure.empty())
                return failure;
        if (CanTap(playtest, "CloseButton"))
            if (std::string failure = scenario::Play(playtest, "tap CloseButton\nwait 1"); !failure.empty())
                return failure;
        if (!task.IsCompleted())
            if (std::string failure = scenario::Play(playtest, "wait 60"); !failure.empty()) return failure;
    }
    return task.IsCompleted() ? "" : "the upgrades never came within reach";
}

}  // namespace

TEST(ToDoChainScenario, TheListsAfterTheFirstAreDoneByTapsAloneEachPayingItsGemsAndTakingTheNext) {
    veloria::Playtest playtest(scenario::Options("to-do-chain"));
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 2"), "");
    ASSERT_EQ(CurrentId(playtest), "TODOLIST_0");
    ASSERT_EQ(OpenQuests(playtest), "");
    ASSERT_EQ(scenario::TakeTaskGems(playtest), "");
    ASSERT_EQ(scenario::Play(playtest, std::string(scenario::kClaimList) + "wait 1\ntap CloseButton\nwait 1"),
              "");
    ASSERT_EQ(CurrentId(playtest), "TODOLIST_1");

    std::string failure;
    for (int number = 1; number <= 3; ++number) {
        const std::string id = "TODOLIST_" + std::to_string(number);
        SCOPED_TRACE(id);
        ASSERT_EQ(CurrentId(playtest), id);
        veloria::ToDoList* list = scenario::ToDo(playtest)->CurrentList().Value();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(ReachLevel(playtest, list->LevelRequire, failure)) << failure;
        for (const auto& task : list->MandatoryEntries()) {
            if (task->IsCompleted()) continue;
            SCOPED_TRACE(veloria::TodoEntitySlot::CombineDescription(task.get()));
            switch (task->Action) {
                case Action::AddEquipment: {
                    const std::string marker = MarkerOf(playtest, task->AdditionalArgs);
                    ASSERT_TRUE(EarnCoins(
                        playtest, Salon(playtest)->GetPriceOfBuyableInSoft(task->AdditionalArgs), failure))
                        << failure;
                    ASSERT_EQ(GoTo(playtest, *task), "");
                    EXPECT_TRUE(CanTap(playtest, marker + "/Box/Sticker")) << "the go-to shows where it goes";
                    ASSERT_EQ(scenario::Play(playtest, Build(marker)), "");
                    break;
                }
                case Action::ReachLevel:
                    ASSERT_TRUE(ReachLevel(playtest, static_cast<std::int32_t>(task->TargetValue), failure))
                        << failure;
                    break;
                case Action::UpgradeProperty:
                    ASSERT_EQ(Upgrade(playtest, *task), "");
                    break;
                default:
                    FAIL() << "no taps for this kind of task yet";
            }
            ASSERT_EQ(scenario::Play(playtest, "wait 1"), "");
            EXPECT_TRUE(task->IsCompleted());
        }
        std::int32_t done = 0;
        for (const auto& task : list->MandatoryEntries()) done += task->IsCompleted() ? 1 : 0;
        for (const auto& task : list->AdditionalEntries()) done += task->IsCompleted() ? 1 : 0;
        ASSERT_EQ(OpenQuests(playtest), "");
        const std::int32_t gems = veloria::PlayerData::HardMoney();
        ASSERT_EQ(scenario::TakeTaskGems(playtest), "");
        EXPECT_EQ(veloria::PlayerData::HardMoney(), gems + done) << "a gem for every task done";
        ASSERT_EQ(scenario::Play(playtest, std::string(scenario::kClaimList) +
                                               "until TakeButton 3\nwait 0.5\ntap TakeButton\nwait 1\n"),
                  "");
        EXPECT_TRUE(scenario::ToDo(playtest)->IsToDoListCompleted(id));
        EXPECT_EQ(CurrentId(playtest), "TODOLIST_" + std::to_string(number + 1)) << "the next list at once";
        ASSERT_EQ(scenario::Play(playtest, "tap CloseButton\nwait 1"), "");
    }
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
