#pragma once

#include "engine/reactive/subscription.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "game/events/bigevents/reward_slot_art.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/rewards/reward_type.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Label;
class Node;
class SkeletonGraphic;
}  // namespace engine

namespace veloria {

class CheckpointReward;
enum class CheckpointStatus : std::int32_t;
class Gradient;

/// One reward shown as a card: its picture (or an animated skeleton while a checkpoint can be claimed), a
/// coloured backdrop, its amount with an inline icon, a check mark once claimed, and the flight of its icon
/// to the counters when claimed. Slots are pooled and reused: every `SetReward` derives the whole look anew.
class RewardSlot final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "RewardSlot"; }
    void Inject(const RewardSlotArtHolder& art);

    /// A checkpoint's reward in a status; an income-based coin amount follows the income until obtained.
    void SetReward(CheckpointReward& reward, CheckpointStatus status);
    /// A plain reward.
    void SetReward(const RewardConfig& reward);
    /// The check mark and the animation for a status.
    void OnUpdateStatus(CheckpointStatus status);
    /// The claim's effect: the icon flies to its counter and the check mark pops in.
    void PlayAnimation();

    [[nodiscard]] const std::optional<RewardConfig>& Reward() const { return _reward; }

protected:
    void OnDestroy() override;

private:
    void ApplyArt(const std::string& icon, const RewardSlotArt::GradientConfig& gradient,
                  const RewardSlotArt::SkeletonConfig& skeleton);
    void ShowAmount(const RewardSlotArt::TextConfig& text, std::int64_t amount);

    const RewardSlotArtHolder* _art = nullptr;
    Gradient* _backgroundGradient = nullptr;
    engine::Label* _rewardTextBox = nullptr;
    engine::Image* _rewardImage = nullptr;
    engine::SkeletonGraphic* _skeletonGraphic = nullptr;
    engine::Node* _checkmark = nullptr;
    std::vector<engine::Node*> _sparkles;
    float _checkmarkAnimationDuration = 0.3f;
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
