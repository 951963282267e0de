/*
 * Turns JSON text into the reward slots' art tables, using the field lists below to describe the
 * structs, and puts the result in place once it has passed its checks.
 */
#include "game/events/bigevents/reward_slot_art.h"

#include "engine/data/json_describe.h"

#include <boost/describe/class.hpp>

namespace veloria {

// Boost.Describe sees just the members named in these lists, so a field added to a struct must be
// added here as well.
BOOST_DESCRIBE_STRUCT(RewardSlotArt::TextConfig, (), (ShowText, Color, IconIndex))
BOOST_DESCRIBE_STRUCT(RewardSlotArt::SkeletonConfig, (),
                      (RewardSkeletonAsset, AnimationName, ShowSparkles, SkeletonPosition, AnimationScale))
BOOST_DESCRIBE_STRUCT(RewardSlotArt::GradientConfig, (), (StartColor, EndColor))
BOOST_DESCRIBE_STRUCT(RewardSlotArt::ArtConfig, (), (Type, RewardIcon, BackgroundGradient, Skeleton, Text))
BOOST_DESCRIBE_STRUCT(RewardSlotArt::ArtConfigForLootboxes, (), (Rarity, RewardIcon, Gradient, Skeleton))
BOOST_DESCRIBE_STRUCT(RewardSlotArt, (), (ArtConfigs, ArtConfigsForLootboxes))

bool RewardSlotArtHolder::Load(std::string_view json, std::string* error) {
    auto record = engine::FromJsonText<RewardSlotArt>(json, error);
    if (!record) return false;
    const auto fail = [&](std::string what) {
        if (error) *error = std::move(what);
        return false;
    };
    if (record->ArtConfigs.empty()) return fail("there is no art: the first entry is every type's fallback");
    for (const auto& art : record->ArtConfigs)
        if (art.RewardIcon.empty()) return fail("an art entry has no RewardIcon");
    for (const auto& art : record->ArtConfigsForLootboxes)
        if (art.RewardIcon.empty()) return fail("a lootbox art entry has no RewardIcon");
    // The held art changes here, after the checks, so a failed load leaves the earlier tables in
    // place.
    _art = std::move(*record);
    return true;
}

}  // namespace veloria
