/*
 * Moves its node along a cubic Bezier curve with a tween, then runs the caller's action and hides
 * the node.
 */
#include "game/hud/flights/firefly_animation.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/rect_transform.h"

#include <glm/geometric.hpp>

namespace veloria {

void FireflyAnimation::Play(engine::Vec2 start, engine::Vec2 end, std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _isPlaying = true;
    GetNode().SetActive(true);
    auto* rect = GetNode().GetComponent<engine::RectTransform>();
    // A cubic curve whose two inner points stand off to one side, so the flight swings instead of going
    // straight.
    const engine::Vec2 along = end - start;
    // A zero vector cannot be normalised, so equal points swing out along x instead. From (0, 0)
    // to (300, 0) the side is (0, 200), the inner points are (100, 200) and (200, 200), and at t =
    // 0.5 the firefly is at (150, 150).
    const engine::Vec2 side = glm::length(along) > 0
                                  ? glm::normalize(engine::Vec2{-along.y, along.x}) * kOffsetX
                                  : engine::Vec2{kOffsetX, 0};
    const engine::Vec2 p1 = start + along / 3.0f + side;
    const engine::Vec2 p2 = start + along * (2.0f / 3.0f) + side;
    auto place = [this, rect, start, p1, p2, end](const float& t) {
        const float u = 1 - t;
        const engine::Vec2 at = u * u * u * start + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * end;
        if (rect) rect->SetAnchoredPosition(at);
        GetNode().SetLocalPosition(at);
    };
    place(0);
    _flight.Kill();
    _flight = GetRuntime()
                  .GetTweens()
                  .FromTo<float>(*this, place, 0.0f, 1.0f, engine::Seconds(kDuration))
                  .SetEase(engine::Ease::InQuad)
                  .OnComplete([this] {
                      // The action is taken out first, so it runs once, and it runs while
                      // IsPlaying is still true, so it does not find this firefly free.
                      if (auto done = std::exchange(_onComplete, nullptr)) done();
                      _isPlaying = false;
                      GetNode().SetActive(false);
                  });
}

}  // namespace veloria
