#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/dispatcher.h"

namespace platform {

/// Runs work on the game thread once a delay has passed, for the simulated services' latencies, countdowns
/// and time limits. Work always runs in a later frame, also with no delay. Nothing runs after a call is
/// cancelled or the object is destroyed.
class DelayedCalls {
public:
    using Id = std::uint64_t;

    explicit DelayedCalls(engine::Dispatcher& dispatcher);
    ~DelayedCalls();
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    /// A pending call counts as running work for `Dispatcher::WaitIdle`.
    Id After(std::chrono::milliseconds delay, std::function<void()> work);
    /// A time limit: it does not count as work, so waiting for the game to settle does not wait for it.
    Id Deadline(std::chrono::milliseconds delay, std::function<void()> work);
    /// Forgets a pending call; an unknown or finished one is ignored.
    void Cancel(Id id);

private:
    Id Add(std::chrono::milliseconds delay, std::function<void()> work, bool counts);

    struct Impl;
    std::shared_ptr<Impl> _impl;
};

}  // namespace platform
