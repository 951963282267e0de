#include "platform/delayed_calls.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace platform {

using Clock = std::chrono::steady_clock;

struct DelayedCalls::Impl : std::enable_shared_from_this<Impl> {
    struct Pending {
        Clock::time_point due;
        std::function<void()> work;
        engine::Dispatcher::WorkTicket ticket;
        bool posted = false;
    };

    explicit Impl(engine::Dispatcher& d) : dispatcher(d) {}

    engine::Dispatcher& dispatcher;
    std::mutex mutex;
    std::condition_variable wake;
    // A call stays here until it runs on the game thread, so that cancelling it in the meantime still wins.
    std::map<Id, Pending> pending;
    Id next = 0;
    bool stopping = false;
    std::thread thread;

    void RunDue(Id id) {
        std::function<void()> work;
        {
            std::lock_guard lock(mutex);
            auto it = pending.find(id);
            if (it == pending.end()) return;
            work = std::move(it->second.work);
            pending.erase(it);
        }
        work();
    }

    void Run() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            auto soonest = pending.end();
            for (auto it = pending.begin(); it != pending.end(); ++it) {
                if (it->second.posted) continue;
                if (soonest == pending.end() || it->second.due < soonest->second.due) soonest = it;
            }
            if (soonest == pending.end()) {
                wake.wait(lock);
                continue;
            }
            if (const auto due = soonest->second.due; Clock::now() < due) {
                // A copy: while the lock is released the call may be cancelled and its entry freed.
                wake.wait_until(lock, due);
                continue;
            }
            soonest->second.posted = true;
            std::weak_ptr<Impl> self = weak_from_this();
            dispatcher.Post([self, id = soonest->first] {
                if (auto impl = self.lock()) impl->RunDue(id);
            });
            soonest->second.ticket.Release();
        }
    }
};

DelayedCalls::DelayedCalls(engine::Dispatcher& dispatcher) : _impl(std::make_shared<Impl>(dispatcher)) {
    _impl->thread = std::thread([impl = _impl.get()] { impl->Run(); });
}

DelayedCalls::~DelayedCalls() {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->stopping = true;
    }
    _impl->wake.notify_all();
    _impl->thread.join();
}

DelayedCalls::Id DelayedCalls::After(std::chrono::milliseconds delay, std::function<void()> work) {
    return Add(delay, std::move(work), true);
}

DelayedCalls::Id DelayedCalls::Deadline(std::chrono::milliseconds delay, std::function<void()> work) {
    return Add(delay, std::move(work), false);
}

DelayedCalls::Id DelayedCalls::Add(std::chrono::milliseconds delay, std::function<void()> work, bool counts) {
    Id id = 0;
    {
        std::lock_guard lock(_impl->mutex);
        id = ++_impl->next;
        _impl->pending.emplace(
            id,
            Impl::Pending{Clock::now() + delay, std::move(work),
                          counts ? _impl->dispatcher.BeginWork() : engine::Dispatcher::WorkTicket{}, false});
    }
    _impl->wake.notify_all();
    return id;
}

void DelayedCalls::Cancel(Id id) {
    std::lock_guard lock(_impl->mutex);
    _impl->pending.erase(id);
}

}  // namespace platform
