/*
 * Shows one lootbox reward as a still picture, a looping skeleton or an influencer card, growing
 * in and shrinking away. Both UpdateView overloads start from scale zero, switch on the parts
 * their kind needs, switch off the rest and end in Show. ScaleTo owns the single scale tween and
 * sets the open flag when it completes. The pool at the end builds slots from a template and hands
 * them out again, so an update can't rely on how the last reward left the parts.
 */
#include "game/boosts/lootboxes/lootbox_custom_reward_slot.h"

#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/lootboxes/influencer_lootbox_reward_view.h"
#include "game/framework/helpers/reward_kinds.h"
#include "game/hud/popups/rewards/i_reward_feedback.h"

namespace veloria {

VELORIA_COMPONENT(LootboxCustomRewardSlot);
VELORIA_COMPONENT(LootboxCustomRewardSlotsPool);

namespace {

constexpr float kLargeFontSize = 64;
constexpr float kFontSize = 80;

}  // namespace

// The longer side gets the full 300 and the other follows in proportion: 200 by 100 becomes 300 by
// 150, and 100 by 200 becomes 150 by 300. A size with a zero or negative side falls back to the
// whole square.
std::pair<float, float> LootboxCustomRewardSlot::FitSprite(float width, float height) {
    if (width <= 0 || height <= 0 || width == height) return {kArtSide, kArtSide};
    if (width > height) return {kArtSide, kArtSide * height / width};
    return {kArtSide * width / height, kArtSide};
}

// The completion callback captures this slot, so the tween must not outlive it.
void LootboxCustomRewardSlot::OnDestroy() { _scaleTween.Kill(); }

void LootboxCustomRewardSlot::UpdateView(RewardType type, const RewardSkeletonArt* art, std::string text,
                                         const engine::SpriteFrame* sprite, bool large) {
    // The slot may have held an influencer card before; hiding that view also cancels its pending
    // reveal and kills its tweens.
    if (_influencerRewardView) _influencerRewardView->Hide();
    // Lowered before the growth starts, so observers see false until the tween completes.
    _openInLootbox.Set(false);
    GetNode().SetLocalScale({0, 0});
    _rewardType = type;
    if (_art) {
        _art->SetEnabled(true);
        _art->GetNode().SetLocalScale(large ? engine::Vec2{1.5f, 1.5f} : engine::Vec2{1, 1});
    }
    if (_vfx) {
        _vfx->GetNode().SetActive(large);
        if (auto* system = _vfx->System()) large ? system->Play() : system->Stop(true);
    }
    if (_textBox) {
        auto settings = _textBox->Settings();
        settings.maxSize = large ? kLargeFontSize : kFontSize;
        _textBox->SetSettings(settings);
    }
    // A skeleton is used only with both its data and an animation name; without either, or without
    // a skeleton component in the slot, the still sprite is shown.
    const bool animated = art && art->DataAsset && !art->AnimationName.empty();
    if (!animated || !_rewardSkeleton) {
        if (_art) _art->GetNode().SetActive(true);
        if (_rewardSkeleton) _rewardSkeleton->GetNode().SetActive(false);
        // Comes after the art was enabled above, because a null sprite has to switch it off again.
        SetSprite(sprite);
    } else {
        if (_art) _art->GetNode().SetActive(false);
        _rewardSkeleton->SetData(art->DataAsset);
        _rewardSkeleton->GetNode().SetActive(true);
        _rewardSkeleton->GetNode().SetLocalScale({art->Scale, art->Scale});
        if (auto* state = _rewardSkeleton->GetAnimationState())
            state->SetAnimation(0, art->AnimationName, true);
    }
    if (_textBox) {
        _textBox->SetEnabled(true);
        // The influencer overload deactivates this node, so enabling the label alone would not
        // bring the text back.
        _textBox->GetNode().SetActive(true);
        _textBox->SetMarkup(text);
    }
    Show();
}

void LootboxCustomRewardSlot::UpdateView(IInfluencer& influencer, float cardSize) {
    _rewardType = RewardType::InfluencerCard;
    GetNode().SetLocalScale({0, 0});
    if (_influencerRewardView) _influencerRewardView->Initialize(influencer, cardSize);
    if (_rewardSkeleton) _rewardSkeleton->GetNode().SetActive(false);
    if (_art) _art->GetNode().SetActive(false);
    if (_textBox) _textBox->GetNode().SetActive(false);
    if (_vfx) _vfx->GetNode().SetActive(false);
    Show();
}

void LootboxCustomRewardSlot::SetSprite(const engine::SpriteFrame* sprite) {
    if (!_art) return;
    _art->SetSprite(sprite);
    // A missing sprite disables the image, and the return below keeps its size from being read
    // through null.
    _art->SetEnabled(sprite != nullptr);
    if (!sprite) return;
    const auto [width, height] = FitSprite(sprite->size.x, sprite->size.y);
    if (auto* rect = _art->GetNode().GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({width, height});
}

void LootboxCustomRewardSlot::Show() { ScaleTo(1, 0.2f, true); }

void LootboxCustomRewardSlot::Hide() { ScaleTo(0, 0.1f, false); }

// The flag changes on completion, not at the start: while Hide shrinks an open card, OpenInLootbox
// stays true until the scale reaches zero.
void LootboxCustomRewardSlot::ScaleTo(float scale, float seconds, bool openWhenDone) {
    _scaleTween.Kill();
    auto& tweens = GetRuntime().GetTweens();
    _scaleTween = engine::tween::Scale(tweens, GetNode(), {scale, scale}, engine::Seconds{seconds})
                      .OnComplete([this, openWhenDone] { _openInLootbox.Set(openWhenDone); });
}

void LootboxCustomRewardSlot::PlayRewardAnimation() {
    switch (_rewardType) {
        // Just these four kinds are sent to a counter; for skins and influencer cards the call
        // does nothing.
        case RewardType::Soft:
        case RewardType::Hard:
        case RewardType::Experience:
        case RewardType::AdTickets:
            if (_flights) _flights->Play(ToCurrencyType(_rewardType), GetNode().WorldPosition());
            break;
        default:
            break;
    }
}

void LootboxCustomRewardSlotsPool::OnCreate() {
    auto* instantiator = GetRuntime().Find<engine::ITemplateInstantiator>();
    // The factory gives null when there is no instantiator, when the template can't be built or
    // when its root has no slot component. It holds its own copy of the template name.
    Setup(
        [instantiator, name = _template](engine::Node& parent) -> LootboxCustomRewardSlot* {
            engine::Node* node = instantiator ? instantiator->Instantiate(name, parent) : nullptr;
            return node ? node->GetComponent<LootboxCustomRewardSlot>() : nullptr;
        },
        &GetNode(), 0);
}

void LootboxCustomRewardSlotsPool::OnGet(LootboxCustomRewardSlot& slot) { slot.GetNode().SetActive(true); }

void LootboxCustomRewardSlotsPool::OnPool(LootboxCustomRewardSlot& slot) { slot.GetNode().SetActive(false); }

}  // namespace veloria
