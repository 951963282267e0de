#pragma once

#include "game/framework/rewards/loot_box_type.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// An animated picture by id: its skeleton and the names of its idle and action animations.
struct RigData {
    std::string Id;
    /// The skeleton's name among the baked skeletons.
    std::string SkeletonDataAsset;
    std::string IdleKey;
    std::string ActionKey;
};
BOOST_DESCRIBE_STRUCT(RigData, (), (Id, SkeletonDataAsset, IdleKey, ActionKey))

/// A lootbox's skeleton and its idle, jump and open animations.
struct LootBoxRigData {
    LootBoxType Type = LootBoxType::None;
    std::string SkeletonDataAsset;
    std::string IdleKey;
    std::string JumpKey;
    std::string OpenKey;
};
BOOST_DESCRIBE_STRUCT(LootBoxRigData, (), (Type, SkeletonDataAsset, IdleKey, JumpKey, OpenKey))

/// Design data: the skeletons of the reward widgets by id and of the lootboxes by kind.
struct RigDataHolder {
    std::vector<RigData> RigDatas;
    std::vector<LootBoxRigData> LootBoxes;

    /// The first entry whose id equals `id` ignoring letter case, or null.
    [[nodiscard]] const RigData* GetRigData(std::string_view id) const;
    /// The entry of the kind that stands in for `type` (with collecting off, the pink and azure boxes).
    [[nodiscard]] const LootBoxRigData* GetLootBoxRigData(LootBoxType type, bool isCollectingEnabled) const;
    /// That entry's skeleton; empty (and logged as an invalid configuration) when there is none.
    [[nodiscard]] std::string GetLootBoxDataAsset(LootBoxType type, bool isLootBoxCollectingEnabled) const;
    /// The skeleton for an id, else for the lootbox kind of that name; empty when neither has one.
    [[nodiscard]] std::string GetCommonDataAsset(std::string_view id) const;
};
BOOST_DESCRIBE_STRUCT(RigDataHolder, (), (RigDatas, LootBoxes))

}  // namespace veloria
