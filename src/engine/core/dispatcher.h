#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

/// Brings work finished on other threads back to the game thread. The frame loop drains it once a frame, so a
/// completion never runs inside the call that started it. Background jobs announce themselves with a
/// `WorkTicket`, which lets the playtest driver wait until every disk and network job has delivered its
/// result.
class Dispatcher {
public:
    class WorkTicket;

    /// Queues `work` for the game thread. Safe from any thread.
    void Post(std::function<void()> work);

    /// Game thread: runs everything posted before the call (work posted meanwhile waits for the next drain).
    /// Returns how many items ran.
    std::size_t Drain();

    /// Marks a job as running until the returned ticket is destroyed. Hold it in the job, and post the
    /// job's result before letting the ticket go.
    [[nodiscard]] WorkTicket BeginWork();

    /// Blocks until no ticket is alive, then drains. Returns false when `timeout` passed first.
    bool WaitIdle(std::chrono::milliseconds timeout);

    [[nodiscard]] std::size_t PendingWork() const;
    /// Whether posted work waits for the next drain (jobs still running do not count).
    [[nodiscard]] bool HasQueuedWork() const;

    class WorkTicket {
    public:
        WorkTicket() = default;
        WorkTicket(WorkTicket&& other) noexcept : _owner(std::exchange(other._owner, nullptr)) {}
        WorkTicket& operator=(WorkTicket&& other) noexcept;
        WorkTicket(const WorkTicket&) = delete;
        WorkTicket& operator=(const WorkTicket&) = delete;
        ~WorkTicket() { Release(); }
        void Release();

    private:
        friend class Dispatcher;
        explicit WorkTicket(Dispatcher* owner) : _owner(owner) {}
        Dispatcher* _owner = nullptr;
    };

private:
    void EndWork();

    mutable std::mutex _mutex;
    std::condition_variable _idle;
    std::vector<std::function<void()>> _queue;
    std::size_t _running = 0;
};

}  // namespace engine
