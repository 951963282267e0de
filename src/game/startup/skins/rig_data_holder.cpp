/*
 * Answers lookups in the design tables by linear search, the first match winning.
 * GetCommonDataAsset ties the two tables together: it tries the reward pictures by id and, failing
 * that, reads the id as a lootbox kind. A miss gives null or an empty string, so callers have to
 * check.
 */
#include "game/startup/skins/rig_data_holder.h"

#include "engine/core/log.h"
#include "game/framework/helpers/reward_kinds.h"

#include <boost/describe/enum_from_string.hpp>

#include <algorithm>
#include <cctype>

namespace veloria {
namespace {

// The characters are taken as unsigned because std::tolower is undefined for negative values other
// than EOF.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

const RigData* RigDataHolder::GetRigData(std::string_view id) const {
    for (const auto& rig : RigDatas)
        if (EqualIgnoringCase(rig.Id, id)) return &rig;
    return nullptr;
}

const LootBoxRigData* RigDataHolder::GetLootBoxRigData(LootBoxType type, bool isCollectingEnabled) const {
    const LootBoxType wanted = GetReplacementType(type, isCollectingEnabled);
    for (const auto& box : LootBoxes)
        if (box.Type == wanted) return &box;
    return nullptr;
}

std::string RigDataHolder::GetLootBoxDataAsset(LootBoxType type, bool isLootBoxCollectingEnabled) const {
    if (LootBoxes.empty()) {
        engine::log::Error("LootBoxes rig data is empty. Invalid configuration.");
        return {};
    }
    const auto* box = GetLootBoxRigData(type, isLootBoxCollectingEnabled);
    if (!box || box->SkeletonDataAsset.empty()) {
        engine::log::Error("LootBox rig data asset is null. Invalid configuration.");
        return {};
    }
    return box->SkeletonDataAsset;
}

std::string RigDataHolder::GetCommonDataAsset(std::string_view id) const {
    if (RigDatas.empty()) {
        engine::log::Error("LootBoxes rig data is empty. Invalid configuration.");
        return {};
    }
    // An entry without a skeleton counts as no entry, so the search goes on.
    if (const auto* rig = GetRigData(id); rig && !rig->SkeletonDataAsset.empty())
        return rig->SkeletonDataAsset;
    LootBoxType type{};
    // Ids ignore letter case, but this needs the enumerator's exact spelling. The copy supplies
    // the terminating zero a string_view may lack.
    if (!boost::describe::enum_from_string(std::string(id).c_str(), type)) return {};
    engine::log::Info("VT.RigDataHolder Failed to find data by id, trying to find it as lootbox type");
    return GetLootBoxDataAsset(type, true);
}

}  // namespace veloria
