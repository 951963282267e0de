// The to-do chain in the real game: a new player's first list is taken once the salon opens, its tasks
// complete as the hall and its furniture are built by taps, and a restart brings the list back as it was,
// announcing nothing to analytics again.
#include "scenario.h"
#include "to_do_script.h"

#include "engine/core/log.h"
#include "game/framework/events/analytics_events.h"
#include "game/framework/events/events_holder.h"

#include <gtest/gtest.h>

namespace {

using scenario::ToDo;

// Takes a snapshot of the mandatory tasks in list order, so a later check has to call it again.
// Additional entries are left out.
std::vector<veloria::ToDoEntity::EntityStatus> Statuses(const veloria::ToDoList& list) {
    std::vector<veloria::ToDoEntity::EntityStatus> statuses;
    for (const auto& task : list.MandatoryEntries()) statuses.push_back(task->Status().Value());
    return statuses;
}

}  // namespace

TEST(ToDoScenario, TheFirstListFollowsTheFirstSalonAndComesBackAfterARestart) {
    using Status = veloria::ToDoEntity::EntityStatus;
    veloria::Playtest playtest(scenario::Options("to-do"));
    const auto errorsBefore = engine::log::ErrorCount();
    engine::Owner listener;
    std::vector<std::string> reported;
    // Subscribed before the first script runs, so a report sent during the opening would also land
    // in `reported` and break the exact comparison below.
    veloria::EventsHolder<veloria::OnAnalyticsEvent>::Subscribe(
        listener, [&](const veloria::OnAnalyticsEvent& e) {
            // The id is checked first because `at` and `std::get` throw when the key is absent or
            // holds another type.
            if (e.id == "todo_list_quest")
                reported.push_back(std::get<std::string>(e.values.at("sub_source").Get()));
        });

    ASSERT_EQ(scenario::Play(
                  playtest, std::string(scenario::kOpening) + "until Marker_MainArea/Box/Sticker 20\nwait 1"),
              "");
    veloria::IToDoManager* todo = ToDo(playtest);
    ASSERT_NE(todo, nullptr);
    const veloria::ToDoList* first = todo->CurrentList().Value();
    ASSERT_NE(first, nullptr) << "the chain starts once the salon opens";
    EXPECT_EQ(first->ID, "TODOLIST_0");
    // Comparing whole vectors pins the number of mandatory tasks too: a fifth one would fail here.
    EXPECT_EQ(Statuses(*first), (std::vector<Status>(4, Status::Active)));

    ASSERT_EQ(scenario::Play(playtest, scenario::FirstFurnitureScript() + "wait 1"), "");
    EXPECT_EQ(Statuses(*first), (std::vector<Status>(4, Status::Completed))) << "built by taps";
    // Order and repeats count: a task reported twice, or before an earlier one, fails the match.
    EXPECT_EQ(reported,
              (std::vector<std::string>{"BuyArea_MainArea", "AddEquipment_Reception",
                                        "AddEquipment_ManicureTable", "AddEquipment_CashRegister"}));

    // Emptied so that the last check on it sees only what arrives from the restart on.
    reported.clear();
    ASSERT_EQ(scenario::Play(playtest, "restart\nwait 3"), "");
    // Looked up again, as pointers taken before the restart may not outlive it.
    todo = ToDo(playtest);
    ASSERT_NE(todo, nullptr);
    ASSERT_NE(todo->CurrentList().Value(), nullptr);
    EXPECT_EQ(todo->CurrentList().Value()->ID, "TODOLIST_0");
    EXPECT_EQ(Statuses(*todo->CurrentList().Value()), (std::vector<Status>(4, Status::Completed)));
    EXPECT_TRUE(reported.empty()) << "a restart reports no task again";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
