#pragma once

#include "engine/core/lifetime.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/framework/helpers/time_span.h"

#include <functional>
#include <optional>

namespace engine {
class Scheduler;
}  // namespace engine

namespace veloria {

/// Stops an asynchronous loop: cancels its source unless it already is. Nothing happens for no source. The
/// owner keeps its reference and replaces it when the loop starts again.
void CancelAndDispose(engine::CancellationSource* source);

/// A countdown in whole seconds of scaled game time that calls back once when it runs out (the dirt, disgust
/// and gem timers). The callback comes after as many whole seconds as bring the counter to zero or below, so
/// 2.5 s call back after 3 s and leave -0.5 s. `Started` stays true after the callback until `Stop`.
class AsyncTimer : public engine::Owner {
public:
    AsyncTimer(engine::Scheduler& scheduler, TimeSpan counter) : _scheduler(scheduler), _counter(counter) {}
    ~AsyncTimer() override { Stop(); }

    [[nodiscard]] TimeSpan Counter() const { return _counter; }
    void SetCounter(TimeSpan counter) { _counter = counter; }
    [[nodiscard]] bool Started() const { return _started; }

    /// Starts counting down from `Counter`, ending a countdown already running; a counter at zero or below
    /// calls back before this returns.
    void Start(std::function<void()> onComplete);
    /// Ends the countdown without a callback.
    void Stop();

private:
    engine::Task<> CountDown(engine::CancellationToken token, std::function<void()> onComplete);

    engine::Scheduler& _scheduler;
    TimeSpan _counter;
    bool _started = false;
    std::optional<engine::CancellationSource> _cancellation;
};

}  // namespace veloria
