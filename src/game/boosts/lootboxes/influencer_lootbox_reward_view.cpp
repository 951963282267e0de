/*
 * Fills an influencer reward card and plays its entrance. Initialize sets the starting picture at
 * once, then starts RevealAnimation, a task that waits, fills the bar by the new card and brings
 * the influencer card in before it rocks without end. A cancellation source governs the waiting
 * task and three tween handles govern the motion, so both have to be stopped before the view is
 * filled again or hidden.
 */
#include "game/boosts/lootboxes/influencer_lootbox_reward_view.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/boosts/influencers/i_influencer.h"
#include "game/boosts/influencers/ui/influencer_view.h"
#include "game/framework/localization/localize.h"

#include <fmt/format.h>

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(InfluencerLootBoxRewardView);

namespace {

constexpr float kBrandNewFontSize = 64;
constexpr float kRockDegrees = 2;

}  // namespace

void InfluencerLootBoxRewardView::OnCreate() {
    // Read before Initialize can put the first-card size in its place; Hide and later cards go
    // back to this value.
    if (_sliderText) _sliderTextNativeSize = _sliderText->Settings().maxSize;
    // Progress, not a control: no handle to drag.
    if (_slider) {
        if (engine::Node* handle = _slider->GetNode().FindDeep("Handle")) handle->SetActive(false);
    }
}

void InfluencerLootBoxRewardView::Initialize(IInfluencer& influencer, float cardSize) {
    _cardSize = cardSize;
    _influencer = &influencer;
    // Covers a view that is initialized before OnCreate has stored the size: once the settings
    // below are written, the native size can no longer be read from the label.
    if (_sliderText && _sliderTextNativeSize <= 0) _sliderTextNativeSize = _sliderText->Settings().maxSize;
    if (_view) _view->Setup(influencer).SetInteractable(false);
    GetNode().SetActive(true);
    if (_skeleton && _skeleton->GetAnimationState())
        _skeleton->GetAnimationState()->SetAnimation(0, "idle", true);

    const std::int32_t cards = influencer.Cards().Value();
    const std::int32_t cost = influencer.GetUpgradeCost();
    if (_slider) {
        // The upper end is at least 1, so a cost of 0 still leaves the bar a range to move in.
        _slider->SetRange(0, static_cast<float>(std::max(cost, 1)));
        // The count already includes the new card, so the bar starts one short: with 4 cards and a
        // cost of 10 it stands at 3 and reads "3/10" until the reveal moves it to 4.
        _slider->SetValue(static_cast<float>(std::max(0, cards - 1)));
    }
    const bool brandNew = cards <= 0;
    if (_sliderText) {
        auto settings = _sliderText->Settings();
        settings.maxSize = brandNew ? kBrandNewFontSize : _sliderTextNativeSize;
        _sliderText->SetSettings(settings);
        _sliderText->SetText(brandNew ? Localize("BRAND_NEW") : fmt::format("{}/{}", cards - 1, cost));
    }
    if (_brandNewLogo) _brandNewLogo->GetNode().SetActive(brandNew);
    if (_smallView) {
        _smallView->GetNode().SetActive(!brandNew);
        if (!brandNew) _smallView->Setup(influencer).SetInteractable(false);
    }
    if (_sliderBlock) _sliderBlock->GetNode().SetActive(!brandNew);
    // Cancels a reveal still waiting for an earlier influencer; the reset then gives the new task
    // a fresh token.
    _cts.Cancel();
    _cts.Reset();
    StartTask(RevealAnimation(_cts.Token(), !brandNew));
}

engine::Task<> InfluencerLootBoxRewardView::RevealAnimation(engine::CancellationToken token, bool hasCards) {
    KillTweens();
    engine::Node* card = _view ? &_view->GetNode() : nullptr;
    if (card) {
        card->SetLocalRotation(0);
        card->SetLocalScale({0.9f * FullSize(), 0.9f * FullSize()});
    }
    co_await engine::Delay(engine::Seconds{0.7}, token);
    auto& tweens = GetRuntime().GetTweens();
    if (hasCards && _slider && _influencer) {
        const std::int32_t cards = _influencer->Cards().Value();
        const std::int32_t cost = _influencer->GetUpgradeCost();
        // The bar moves first and the text follows on completion, using the counts captured when
        // the tween was made.
        _sliderTween = tweens
                           .To<float>(*this,
                                      {[this] { return _slider->Value().Value(); },
                                       [this](const float& v) { _slider->SetValue(v); }},
                                      static_cast<float>(cards), engine::Seconds{0.5})
                           .OnComplete([this, cards, cost] {
                               if (_sliderText) _sliderText->SetText(fmt::format("{}/{}", cards, cost));
                           });
    }
    if (!card) co_return;
    const float full = FullSize();
    constexpr engine::Seconds kStep{0.5};
    // Three steps of half a second: grow from 0.9 to full size, hold there, since the second scale
    // has the same target, then tilt to -2 degrees.
    _sequence = tweens.NewSequence(*this);
    _sequence
        .Append(engine::tween::Scale(tweens, *card, {full, full}, kStep).SetEase(engine::Ease::InOutSine))
        .Append(engine::tween::Scale(tweens, *card, {full, full}, kStep))
        .Append(engine::tween::Rotate(tweens, *card, -kRockDegrees, kStep));
    // A sequence plays an endless tween only once, so the card rocks on its own from where the intro ends.
    _rock = engine::tween::Rotate(tweens, *card, kRockDegrees, engine::Seconds{1.5});
    // The delay of 3 steps, 1.5 seconds, matches the length of the sequence, so the yoyo between
    // -2 and 2 degrees takes over where the tilt ends. Changing the number of steps above means
    // changing this factor too.
    _rock.SetDelay(kStep * 3).SetEase(engine::Ease::InOutQuad).SetLoops(-1, engine::LoopType::Yoyo);
}

void InfluencerLootBoxRewardView::KillTweens() {
    _sequence.Kill();
    _rock.Kill();
    _sliderTween.Kill();
}

void InfluencerLootBoxRewardView::Hide() {
    _cts.Cancel();
    _cts.Reset();
    KillTweens();
    // A first card leaves the larger font on the label, so the native size is put back, provided
    // it was ever read.
    if (_sliderText && _sliderTextNativeSize > 0) {
        auto settings = _sliderText->Settings();
        settings.maxSize = _sliderTextNativeSize;
        _sliderText->SetSettings(settings);
    }
    GetNode().SetActive(false);
}

void InfluencerLootBoxRewardView::OnDisable() {
    _sequence.Kill();
    // Killing the sequence halfway through its growth would leave the card between 0.9 and full
    // size.
    if (_view) _view->GetNode().SetLocalScale({FullSize(), FullSize()});
}

void InfluencerLootBoxRewardView::OnDestroy() {
    _cts.Cancel();
    KillTweens();
}

}  // namespace veloria
