/*
 * Shows a brief arrow effect: the chosen sprite starts at a resting point, moves up or down, fades
 * and is then hidden. OnCreate makes sure of the canvas group that the fade works on. Each Play
 * sets alpha, position and visibility before it builds a new sequence, so a call during a running
 * effect starts it over.
 */
#include "game/hud/ambient/level_arrow_animation.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/markup_lookups.h"

namespace veloria {

VELORIA_COMPONENT(LevelArrowAnimation);

bool LevelArrowAnimation::SetAttribute(std::string_view key, std::string_view value,
                                       engine::BuildContext& context, std::string& error) {
    // A sprite that is not found leaves the field null and makes the attribute fail.
    if (key == "increaseSprite") return (_increaseSprite = FindSprite(context, value, error)) != nullptr;
    if (key == "decreaseSprite") return (_decreaseSprite = FindSprite(context, value, error)) != nullptr;
    return false;
}

void LevelArrowAnimation::Play(float dur, float offsetY, bool increasing) {
    if (!_image) return;
    auto* rect = _image->GetNode().GetComponent<engine::RectTransform>();
    if (!rect) return;
    _image->SetSprite(increasing ? _increaseSprite : _decreaseSprite);
    // The fade of the last run leaves the alpha at 0, and without this reset the arrow would move
    // unseen.
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    // The resting point stands beside the arrow, under the same parent, anchored alike.
    const engine::Vec2 rest =
        _defaultPositionPoint ? _defaultPositionPoint->AnchoredPosition() : rect->AnchoredPosition();
    rect->SetAnchoredPosition(rest);
    _image->GetNode().SetActive(true);
    // An older sequence left running would move the same arrow, and its closing callback would
    // hide it in the middle of the new run.
    _sequence.Kill();
    auto& tweens = GetRuntime().GetTweens();
    // The canvas's y grows downwards: up is a smaller y.
    const engine::Vec2 to{rest.x, rest.y + (increasing ? -offsetY : offsetY)};
    _sequence = tweens.NewSequence(*this);
    _sequence.Append(engine::tween::MoveAnchored(tweens, *rect, to, engine::Seconds(dur)));
    if (_canvasGroup)
        _sequence.Append(engine::tween::Fade(tweens, *_canvasGroup, 0, engine::Seconds(2 * dur)));
    // Appended last, so it waits for the move and the fade: with a dur of 0.5 the arrow is hidden
    // after 0.5 + 1 = 1.5 seconds.
    _sequence.AppendCallback([this] { _image->GetNode().SetActive(false); });
}

void LevelArrowAnimation::OnCreate() {
    if (!_image) return;
    engine::Node& arrow = _image->GetNode();
    _canvasGroup = arrow.GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = &arrow.AddComponent<engine::CanvasGroup>();
}

void LevelArrowAnimation::OnDestroy() { _sequence.Kill(); }

}  // namespace veloria
