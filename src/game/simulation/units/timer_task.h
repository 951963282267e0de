#pragma once

#include "engine/core/lifetime.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/scheduler.h"

namespace veloria {

/// A pausable countdown that a state can wait on. It counts frame time down from its duration; pausing keeps
/// the time left. Once disposed, everything but `IsDisposed` throws std::logic_error naming "TimerTask".
class TimerTask : public engine::Owner {
public:
    /// Starts counting at once.
    TimerTask(engine::Scheduler& scheduler, float seconds, bool useScaledTime);
    ~TimerTask() override { Dispose(); }

    /// Starts again from the full duration, dropping the running countdown.
    void StartTimer();
    void Reuse() { StartTimer(); }
    void SetPauseState(bool paused);
    void Dispose();

    [[nodiscard]] float ProcessTime() const;
    [[nodiscard]] float CurrentTime() const;
    [[nodiscard]] bool IsDisposed() const { return _isDisposed; }
    [[nodiscard]] bool IsCompleted() const;

private:
    enum class Run { None, Running, Completed };
    void ThrowIfDisposed() const;
    engine::Task<> Countdown(engine::CancellationToken token);

    engine::Scheduler& _scheduler;
    float _timeToProcess;
    bool _useScaledTime;
    float _currentTime;
    bool _isDisposed = false;
    bool _isPaused = false;
    Run _run = Run::None;
    engine::CancellationSource _cts;
};

}  // namespace veloria
