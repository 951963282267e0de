/*
 * Builds the small world the goal tests share: a salon, a player, reward formulas, a milestone
 * scale and a to-do manager wired to fakes that record what they are given. The constructor fills
 * in the design data, Start builds the salon and wires the manager, and AddList appends to the
 * chain of lists. A test then calls the manager's Deserialize, which opens the lists, before it
 * takes one. Tasks, fakes and listeners meet through the static event holders, so an event raised
 * by a test reaches whatever is subscribed at that moment.
 */
#pragma once

#include "../salon_model/salon_fixture.h"
#include "engine/reactive/property.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/services/analytics/i_analytics.h"
#include "game/goals/todo/to_do_lists_collection.h"
#include "game/goals/todo/to_do_manager.h"
#include "game/goals/todo/to_do_milestones.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/formulas/formula_inputs.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"
#include "game/startup/player/player_data.h"
#include "support/free_tutorial.h"

#include "support/fake_bills.h"
#include "support/flat_income.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace veloria::testing {

// Stand-ins for what the to-do manager talks to, and a small chain of lists over a small salon.

/// Records the boxes it is given.
class RecordingLootboxes final : public IMileStoneLootboxes {
public:
    std::vector<LootBoxType> added;
    std::vector<std::string> sources;
    void Add(LootBoxType type, const TypeIdentity& source) override {
        added.push_back(type);
        sources.push_back(source.Name());
        // The box is recorded before the save is requested, so a listener that counts boxes during
        // the save already finds it here.
        OnNeedsToSave::Invoke();
    }
};

/// A tutorial that runs nothing but remembers what it was asked to start.
class RecordingTutorial final : public FreeTutorial {
public:
    std::vector<std::string> started;
    // Set by a test to place the tutorial at a node; None matches only a question that lists None.
    TutorialNodeType currentNode = TutorialNodeType::None;
    // The one answer given for each feature; empty means that no step opens it.
    std::optional<std::string> enablingStep;
    bool TryToStartTutorial(std::string_view stepId) override {
        // Reports success for each step, so the caller goes on as if the step had begun.
        started.emplace_back(stepId);
        return true;
    }
    [[nodiscard]] std::optional<std::string> GetTutorialEnablingFeature(FeatureType) const override {
        return enablingStep;
    }
    [[nodiscard]] bool IsCurrentNodeEqualsTo(std::span<const TutorialNodeType> types) const override {
        return std::find(types.begin(), types.end(), currentNode) != types.end();
    }
};

class NoAnalytics final : public IAnalytics {
public:
    // Borrowed address of the property given to SetToDoListObserver, null until then. Reading
    // through it shows the list id that analytics would see at that moment.
    const engine::ReadOnlyProperty<std::string>* currentList = nullptr;
    void SetQueueCountCallback(std::function<std::int32_t()>, const engine::Lifetime&) override {}
    void SetToDoListObserver(const engine::ReadOnlyProperty<std::string>& current,
                             const engine::Lifetime&) override {
        currentList = &current;
    }
    void SetIncomePerMinute(const engine::ReadOnlyProperty<float>&, const engine::Lifetime&) override {}
};

using Action = ToDoEntity::TargetAction;
using Status = ToDoEntity::EntityStatus;

// The task is only created here: it hears no events until it is initialised, directly or through
// its list.
inline std::unique_ptr<ToDoEntity> Task(Action action, std::string args = {}, double target = 1) {
    return std::make_unique<ToDoEntity>(action, std::move(args), target);
}

/// A salon with a reception, a manicure table (two looks, one income property) and a closed side room; the
/// player's levels; a chain "L0" -> "L1" -> "L2" and milestones of 5, 10 and 15 tasks.
class ToDoFixture : public SalonParts<> {
public:
    // Only data is prepared here; nothing is built from it before Start, so a derived fixture or a
    // test can still change it.
    ToDoFixture() {
        catalogue.items = {
            {"Reception"},
            {"ManicureTable", EquipmentType::Workplace, WorkType::Manicure, {"default", "gold"}}};
        AddPlace("MainArea", EquipmentType::Workplace, 0, {"Reception"});
        AddPlace("MainArea", EquipmentType::Workplace, 1, {"ManicureTable"});
        AddPlace("SideArea", EquipmentType::Workplace, 0, {"HairdressTable"});
        catalogue.entries = {{"SideArea", "area", VeloriaClass::None, 0, 500, 0, 60}};
        AreaSettings main;
        main.id = main.kind = "MainArea";
        AreaSettings side;
        side.id = "SideArea";
        side.kind = "AdditionalZoneArea";
        // The side room depends on the main one, so both stay closed until a test buys the main
        // area.
        side.dependency.areaRequires = {"MainArea"};
        layout.areas = {main, side};

        player.Inject(bills, levels, {}, {});
        player.Initialize();
        // Experience and coins are set through static calls, so each fixture sets them anew
        // instead of inheriting what an earlier test left.
        PlayerData::SetExp(0);
        PlayerData::SetSoft(1'000'000);

        // The coin formula doubles its input and the ticket formula is a constant. The chain test
        // expects 120 coins for a multiplier of 1, so b is 60 there; the tickets stay at 3.
        formulas.LoadDocument(R"({"_formulas": [
            {"_id": "ToDoListRewardSoft", "_name": "", "_stringExpression": "b * 2"},
            {"_id": "ToDoListRewardAdTickets", "_name": "", "_stringExpression": "3"}]})");
        formulasService.Inject(formulas, income);
    }

    /// The salon is built and the manager wired to it, before any list is read back.
    void Start() {
        // On failure this returns from Start alone and leaves `manager` null; the caller goes on
        // unless the test framework stops it.
        ASSERT_TRUE(StartSalon());
        manager = std::make_unique<ToDoManager>();
        manager->Inject(lootboxes, tutorial, salon, collection, formulasService, milestones, analytics);
    }

    ToDoList& AddList(std::string id, std::int32_t level, std::vector<std::unique_ptr<ToDoEntity>> mandatory,
                      std::vector<std::unique_ptr<ToDoEntity>> additional = {}) {
        auto list = std::make_unique<ToDoList>();
        list->ID = std::move(id);
        list->LevelRequire = level;
        // Chains the new list to the one added last, so the order of calls is the order of the
        // chain. It has to be read before Add, or the list would require itself. A test that wants
        // an independent list sets RequireComplete back to null.
        if (!collection.Lists().empty()) list->RequireComplete = collection.Lists().back().get();
        ToDoList::Entries m;
        for (auto& task : mandatory) m.push_back(std::move(task));
        ToDoList::Entries a;
        for (auto& task : additional) a.push_back(std::move(task));
        list->SetEntries(std::move(m), std::move(a));
        return collection.Add(std::move(list));
    }

    // Throws for an id the factory has made no model for, which ends the test with an error
    // instead of a bad reference.
    TestEquipment& Model(const std::string& id) { return *factory.models.at(id); }

    /// A task row's claim: its gem is granted from the task, then the task is collected.
    void ClaimTask(ToDoEntity& task) {
        // Both steps run whatever the task's status, so a test can claim one task again and again
        // to raise the milestone count.
        EventsHolder<OnGetReward>::Invoke({.Rewards = {RewardConfig(RewardType::Hard, std::nullopt,
                                                                    std::nullopt, 1, 0, std::nullopt, false)},
                                           .Sender = TypeIdentity("ToDoEntity")});
        manager->Collect(task);
    }

    FakeBills bills;
    // Ten experience points per level, counted from 0: 25 points pass 10 and 20 and give level 2.
    LevelsHandler levels{{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}};
    PlayerData player;
    FormulasContainer formulas;
    testing_support::FlatIncome income;
    FormulasService formulasService;
    RecordingLootboxes lootboxes;
    RecordingTutorial tutorial;
    NoAnalytics analytics;
    ToDoListsCollection collection;
    // The numbers are widths, not totals: the milestones are reached at 5, 15 and 30 tasks.
    ToDoMilestonesHolder milestones{
        {{"M1", 5, LootBoxType::Regular}, {"M2", 10, LootBoxType::Rare}, {"M3", 15, LootBoxType::Epic}}};
    // Declared last and so destroyed first, while the fakes, the salon data and the lists it was
    // wired to still exist.
    std::unique_ptr<ToDoManager> manager;
};

}  // namespace veloria::testing
