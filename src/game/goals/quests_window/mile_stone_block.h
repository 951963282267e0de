#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/framework/rewards/loot_box_type.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class Label;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class IMileStoneOwner;

/// A milestone scale: its fill, "points/limit", and the lootbox the next claim gives, which hops and can be
/// tapped while a reached milestone's box waits.
///     <MileStoneBlock boxes="Regular,quests:milestone/box_Regular; Rare,...; Epic,..." .../>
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

protected:
    void OnUpdate() override;

private:
    IMileStoneOwner* _owner = nullptr;
    // Looked up when first shown, so that the scale's sheet loads with its window.
    std::map<LootBoxType, const engine::SpriteFrame*> _boxes;
    engine::Subscription _points;
    engine::Subscription _waiting;
    float _hop = 0;

    engine::Image* _slider = nullptr;
    engine::Label* _valueField = nullptr;
    engine::Label* _description = nullptr;
    engine::Button* _rewardButton = nullptr;
    engine::Image* _lootbox = nullptr;

    BOOST_DESCRIBE_CLASS(MileStoneBlock, (), (), (),
                         (_slider, _valueField, _description, _rewardButton, _lootbox))
};

}  // namespace veloria
