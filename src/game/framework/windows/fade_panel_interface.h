#pragma once

#include "engine/reactive/subject.h"
#include "engine/tasks/task.h"

#include <functional>

namespace veloria {

/// A cover that fades the whole screen to opaque and back, around a change of scene.
class IFadePanel {
public:
    virtual ~IFadePanel() = default;
    [[nodiscard]] virtual engine::Subject<>& OnFadeInStarted() = 0;
    [[nodiscard]] virtual engine::Subject<>& OnFadeInCompleted() = 0;
    [[nodiscard]] virtual engine::Subject<>& OnFadeOutStarted() = 0;
    [[nodiscard]] virtual engine::Subject<>& OnFadeOutCompleted() = 0;
    /// A fade runs now.
    [[nodiscard]] virtual bool IsPlayingFade() const = 0;
    /// Ends when the screen is covered.
    virtual engine::Task<> FadeIn(std::function<void()> done = {}) = 0;
    /// Waits for `startWhen` (asked once a frame) and one frame more, then ends when the cover is gone.
    virtual engine::Task<> FadeOut(std::function<bool()> startWhen = {}, std::function<void()> done = {}) = 0;
    /// Uncovers the screen if a fade-in has finished and nothing else fades.
    virtual void TryFadeOut() = 0;
};

}  // namespace veloria
