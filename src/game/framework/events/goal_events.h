#pragma once

#include "game/framework/events/event_subjects.h"

#include <boost/describe/class.hpp>

namespace veloria {

// Records of to-do lists and daily quests.

struct OnToDoListTaken {
    ToDoList* List = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnToDoListTaken, (), (List))

struct OnToDoListCompleted {
    ToDoList* List = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnToDoListCompleted, (), (List))

struct OnToDoEntityCompleted {
    ToDoEntity* Entity = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnToDoEntityCompleted, (), (Entity))

/// A to-do task's reward animation ended.
struct OnCollectTodoEntityReward {};
BOOST_DESCRIBE_STRUCT(OnCollectTodoEntityReward, (), ())

struct OnCompleteQuest {
    DailyQuestBase* Quest = nullptr;
};
BOOST_DESCRIBE_STRUCT(OnCompleteQuest, (), (Quest))

}  // namespace veloria
