#pragma once

#include "engine/core/time.h"

namespace engine {
class Image;
}  // namespace engine

namespace veloria {

/// The dim cover behind a window: it takes every tap behind the window and fades with it, from clear to the
/// colour the scene gave it.
class WindowBlocker {
public:
    WindowBlocker() = default;
    /// Remembers the cover's own opacity; null means the window has no cover.
    explicit WindowBlocker(engine::Image* image);

    /// Switches the cover on, taking taps at once, and fades it in.
    void Show(engine::Seconds duration);
    /// Lets taps through at once and fades the cover out, switching it off at the end.
    void Hide(engine::Seconds duration);
    [[nodiscard]] bool BlocksTaps() const;

private:
    engine::Image* _image = nullptr;
    float _alpha = 1;
};

}  // namespace veloria
