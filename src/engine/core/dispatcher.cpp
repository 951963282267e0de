#include "engine/core/dispatcher.h"

#include <chrono>

namespace engine {

void Dispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
    _idle.notify_all();
}

std::size_t Dispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_queue);
    }
    for (auto& work : batch) work();
    return batch.size();
}

Dispatcher::WorkTicket Dispatcher::BeginWork() {
    std::lock_guard lock(_mutex);
    ++_running;
    return WorkTicket(this);
}

void Dispatcher::EndWork() {
    std::lock_guard lock(_mutex);
    --_running;
    _idle.notify_all();
}

bool Dispatcher::WaitIdle(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Results may start new jobs (a retry, the next write in a queue), and a job may wait on work that only
    // the game thread finishes: drain whatever arrives while waiting for the last ticket.
    for (;;) {
        Drain();
        std::unique_lock lock(_mutex);
        if (_running == 0 && _queue.empty()) return true;
        if (!_idle.wait_until(lock, deadline, [this] { return _running == 0 || !_queue.empty(); }))
            return false;
    }
}

std::size_t Dispatcher::PendingWork() const {
    std::lock_guard lock(_mutex);
    return _running + _queue.size();
}

bool Dispatcher::HasQueuedWork() const {
    std::lock_guard lock(_mutex);
    return !_queue.empty();
}

Dispatcher::WorkTicket& Dispatcher::WorkTicket::operator=(WorkTicket&& other) noexcept {
    if (this != &other) {
        Release();
        _owner = std::exchange(other._owner, nullptr);
    }
    return *this;
}

void Dispatcher::WorkTicket::Release() {
    if (auto* owner = std::exchange(_owner, nullptr)) owner->EndWork();
}

}  // namespace engine
