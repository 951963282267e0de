/*
 * Runs a salon popup that trades a rewarded advert for gems. Open brings the camera to the gem and
 * grows the popup; the take button starts the advert, whose success plays the gem's flight and
 * publishes the reward, while failure hides the popup. _isHidden records the state and is what
 * observers see. Zoom changes rescale the content separately from the opening animation on the
 * root node.
 */
#include "game/boosts/campaigns/bonus_gems_view.h"

#include "engine/data/component_registry.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/input/input_controller.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/framework/widgets/generic_button.h"

#include <algorithm>

namespace veloria {

void BonusGemsView::OnCreate() {
    EventsHolder<OnCloseLocalPopup>::Subscribe(*this, &BonusGemsView::OnLocalPopupClosed);
    if (_takeOneGem) _takeOneGem->Clicked.Subscribe(*this, [this] { TakeOneGem(); });
    // These two captions belong to buttons without an action.
    if (_takeGemsWithBonus) _takeGemsWithBonus->RemoveAllListeners();
    if (_takeGems) _takeGems->RemoveAllListeners();
}

void BonusGemsView::OnStart() {
    InputController::OnZoomChanged().Subscribe(*this, [this](float size) { ChangeScale(size); });
}

void BonusGemsView::OnDestroy() {
    EventsHolder<OnCloseLocalPopup>::Unsubscribe(*this, &BonusGemsView::OnLocalPopupClosed);
}

void BonusGemsView::TakeOneGem() {
    // One grant per advert watched; a failed advert closes the popup.
    _adverts->ShowRewarded(
        [self = engine::Ref<BonusGemsView>(this)] {
            // The advert may outlast this view, so both callbacks hold a Ref and do nothing once
            // the view is gone.
            if (!self) return;
            self->PlayAnimation(true);
            self->GetReward();
        },
        [self = engine::Ref<BonusGemsView>(this)] {
            if (self) self->Hide();
        },
        "gems_collect");
}

// Half the size divided by ten, held between 1 and 3. A size of 24 gives 1.2 and keeps the arrow;
// 40 gives 2 and hides it.
void BonusGemsView::ChangeScale(float orthographicSize) {
    const float scale = std::clamp(orthographicSize * 0.5f / 10.0f, 1.0f, 3.0f);
    if (_contentRT) _contentRT->GetNode().SetLocalScale({scale, scale});
    if (_arrow) _arrow->GetNode().SetActive(scale < 1.4f);
}

void BonusGemsView::Open() {
    if (_takeGemsWithBonus) _takeGemsWithBonus->SetText("{value}/value2 <sprite=3> <sprite=2> 50");
    if (_takeGems) _takeGems->SetText("<sprite=3> <sprite=2> 20");
    auto& tweens = GetRuntime().GetTweens();
    if (auto* camera = GetNode().GetScene().FindComponent<engine::Camera>(); camera && _gemTR) {
        engine::Node& eye = camera->GetNode();
        // An earlier camera move is stopped first, so two tweens do not steer the same node.
        tweens.KillTarget(&eye);
        (void)engine::tween::Move(tweens, eye, _gemTR->GetNode().WorldPosition(), engine::Seconds(0.3));
    }
    GetNode().SetActive(true);
    _isHidden.Set(false);
    tweens.KillTarget(&GetNode());
    (void)engine::tween::Scale(tweens, GetNode(), {0.02f, 0.02f}, engine::Seconds(0.3));
}

// The node stays active and is only shrunk to nothing, which is the scale the next Open grows
// from.
void BonusGemsView::Hide() {
    if (_isHidden.Value()) return;
    _isHidden.Set(true);
    // Without this, an opening tween still running would scale the popup up again.
    GetRuntime().GetTweens().KillTarget(&GetNode());
    GetNode().SetLocalScale({0, 0});
}

void BonusGemsView::PlayAnimation(bool oneGem) {
    if (!_gemTR || !_animationTarget) return;
    auto& tweens = GetRuntime().GetTweens();
    engine::Node& gem = _gemTR->GetNode();
    const engine::Vec2 target = _animationTarget->GetNode().WorldPosition();
    if (oneGem) {
        (void)engine::tween::Move(tweens, gem, target, engine::Seconds(0.4));
        return;
    }
    // The steps run one after the other: 0.2 seconds up by 10 units, then 0.4 to the target.
    engine::Sequence sequence = tweens.NewSequence(*this);
    sequence.Append(
        engine::tween::Move(tweens, gem, gem.WorldPosition() + engine::Vec2{0, 10}, engine::Seconds(0.2)));
    sequence.Append(engine::tween::Move(tweens, gem, target, engine::Seconds(0.4)));
}

// Nothing is credited here; the reward goes out as an event for its subscribers to handle.
void BonusGemsView::GetReward() {
    EventsHolder<OnGetReward>::Invoke({.Rewards = {RewardConfig(RewardType::Hard, std::nullopt, std::nullopt,
                                                                kGems, 0, std::nullopt, false)}});
}

VELORIA_COMPONENT(BonusGemsView);

}  // namespace veloria
