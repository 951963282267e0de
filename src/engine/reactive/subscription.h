#pragma once

#include "engine/core/lifetime.h"

#include <functional>
#include <utility>

namespace engine {

/// A handle to one listener. The listener also ends with its owner; `Dispose` ends it earlier. Copies share
/// the listener, and disposing twice is harmless.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : _dispose(std::move(dispose)) {}

    void Dispose() {
        if (auto dispose = std::exchange(_dispose, nullptr)) dispose();
    }
    [[nodiscard]] bool Empty() const { return !_dispose; }

private:
    std::function<void()> _dispose;
};

}  // namespace engine
