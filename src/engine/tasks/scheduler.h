#pragma once

#include "engine/core/time.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class WaitStatus { Completed, Cancelled };

/// Resumes waiting tasks once a frame. A task runs synchronously from `Start` to its first wait; from then on
/// it is resumed only here, never inside another object's call, so a completion cannot re-enter its caller.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : _time(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs `task` until it ends, its owner ends, or a wait of it is cancelled.
    template <class T, class OwnerT>
    void Start(OwnerT& owner, Task<T> task) {
        auto handle = task.Release();
        StartRoot(LifetimeOf(owner), handle, handle.promise());
    }

    /// The same for a coroutine frame already released from its Task.
    void StartRoot(Lifetime& owner, std::coroutine_handle<> root, detail::PromiseBase& promise);

    /// Resumes every task whose wait is over. Called once a frame, after time advanced.
    void Update();

    [[nodiscard]] std::size_t RunningTasks() const { return _roots; }
    [[nodiscard]] const Time& GetTime() const { return _time; }

    /// What a waiting coroutine is waiting for.
    struct Wait {
        enum class Kind { NextFrame, ScaledTime, RealTime, Condition } kind = Kind::NextFrame;
        double seconds = 0;  ///< for the timed kinds: how long, from the moment of waiting
        std::function<bool()> ready;
        CancellationToken token;
        WaitStatus* status = nullptr;  ///< set for waits that report cancellation instead of ending the task
        std::uint64_t frame = 0;
        double until = 0;
    };
    void Enqueue(const std::shared_ptr<detail::TaskContext>& context, std::coroutine_handle<> handle,
                 Wait wait);

private:
    struct Entry {
        std::shared_ptr<detail::TaskContext> context;
        std::coroutine_handle<> handle;
        Wait wait;
    };

    void Resume(const std::shared_ptr<detail::TaskContext>& context, std::coroutine_handle<> handle);
    void Kill(const std::shared_ptr<detail::TaskContext>& context);
    void DestroyRoot(detail::TaskContext& context);
    [[nodiscard]] bool Ready(const Entry& entry) const;

    const Time& _time;
    std::vector<Entry> _waiting, _processing, _kept;
    std::size_t _roots = 0;
    bool _destroying = false;
};

namespace detail {

template <class P>
TaskContext& ContextOf(std::coroutine_handle<P> handle) {
    return *handle.promise().context;
}

/// The awaitable behind Delay, NextFrame, WaitUntil and friends.
template <bool ReturnsStatus>
struct WaitAwaitable {
    Scheduler::Wait wait;
    WaitStatus status = WaitStatus::Completed;

    bool await_ready() const {
        if (wait.token.IsCancellationRequested()) return false;  // let the scheduler apply the cancellation
        if (wait.kind == Scheduler::Wait::Kind::Condition) return wait.ready();
        return false;
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        auto& context = handle.promise().context;
        if constexpr (ReturnsStatus) wait.status = &status;
        context->scheduler->Enqueue(context, handle, std::move(wait));
    }
    auto await_resume() const noexcept {
        if constexpr (ReturnsStatus) return status;
    }
};

}  // namespace detail

/// A wait that ends the task quietly when cancelled; `.WithStatus()` instead returns whether it was.
struct Waiting : detail::WaitAwaitable<false> {
    [[nodiscard]] detail::WaitAwaitable<true> WithStatus() const { return {wait}; }
};

/// Resumes on the next frame.
[[nodiscard]] Waiting NextFrame(CancellationToken token = {});
/// Resumes after `duration` of scaled game time.
[[nodiscard]] Waiting Delay(Seconds duration, CancellationToken token = {});
/// Resumes after `duration` of real time, whatever the time scale.
[[nodiscard]] Waiting RealDelay(Seconds duration, CancellationToken token = {});
/// Resumes once `condition` holds, checked now and then once a frame.
[[nodiscard]] Waiting WaitUntil(std::function<bool()> condition, CancellationToken token = {});
[[nodiscard]] Waiting WaitWhile(std::function<bool()> condition, CancellationToken token = {});

}  // namespace engine
