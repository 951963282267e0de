#pragma once

#include "engine/core/lifetime.h"

#include <memory>

namespace veloria {

/// An owner for a group of subscriptions that can be dropped together and then filled again.
class SubscriptionSet {
public:
    SubscriptionSet() : _lifetime(std::make_unique<engine::Lifetime>()) {}
    [[nodiscard]] engine::Lifetime& GetLifetime() { return *_lifetime; }
    /// Ends every subscription made so far; later ones belong to a fresh set.
    void Clear() {
        auto ended = std::exchange(_lifetime, std::make_unique<engine::Lifetime>());
        ended->End();
    }

private:
    std::unique_ptr<engine::Lifetime> _lifetime;
};

}  // namespace veloria
