/*
 * Counts a span of time down in a scheduler task that starts on construction and can be restarted
 * or paused. After Dispose, the other public calls throw.
 */
#include "game/simulation/units/timer_task.h"

#include <stdexcept>

namespace veloria {

TimerTask::TimerTask(engine::Scheduler& scheduler, float seconds, bool useScaledTime)
    : _scheduler(scheduler), _timeToProcess(seconds), _useScaledTime(useScaledTime), _currentTime(seconds) {
    StartTimer();
}

void TimerTask::StartTimer() {
    ThrowIfDisposed();
    // Resetting first drops the previous run, so two countdowns never subtract from the same
    // _currentTime.
    _cts.Reset();
    _currentTime = _timeToProcess;
    _run = Run::Running;
    _scheduler.Start(*this, Countdown(_cts.Token()));
}

engine::Task<> TimerTask::Countdown(engine::CancellationToken token) {
    // A span of zero or less completes without waiting a frame.
    while (_currentTime > 0) {
        co_await engine::NextFrame(token);  // a restart or disposal drops this run here
        // A paused run keeps waiting frame by frame, and the time spent paused is not subtracted.
        if (_isPaused) continue;
        const auto& time = _scheduler.GetTime();
        _currentTime -= static_cast<float>(_useScaledTime ? time.Delta() : time.RealDelta());
    }
    _run = Run::Completed;
}

void TimerTask::SetPauseState(bool paused) {
    ThrowIfDisposed();
    _isPaused = paused;
}

void TimerTask::Dispose() {
    // Repeated disposal does nothing, whereas the other calls throw std::logic_error once the flag
    // is set.
    if (_isDisposed) return;
    _isDisposed = true;
    _cts.Cancel();
    _run = Run::None;
    GetLifetime().End();
}

float TimerTask::ProcessTime() const {
    ThrowIfDisposed();
    return _timeToProcess;
}

float TimerTask::CurrentTime() const {
    ThrowIfDisposed();
    return _currentTime;
}

bool TimerTask::IsCompleted() const {
    ThrowIfDisposed();
    return _run == Run::Completed;
}

void TimerTask::ThrowIfDisposed() const {
    if (_isDisposed) throw std::logic_error("TimerTask");
}

}  // namespace veloria
