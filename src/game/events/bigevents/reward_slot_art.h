#pragma once

#include "game/framework/rewards/rarity.h"
#include "game/framework/rewards/reward_type.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UiResources;
}  // namespace engine

namespace veloria {

/// How a reward slot draws one kind of reward: its picture, the colours behind it, an optional animated
/// skeleton and how its amount is written.
struct RewardSlotArt {
    struct TextConfig {
        bool ShowText = true;
        std::string Color = "#FFFFFF";
        /// The inline sprite written before the amount.
        std::int32_t IconIndex = 1;
    };
    struct SkeletonConfig {
        /// None: the still picture only.
        std::string RewardSkeletonAsset;
        std::string AnimationName;
        bool ShowSparkles = false;
        std::vector<float> SkeletonPosition{0, 0};
        float AnimationScale = 1;
    };
    struct GradientConfig {
        std::string StartColor = "#FFFFFF";
        std::string EndColor = "#FFFFFF";
    };
    struct ArtConfig {
        RewardType Type = RewardType::None;
        std::string RewardIcon;
        GradientConfig BackgroundGradient;
        SkeletonConfig Skeleton;
        TextConfig Text;
    };
    struct ArtConfigForLootboxes {
        veloria::Rarity Rarity = veloria::Rarity::None;
        std::string RewardIcon;
        GradientConfig Gradient;
        SkeletonConfig Skeleton;
    };

    /// The art by reward type; the first entry is the fallback.
    std::vector<ArtConfig> ArtConfigs;
    std::vector<ArtConfigForLootboxes> ArtConfigsForLootboxes;
};

/// The reward slots' art tables from the design data, shared by every slot.
class RewardSlotArtHolder {
public:
    static constexpr std::string_view TypeName = "RewardSlotArtHolder";

    RewardSlotArtHolder() = default;
    explicit RewardSlotArtHolder(RewardSlotArt art) : _art(std::move(art)) {}
    /// Reads the design data; on a mistake fills `error` and returns false.
    bool Load(std::string_view json, std::string* error);
    [[nodiscard]] const RewardSlotArt& Art() const { return _art; }

private:
    RewardSlotArt _art;
};

}  // namespace veloria
