/*
 * Fades a coin and its text in, moves them and fades them out again as one sequence. A new play
 * replaces the running one, and the node's scale follows the camera zoom independently of it.
 */
#include "game/hud/feedback/gain_animation.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/input/input_controller.h"

namespace veloria {

VELORIA_COMPONENT(GainAnimation);

namespace {
constexpr engine::Seconds kFade{0.2};
constexpr engine::Seconds kRise{1.2};
}  // namespace

void GainAnimation::OnCreate() {
    // Nothing floats until an amount is played.
    if (_text) _text->SetColor(engine::Color::Clear());
    if (_coinImage) _coinImage->SetColor(engine::Color::Clear());
    InputController::OnZoomChanged().Subscribe(*this, [this](float size) { OnZoom(size); });
}

void GainAnimation::OnZoom(float size) {
    // The scale grows in step with the camera size: at 40 it is 1, at 60 it is 1.5, which cancels
    // the shrinking on screen.
    GetNode().SetLocalScale({size / DEFAULT_ZOOM, size / DEFAULT_ZOOM});
}

void GainAnimation::PlayAnimation(std::int64_t amount, std::function<void()> onComplete) {
    if (_text) _text->SetText(GetShortNumber(amount));
    PlayAnimation(std::move(onComplete));
}

void GainAnimation::PlayAnimation(std::function<void()> onComplete) {
    // With any of the three parts missing nothing plays, and onComplete is not called.
    if (!_rectTransform || !_text || !_coinImage) return;
    auto& tweens = GetRuntime().GetTweens();
    // The old sequence and any move of the rect end before the reset below, or they would go on
    // changing the values just set.
    _sequence.Kill();
    tweens.KillTarget(_rectTransform);
    const engine::Color clear = engine::Color::Clear();
    _text->SetColor(clear);
    _coinImage->SetColor(clear);
    _rectTransform->SetAnchoredPosition({0, 0});
    _text->SetEnabled(true);
    _coinImage->SetEnabled(true);
    // The text's colour moves with the coin's, so one fade drives both.
    auto follow = [this] { _text->SetColor(_coinImage->GetColor()); };
    // The steps run one after another: 0.2 seconds in, 1.2 of movement and 0.2 out, 1.6 in all.
    engine::Sequence sequence = tweens.NewSequence(*this);
    sequence
        .Append(engine::tween::Colour(tweens, *_coinImage, engine::Color::White(), kFade).OnUpdate(follow))
        .Append(engine::tween::MoveAnchored(tweens, *_rectTransform, {0, -Y_SHIFT}, kRise)
                    .SetEase(engine::Ease::OutExpo))
        .Append(engine::tween::Fade(tweens, *_coinImage, 0, kFade).OnUpdate(follow))
        .AppendCallback([this, onComplete = std::move(onComplete)] {
            // Both parts are off before onComplete runs, so the callback may start the next play,
            // which enables them again.
            _text->SetEnabled(false);
            _coinImage->SetEnabled(false);
            if (onComplete) onComplete();
        });
    _sequence = sequence;
}

}  // namespace veloria
