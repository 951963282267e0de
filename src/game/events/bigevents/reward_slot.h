#pragma once

#include "engine/reactive/subscription.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "game/framework/rewards/rarity.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/rewards/reward_type.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Label;
class RectTransform;
class SkeletonData;
class SkeletonGraphic;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class CheckpointReward;
enum class CheckpointStatus : std::int32_t;
class Gradient;

/// One reward shown as a card: its picture (or an animated skeleton while a checkpoint can be claimed), a
/// coloured backdrop, its amount with an inline icon, a check mark once claimed, and the flight of its icon
/// to the counters when claimed. Slots are pooled and reused: every `SetReward` derives the whole look anew.
///
/// Its art tables are markup, one entry per reward type (the first is every other type's fallback) and one
/// per lootbox rarity, entries parted by ";", fields by ",":
///     art="Soft, big_event:reward/Soft, #FFE58A, #FFC745, text #FFFDFA 1; Lootbox, ..., notext"
///     lootboxArt="Epic, big_event:reward/Epic, #E4D6FB, #9470DE, skeleton lootbox_Epic jump sparkles 0 -40
///     0.5"
/// A type entry ends with "text <colour> <inline sprite>" or "notext", and either kind may add
/// "skeleton <file> <animation> [sparkles] <x> <y> <scale>".
class RewardSlot final : public engine::Component {
public:
    struct SkeletonConfig {
        std::shared_ptr<const engine::SkeletonData> RewardSkeletonAsset;
        std::string AnimationName;
        bool ShowSparkles = false;
        engine::Vec2 SkeletonPosition{0, 0};
        float AnimationScale = 1;
    };
    struct GradientConfig {
        engine::Color StartColor = engine::Color::White();
        engine::Color EndColor = engine::Color::White();
    };
    struct TextConfig {
        bool ShowText = true;
        engine::Color Color = engine::Color::White();
        std::int32_t IconIndex = 1;
    };
    struct ArtConfig {
        RewardType Type = RewardType::None;
        const engine::SpriteFrame* RewardIcon = nullptr;
        GradientConfig BackgroundGradient;
        SkeletonConfig Skeleton;
        TextConfig Text;
    };
    struct ArtConfigForLootboxes {
        veloria::Rarity Rarity = veloria::Rarity::None;
        const engine::SpriteFrame* RewardIcon = nullptr;
        GradientConfig Gradient;
        SkeletonConfig Skeleton;
    };

    [[nodiscard]] const char* TypeName() const override { return "RewardSlot"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// A checkpoint's reward in a status; an income-based coin amount follows the income until obtained.
    void SetReward(CheckpointReward& reward, CheckpointStatus status);
    /// A plain reward.
    void SetReward(const RewardConfig& reward);
    /// The check mark and the animation for a status.
    void OnUpdateStatus(CheckpointStatus status);
    /// The claim's effect: the icon flies to its counter and the check mark pops in.
    void PlayAnimation();

    [[nodiscard]] const std::optional<RewardConfig>& Reward() const { return _reward; }
    /// The amount as shown, for whoever checks what the player sees.
    [[nodiscard]] std::string AmountText() const;
    [[nodiscard]] bool ShowsSkeleton() const;

protected:
    void OnDestroy() override;

private:
    void ShowReward(const RewardConfig& reward);
    void ApplyArt(const engine::SpriteFrame* icon, const GradientConfig& gradient,
                  const SkeletonConfig& skeleton);
    [[nodiscard]] const ArtConfig* TypeArt(RewardType type) const;

    Gradient* _backgroundGradient = nullptr;
    engine::Label* _rewardTextBox = nullptr;
    engine::Image* _rewardImage = nullptr;
    engine::SkeletonGraphic* _skeletonGraphic = nullptr;
    engine::RectTransform* _checkmark = nullptr;
    /// Holds the sparkle effects as its children.
    engine::RectTransform* _sparkles = nullptr;
    float _checkmarkAnimationDuration = 0.3f;
    std::vector<ArtConfig> _artConfigs;
    std::vector<ArtConfigForLootboxes> _artConfigForLootboxes;
    engine::Vec2 _imagePositionWithText{0, 14};
    engine::Vec2 _imagePositionWithoutText{0, 0};
    bool _noSpaceAfterIcon = false;

    engine::Subscription _incomeSubscription;
    std::optional<RewardConfig> _reward;
    CheckpointReward* _checkpointReward = nullptr;
    std::string _animationName;
    BOOST_DESCRIBE_CLASS(RewardSlot, (), (), (),
                         (_backgroundGradient, _rewardTextBox, _rewardImage, _skeletonGraphic, _checkmark,
                          _sparkles, _checkmarkAnimationDuration, _imagePositionWithText,
                          _imagePositionWithoutText, _noSpaceAfterIcon))
};

}  // namespace veloria
