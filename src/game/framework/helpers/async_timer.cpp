/*
 * Counts down in a coroutine that wakes once a second, checks its token and lowers the shared
 * counter. Start and Stop steer it through a cancellation source that the timer owns.
 */
#include "game/framework/helpers/async_timer.h"

#include "engine/tasks/scheduler.h"

namespace veloria {

void CancelAndDispose(engine::CancellationSource* source) {
    if (source && !source->IsCancellationRequested()) source->Cancel();
}

void AsyncTimer::Start(std::function<void()> onComplete) {
    if (_cancellation) CancelAndDispose(&*_cancellation);
    // A cancelled source stays cancelled, so reusing it would make the new loop exit before its
    // first tick.
    _cancellation.emplace();
    // Set before the immediate callback, so a Stop inside it still leaves the flag false.
    _started = true;
    if (_counter <= TimeSpan::zero()) {
        if (onComplete) onComplete();
        return;
    }
    _scheduler.Start(*this, CountDown(_cancellation->Token(), std::move(onComplete)));
}

void AsyncTimer::Stop() {
    _started = false;
    if (_cancellation) CancelAndDispose(&*_cancellation);
    _cancellation.reset();
}

engine::Task<> AsyncTimer::CountDown(engine::CancellationToken token, std::function<void()> onComplete) {
    using namespace std::chrono_literals;
    while (!token.IsCancellationRequested()) {
        co_await engine::Delay(1s, token);
        _counter -= std::chrono::seconds(1);
        if (_counter <= TimeSpan::zero()) {
            if (onComplete) onComplete();
            co_return;
        }
    }
}

}  // namespace veloria
