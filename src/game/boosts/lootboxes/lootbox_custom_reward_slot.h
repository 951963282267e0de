#pragma once

#include "engine/inject/container.h"
#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/framework/pools/generic_pool.h"
#include "game/framework/rewards/reward_type.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace engine {
class Image;
class Label;
class ParticleGraphic;
class SkeletonData;
class SkeletonGraphic;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class ICurrencyFlights;
class IInfluencer;
class InfluencerLootBoxRewardView;

/// Animated art for a kind of reward card: a skeleton and the animation it loops.
struct RewardSkeletonArt {
    std::shared_ptr<const engine::SkeletonData> DataAsset;
    std::string AnimationName;
    float Scale = 1;
};

/// One reward card of the lootbox window: a currency pile or a skin with its amount, or an influencer card.
/// It grows in when filled and shrinks away when the window lets it go.
class LootboxCustomRewardSlot final : public engine::Component {
public:
    static constexpr float kArtSide = 300;

    [[nodiscard]] const char* TypeName() const override { return "LootboxCustomRewardSlot"; }
    // flights: nothing in the game flies currencies through this seam yet; the card's coins then land
    // unflown.
    void Inject(engine::Optional<ICurrencyFlights> flights) { _flights = flights.Get(); }

    [[nodiscard]] RewardType GetRewardType() const { return _rewardType; }
    /// True once the card has finished growing in.
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& OpenInLootbox() const { return _openInLootbox; }

    void UpdateView(RewardType type, const RewardSkeletonArt* art, std::string text,
                    const engine::SpriteFrame* sprite, bool large);
    void UpdateView(IInfluencer& influencer, float cardSize);
    /// The coins, gems, experience or tickets fly from the card to their counter.
    void PlayRewardAnimation();
    void Hide();

    /// The sprite's box inside the 300-pixel square, keeping its proportions.
    [[nodiscard]] static std::pair<float, float> FitSprite(float width, float height);

protected:
    void OnDestroy() override;

private:
    void SetSprite(const engine::SpriteFrame* sprite);
    void Show();
    void ScaleTo(float scale, float seconds, bool openWhenDone);

    ICurrencyFlights* _flights = nullptr;
    engine::SkeletonGraphic* _rewardSkeleton = nullptr;
    engine::Image* _art = nullptr;
    engine::Label* _textBox = nullptr;
    engine::ParticleGraphic* _vfx = nullptr;
    InfluencerLootBoxRewardView* _influencerRewardView = nullptr;
    RewardType _rewardType = RewardType::None;
    float _imageRectSize = kArtSide;
    engine::Property<bool> _openInLootbox{false};
    engine::Tween _scaleTween;
    BOOST_DESCRIBE_CLASS(LootboxCustomRewardSlot, (), (), (),
                         (_rewardSkeleton, _art, _textBox, _vfx, _influencerRewardView, _imageRectSize))
};

/// The cards of one row of the lootbox window, built from the card template as they are needed.
class LootboxCustomRewardSlotsPool final : public GenericPool<LootboxCustomRewardSlot> {
public:
    [[nodiscard]] const char* TypeName() const override { return "LootboxCustomRewardSlotsPool"; }

protected:
    void OnCreate() override;
    void OnGet(LootboxCustomRewardSlot& slot) override;
    void OnPool(LootboxCustomRewardSlot& slot) override;

private:
    std::string _template = "ui/lootboxes/reward_card";
    BOOST_DESCRIBE_CLASS(LootboxCustomRewardSlotsPool, (), (), (), (_template))
};

}  // namespace veloria
