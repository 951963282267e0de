#include "engine/core/time.h"

#include <algorithm>

namespace engine {

void Time::Advance(Seconds realDelta) {
    // A frame after a long stall (a breakpoint, the window dragged) must not teleport walkers.
    constexpr double kLongestFrame = 0.25;
    _realDelta = std::clamp(realDelta.count(), 0.0, kLongestFrame);
    _delta = _realDelta * _timeScale;
    _unscaled += _realDelta;
    _scaled += _delta;
    ++_frame;
}

}  // namespace engine
