#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

#include <boost/describe/class.hpp>

namespace engine {
class Image;
class Label;
class RectTransform;
class SkeletonGraphic;
class Slider;
}  // namespace engine

namespace veloria {

class IInfluencer;
class InfluencerView;

/// The influencer part of a lootbox reward card: the card itself, which swings in and then rocks gently,
/// and under it either the cards collected toward the next level (the bar fills by the new card) or the
/// badge of a first card.
class InfluencerLootBoxRewardView final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "InfluencerLootBoxRewardView"; }

    void Initialize(IInfluencer& influencer, float cardSize);
    void Hide();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task<> RevealAnimation(engine::CancellationToken token, bool hasCards);
    void KillTweens();
    [[nodiscard]] float FullSize() const { return _cardSize * _nativeCardSizeMultiplier; }

    engine::Slider* _slider = nullptr;
    engine::Label* _sliderText = nullptr;
    engine::Image* _brandNewLogo = nullptr;
    InfluencerView* _view = nullptr;
    InfluencerView* _smallView = nullptr;
    engine::SkeletonGraphic* _skeleton = nullptr;
    engine::RectTransform* _sliderBlock = nullptr;
    float _nativeCardSizeMultiplier = 1;

    engine::CancellationSource _cts;
    IInfluencer* _influencer = nullptr;
    engine::Sequence _sequence;
    engine::Tween _rock;
    engine::Tween _sliderTween;
    float _sliderTextNativeSize = 0;
    float _cardSize = 1;
    BOOST_DESCRIBE_CLASS(InfluencerLootBoxRewardView, (), (), (),
                         (_slider, _sliderText, _brandNewLogo, _view, _smallView, _skeleton, _sliderBlock,
                          _nativeCardSizeMultiplier))
};

}  // namespace veloria
