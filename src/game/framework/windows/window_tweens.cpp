/*
 * Moves windows in and out by scaling or sliding. Each movement first stops the earlier ones, then
 * sets whether the rectangle takes taps, then starts its tween, so a hide can interrupt a show and
 * the other way round.
 */
#include "game/framework/windows/window_tweens.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace veloria {

namespace {

engine::TweenManager& TweensOf(engine::RectTransform& rect) { return rect.GetRuntime().GetTweens(); }

// Scaling tweens the node and sliding tweens the rectangle, so both have to be stopped as targets.
void StopMoving(engine::RectTransform& rect) {
    auto& tweens = TweensOf(rect);
    tweens.KillTarget(&rect.GetNode());
    tweens.KillTarget(&rect);
}

engine::Tween Finish(engine::Tween tween, std::function<void()> done) {
    if (done) tween.OnComplete(std::move(done));
    return tween;
}

}  // namespace

void SetTakesTaps(engine::RectTransform& rect, bool takes) {
    auto* group = rect.GetNode().GetComponent<engine::CanvasGroup>();
    if (!group) {
        // Without a group nothing blocks the buttons, so switching them on needs no work; the
        // group is added the first time they are switched off.
        if (takes) return;
        group = &rect.GetNode().AddComponent<engine::CanvasGroup>();
    }
    group->SetInteractable(takes);
}

engine::Tween ShowThroughScaling(engine::RectTransform& rect, engine::Seconds duration,
                                 std::function<void()> done) {
    StopMoving(rect);
    SetTakesTaps(rect, true);
    // Each show starts from nothing, even when it interrupts a hide, whereas HideThroughScaling
    // shrinks from the present scale.
    rect.GetNode().SetLocalScale({0, 0});
    // On the usual back curve a pull of 1.5 peaks after 60% of the time, at 1 + 1.5 x 0.16 - 2.5 x
    // 0.064 = 1.08.
    auto tween = engine::tween::Scale(TweensOf(rect), rect.GetNode(), {1, 1}, duration)
                     .SetEase(engine::Ease::OutBack, {.overshoot = kWindowOvershoot});
    return Finish(tween, std::move(done));
}

engine::Tween HideThroughScaling(engine::RectTransform& rect, engine::Seconds duration,
                                 std::function<void()> done) {
    StopMoving(rect);
    SetTakesTaps(rect, false);
    // The mirror of the show: from full size, the window first swells to 1.08 at 40% of the time,
    // then shrinks.
    auto tween = engine::tween::Scale(TweensOf(rect), rect.GetNode(), {0, 0}, duration)
                     .SetEase(engine::Ease::InBack, {.overshoot = kWindowOvershoot});
    return Finish(tween, std::move(done));
}

engine::Tween ShowThroughYSlide(engine::RectTransform& rect, engine::Seconds duration,
                                std::function<void()> done) {
    StopMoving(rect);
    SetTakesTaps(rect, true);
    // Slides from wherever the rectangle stands and keeps its x; one already at y = 0 does not
    // visibly move.
    const engine::Vec2 at = rect.AnchoredPosition();
    return Finish(engine::tween::MoveAnchored(TweensOf(rect), rect, {at.x, 0}, duration), std::move(done));
}

engine::Tween HideThroughYSlide(engine::RectTransform& rect, engine::Seconds duration,
                                std::function<void()> done) {
    StopMoving(rect);
    SetTakesTaps(rect, false);
    const engine::Vec2 at = rect.AnchoredPosition();
    // Canvas y points down: one height down is just below the screen.
    return Finish(engine::tween::MoveAnchored(TweensOf(rect), rect, {at.x, rect.Size().y}, duration),
                  std::move(done));
}

bool IsRectTweening(engine::RectTransform& rect) {
    auto& tweens = TweensOf(rect);
    return tweens.IsTweening(&rect.GetNode()) || tweens.IsTweening(&rect);
}

}  // namespace veloria
