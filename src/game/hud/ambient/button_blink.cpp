/*
 * Loops a shine across a button: a pause, then an eased slide from where the image stands at start
 * to the button's width. The endless sequence is built once, at start, and killed on destruction.
 */
#include "game/hud/ambient/button_blink.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace veloria {

VELORIA_COMPONENT(ButtonBlink);

void ButtonBlink::OnCreate() {
    // The shine shows only over the button's face.
    if (!GetNode().GetComponent<engine::RectMask>()) GetNode().AddComponent<engine::RectMask>();
}

void ButtonBlink::OnStart() {
    auto* own = GetNode().GetComponent<engine::RectTransform>();
    if (!_swipeImage || !own) return;
    auto& tweens = GetRuntime().GetTweens();
    const engine::Vec2 from = _swipeImage->AnchoredPosition();
    // The width is read once, so a later resize does not move the target.
    const engine::Vec2 to{own->LocalRect().width, from.y};
    _sweep = tweens.NewSequence(*this);
    // One round lasts 6 seconds, 2 waiting and 4 moving; Restart puts the image back at its first
    // position instead of sliding it back.
    _sweep.AppendInterval(engine::Seconds(kPauseSeconds))
        .Append(engine::tween::MoveAnchored(tweens, *_swipeImage, to, engine::Seconds(kSweepSeconds))
                    .SetEase(engine::Ease::InOutCubic))
        .SetLoops(-1, engine::LoopType::Restart);
}

void ButtonBlink::OnDestroy() { _sweep.Kill(); }

}  // namespace veloria
