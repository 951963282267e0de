#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/live_counts.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

class Scheduler;

namespace detail {

/// What every coroutine of one started task shares: its owner, its outermost frame and whether it must die.
struct TaskContext {
    Scheduler* scheduler = nullptr;
    LifetimeRef owner;
    std::coroutine_handle<> root;
    std::uint64_t ownerKey = 0;
    bool running = false;  ///< inside resume(): the frame cannot be destroyed now
    bool killed = false;   ///< to be destroyed as soon as it is not running
    bool finished = false;

    [[nodiscard]] bool Dead() const { return killed || !owner.Alive(); }
};

struct PromiseBase : Counted<&LiveCounts::tasks> {
    std::shared_ptr<TaskContext> context;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            auto& promise = self.promise();
            if (promise.continuation) return promise.continuation;
            if (promise.context) promise.context->finished = true;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept;
};

/// The frame a task owns, and how a task is awaited; the same for tasks with and without a value.
template <class P>
class TaskFrame {
public:
    TaskFrame(TaskFrame&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    TaskFrame& operator=(TaskFrame&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    TaskFrame(const TaskFrame&) = delete;
    TaskFrame& operator=(const TaskFrame&) = delete;
    ~TaskFrame() { Reset(); }

    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    template <class Parent>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Parent> parent) noexcept {
        _handle.promise().context = parent.promise().context;
        _handle.promise().continuation = parent;
        return _handle;
    }

    /// Hands the frame over to the scheduler (StartTask does this).
    std::coroutine_handle<P> Release() { return std::exchange(_handle, {}); }

protected:
    explicit TaskFrame(std::coroutine_handle<P> handle) : _handle(handle) {}
    void Reset() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }
    std::coroutine_handle<P> _handle;
};

/// The promise of a task that gives a `T`, or nothing.
template <class Owner, class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Owner get_return_object() { return Owner(std::coroutine_handle<Promise>::from_promise(*this)); }
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <class Owner>
struct Promise<Owner, void> : PromiseBase {
    Owner get_return_object() { return Owner(std::coroutine_handle<Promise>::from_promise(*this)); }
    void return_void() noexcept {}
};

}  // namespace detail

/// A coroutine run by the frame loop. It does nothing until started with an owner (`StartTask`) or awaited by
/// a running task, and it is never resumed once its owner has ended or its wait was cancelled:
///     Task<> Blink(Ref<Sprite> eye) {
///         while (eye) { co_await Delay(3s); eye->SetVisible(false); co_await NextFrame();
///         eye->SetVisible(true); }
///     }
template <class T = void>
class [[nodiscard]] Task : public detail::TaskFrame<detail::Promise<Task<T>, T>> {
public:
    using promise_type = detail::Promise<Task, T>;

    T await_resume() {
        auto& promise = this->_handle.promise();
        if (promise.error) std::rethrow_exception(promise.error);
        return std::move(*promise.value);
    }

private:
    friend promise_type;
    explicit Task(std::coroutine_handle<promise_type> handle) : detail::TaskFrame<promise_type>(handle) {}
};

template <>
class [[nodiscard]] Task<void> : public detail::TaskFrame<detail::Promise<Task<void>, void>> {
public:
    using promise_type = detail::Promise<Task, void>;

    void await_resume() {
        if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

private:
    friend promise_type;
    explicit Task(std::coroutine_handle<promise_type> handle) : detail::TaskFrame<promise_type>(handle) {}
};

}  // namespace engine
