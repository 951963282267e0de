/*
 * Keeps one process-wide pool of worker threads that take jobs from a shared queue in order.
 * QueueBackgroundJob starts the pool on its first call, and at process exit the pool drops waiting
 * jobs and joins its workers.
 */
#include "engine/core/work_ahead.h"

#include <algorithm>
#include <deque>
#include <thread>
#include <vector>

namespace engine::detail {
namespace {

/// Few threads: the game thread and the drawing have the rest of the processor.
class BackgroundThreads {
public:
    BackgroundThreads() {
        // Half the hardware threads, kept within 1 to 3: 4 gives 2, 16 gives 3, and an unknown
        // count of 0 gives 1.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u);
        for (unsigned i = 0; i < count; ++i)
            _threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }
    ~BackgroundThreads() {
        {
            std::lock_guard lock(_mutex);
            _jobs.clear();
        }
        for (auto& thread : _threads) thread.request_stop();
        _wake.notify_all();
        // Destroying each jthread joins it, so a job in progress finishes before the queue and
        // mutex go away.
        _threads.clear();
    }

    void Queue(std::function<void()> job) {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }

private:
    void Serve(const std::stop_token& stop) {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, stop, [&] { return !_jobs.empty(); });
                // A stop request also ends the wait, possibly with the queue empty, so this comes
                // before front().
                if (stop.stop_requested()) return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            // Runs unlocked, so other workers can take jobs and a job can queue more.
            job();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::jthread> _threads;
};

}  // namespace

void QueueBackgroundJob(std::function<void()> job) {
    static BackgroundThreads threads;
    threads.Queue(std::move(job));
}

}  // namespace engine::detail
