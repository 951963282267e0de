#pragma once

#include <chrono>
#include <thread>

#include "engine/core/dispatcher.h"

namespace testing_support {

/// Drains the dispatcher the way frames would, about once a millisecond, until no work is running or
/// queued. False when `limit` passed first.
inline bool PlayUntilIdle(engine::Dispatcher& dispatcher,
                          std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        dispatcher.Drain();
        if (dispatcher.PendingWork() == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace testing_support
