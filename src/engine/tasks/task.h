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

}  // namespace detail

/// A coroutine run by the frame loop. It does nothing until started with an owner (`StartTask`) or awaited by
/// a running task, and it is never resumed once its owner has ended or its wait was cancelled:
///     Task<> Blink(Ref<Sprite> eye) {
///         while (eye) { co_await Delay(3s); eye->SetVisible(false); co_await NextFrame();
///         eye->SetVisible(true); }
///     }
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase {
        std::optional<T> value;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        template <class U>
        void return_value(U&& v) {
            value.emplace(std::forward<U>(v));
        }
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        _handle.promise().context = parent.promise().context;
        _handle.promise().continuation = parent;
        return _handle;
    }
    T await_resume() {
        auto& promise = _handle.promise();
        if (promise.error) std::rethrow_exception(promise.error);
        return std::move(*promise.value);
    }

    /// Hands the frame over to the scheduler (StartTask does this).
    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    void Reset() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }
    std::coroutine_handle<promise_type> _handle;
};

template <>
class [[nodiscard]] Task<void> {
public:
    struct promise_type : detail::PromiseBase {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        void return_void() noexcept {}
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        _handle.promise().context = parent.promise().context;
        _handle.promise().continuation = parent;
        return _handle;
    }
    void await_resume() {
        if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    void Reset() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }
    std::coroutine_handle<promise_type> _handle;
};

}  // namespace engine
