/*
 * Records progress towards goals as nested plain structs that travel to and from JSON inside
 * SerializedInfo. The macro after each struct supplies the member names and their order, so a new
 * field has to be added in both places to be saved. Quests and to-do entities are small records
 * held in the vectors of their owners. SerializedDailyQuests is also part of the tutorial's
 * separate location, so a change to it alters both places.
 */
#pragma once

#include "engine/data/json_value.h"
#include "game/framework/rewards/reward_type.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace veloria {

// Saved parts of the goals: daily quests, to-do lists, daily rewards, badges and the tutorial's flags.

struct SerializedQuest {
    std::string QuestId;
    std::int32_t TierIndex = 0;
    std::int64_t AvailableAt = 0;
    std::int64_t CurrentValue = 0;
    std::string AdditionalInfo;
    // The type is qualified because the member has the same name and hides it inside the struct; a
    // bare RewardType in the initializer would mean the member.
    veloria::RewardType RewardType = veloria::RewardType::None;
};
BOOST_DESCRIBE_STRUCT(SerializedQuest, (),
                      (QuestId, TierIndex, AvailableAt, CurrentValue, AdditionalInfo, RewardType))

struct SerializedDailyQuests {
    std::vector<SerializedQuest> CurrentQuests;
    std::vector<SerializedQuest> FinishedQuests;
};
BOOST_DESCRIBE_STRUCT(SerializedDailyQuests, (), (CurrentQuests, FinishedQuests))

struct SerializedToDoEntity {
    std::string ID;
    double CurrentValue = 0;
    // A save without Status reads it as 0, which leaves this flag and RewardClaimed as the record
    // of progress.
    bool IsCompleted = false;
    bool RewardClaimed = false;
    /// The entity's status by number: none (old saves), active, completed, obtained.
    std::int32_t Status = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedToDoEntity, (), (ID, CurrentValue, IsCompleted, RewardClaimed, Status))

struct SerializedToDoList {
    std::string ID;
    std::vector<std::string> MandatoryCollected;
    std::vector<std::string> AdditionalCollected;
    std::vector<SerializedToDoEntity> MandatoryEntities;
    std::vector<SerializedToDoEntity> AdditionalEntities;
};
BOOST_DESCRIBE_STRUCT(SerializedToDoList, (),
                      (ID, MandatoryCollected, AdditionalCollected, MandatoryEntities, AdditionalEntities))

struct SerializedToDoManager {
    std::vector<std::string> CompletedLists;
    std::vector<std::string> CurrentAvailableLists;
    // Held by value, so a list is written even when none has been filled in; its ID and vectors
    // are then empty.
    SerializedToDoList CurrentList;
    std::int32_t CompletedEntitiesNum = 0;
    std::vector<std::string> FinishedMileStones;
    std::vector<std::string> UnobtainedLootBoxes;
    // A stored number of its own: nothing here derives it from UnobtainedLootBoxes, so changing
    // that list leaves it as it was.
    std::int32_t UnobtainedLootBoxesNum = 0;
};
BOOST_DESCRIBE_STRUCT(SerializedToDoManager, (),
                      (CompletedLists, CurrentAvailableLists, CurrentList, CompletedEntitiesNum,
                       FinishedMileStones, UnobtainedLootBoxes, UnobtainedLootBoxesNum))

struct SerializedNotificationsData {
    std::vector<std::string> SeenIdentifiers;
};
BOOST_DESCRIBE_STRUCT(SerializedNotificationsData, (), (SeenIdentifiers))

struct DailyRewardsData {
    /// Always written as null; kept as read so that nothing is lost.
    engine::JsonValue reward;
    // The lower-case spelling is also the name in the JSON text, so renaming it would make older
    // saves read 0 here.
    std::int64_t timestamp = 0;
    std::int32_t CurrentDailyRewardIndex = 0;
    bool IsDailyRewardClaimed = false;
    std::int32_t CollectedRewards = 0;
    std::vector<std::int32_t> ObtainedCheckpoints;
};
BOOST_DESCRIBE_STRUCT(DailyRewardsData, (),
                      (reward, timestamp, CurrentDailyRewardIndex, IsDailyRewardClaimed, CollectedRewards,
                       ObtainedCheckpoints))

struct SerializedTutorialData {
    // A new SerializedInfo has no tutorial record, so "none" and a record with both flags false
    // are separate states.
    bool IsTutorialRewardGained = false;
    bool IsRewardedAfterUpdate = false;
    std::vector<std::string> completedSteps;
};
BOOST_DESCRIBE_STRUCT(SerializedTutorialData, (),
                      (IsTutorialRewardGained, IsRewardedAfterUpdate, completedSteps))

}  // namespace veloria
