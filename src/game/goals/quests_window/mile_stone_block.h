#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/framework/rewards/loot_box_type.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class Label;
class SkeletonData;
class SkeletonGraphic;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class IMileStoneOwner;

/// A milestone scale: its fill, "points/limit", and the lootbox the next claim gives, which jumps and can be
/// tapped while a reached milestone's box waits, and idles otherwise. The box is the kind's animated skeleton
/// where the block has one (`skeleton` and `skeletons`), else its still picture, which hops while it waits.
///     <MileStoneBlock boxes="Regular,quests:milestone/box_Regular; Rare,...; Epic,..."
///                     skeletons="Regular,lootbox_Regular; Rare,...; Epic,..." skeleton="boxSkeleton" .../>
class MileStoneBlock final : public engine::Component, public engine::Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "MileStoneBlock"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// Follows the owner's points and waiting boxes from now on.
    void Initialize(IMileStoneOwner& owner);
    void UpdateView();
    /// Claims the waiting box at the head of the queue.
    void OnPressGetReward();

    [[nodiscard]] engine::Button* RewardButton() const { return _rewardButton; }
    [[nodiscard]] const engine::Image* Lootbox() const { return _lootbox; }
    [[nodiscard]] engine::SkeletonGraphic* Skeleton() const { return _skeleton; }

protected:
    void OnUpdate() override;

private:
    /// Shows the head box's skeleton, jumping while it waits; false when the block has none for it.
    bool ShowSkeleton(bool waiting);

    IMileStoneOwner* _owner = nullptr;
    // Looked up when first shown, so that the scale's sheet loads with its window.
    std::map<LootBoxType, const engine::SpriteFrame*> _boxes;
    std::map<LootBoxType, std::shared_ptr<const engine::SkeletonData>> _skeletons;
    /// What the skeleton shows, so that a redraw of the same box does not start its animation over.
    const engine::SkeletonData* _shownSkeleton = nullptr;
    bool _shownJumping = false;
    engine::Subscription _points;
    engine::Subscription _waiting;
    float _hop = 0;

    engine::Image* _slider = nullptr;
    engine::Label* _valueField = nullptr;
    engine::Label* _description = nullptr;
    engine::Button* _rewardButton = nullptr;
    engine::Image* _lootbox = nullptr;
    engine::SkeletonGraphic* _skeleton = nullptr;

    BOOST_DESCRIBE_CLASS(MileStoneBlock, (), (), (),
                         (_slider, _valueField, _description, _rewardButton, _lootbox, _skeleton))
};

}  // namespace veloria
