#pragma once

#include "engine/core/time.h"
#include "engine/tween/tween.h"

#include <functional>

namespace engine {
class RectTransform;
}  // namespace engine

namespace veloria {

// The movements every window shares. Each first stops what moves the rectangle, then starts its own and calls
// `done` when it ends. Windows and bubbles spring in: 8% past full size, then settle.

/// Bubble style: a back ease whose pull swings 8% past the end.
inline constexpr float kWindowOvershoot = 1.5f;
/// How long the shared scale-in and scale-out take unless a window says otherwise.
inline constexpr engine::Seconds kWindowScaleTime{0.25f};
/// How long a full-screen window slides.
inline constexpr engine::Seconds kWindowSlideTime{0.15f};

engine::Tween ShowThroughScaling(engine::RectTransform& rect, engine::Seconds duration,
                                 std::function<void()> done = {});
engine::Tween HideThroughScaling(engine::RectTransform& rect, engine::Seconds duration,
                                 std::function<void()> done = {});
engine::Tween ShowThroughYSlide(engine::RectTransform& rect, engine::Seconds duration,
                                std::function<void()> done = {});
engine::Tween HideThroughYSlide(engine::RectTransform& rect, engine::Seconds duration,
                                std::function<void()> done = {});

/// Switches the buttons on the rectangle and everything in it on and off. The hides switch them off at once:
/// a second tap on a window that is shrinking or sliding away lands on it and answers nothing, neither there
/// nor on the window behind. The shows switch them back on.
void SetTakesTaps(engine::RectTransform& rect, bool takes);

/// Whether a tween moves or scales the rectangle now.
[[nodiscard]] bool IsRectTweening(engine::RectTransform& rect);

}  // namespace veloria
