#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace engine {

namespace detail {

/// Runs queued jobs on a few threads shared by the whole process, oldest first.
void QueueBackgroundJob(std::function<void()> job);

}  // namespace detail

/// A result worked out ahead of need on a background thread. Whoever asks first gets it: at once when it is
/// ready, after a wait while a worker is on it, and by doing the work itself when no worker has started yet,
/// so that asking never waits behind the rest of the queue. Dropping it before a worker starts skips the
/// work.
template <class T>
class WorkAhead {
public:
    WorkAhead() = default;
    explicit WorkAhead(std::function<T()> work) : _state(std::make_shared<State>()) {
        _state->work = std::move(work);
        detail::QueueBackgroundJob([weak = std::weak_ptr<State>(_state)] {
            if (auto state = weak.lock()) state->Run();
        });
    }
    WorkAhead(WorkAhead&&) noexcept = default;
    WorkAhead& operator=(WorkAhead&&) noexcept = default;
    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    [[nodiscard]] bool Valid() const { return _state != nullptr; }
    /// Whether the result is there, so that taking it would not wait or do the work.
    [[nodiscard]] bool Ready() const {
        if (!_state) return false;
        std::lock_guard lock(_state->mutex);
        return _state->value.has_value();
    }

    /// The result, worked out now when nobody has started on it. Only the first call may take it.
    [[nodiscard]] T Take() {
        State& state = *_state;
        state.Run();
        std::unique_lock lock(state.mutex);
        state.done.wait(lock, [&] { return state.value.has_value(); });
        T value = std::move(*state.value);
        lock.unlock();
        _state.reset();
        return value;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable done;
        std::function<T()> work;  // empty once someone has started on it
        std::optional<T> value;

        void Run() {
            std::function<T()> mine;
            {
                std::lock_guard lock(mutex);
                if (!work) return;
                mine = std::exchange(work, nullptr);
            }
            T result = mine();
            {
                std::lock_guard lock(mutex);
                value.emplace(std::move(result));
            }
            done.notify_all();
        }
    };

    std::shared_ptr<State> _state;
};

}  // namespace engine
