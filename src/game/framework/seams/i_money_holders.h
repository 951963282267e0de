#pragma once

#include "engine/reactive/property.h"

#include <cstdint>
#include <functional>

namespace veloria {

/// What the money indicator over an employee asks of it.
class ITipsHolder {
public:
    virtual ~ITipsHolder() = default;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& CollectedTips() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& CanMultiplyTips() const = 0;
    /// The coins the waiting tips are worth.
    [[nodiscard]] virtual std::int64_t TipsValue() const = 0;
    /// Grants the waiting tips and empties them; false when none wait.
    virtual bool TryCollectTips() = 0;
};

/// What the money indicator over a cash register asks of it.
class ISavedCoinsHolder {
public:
    virtual ~ISavedCoinsHolder() = default;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& SavedCoins() const = 0;
    /// Grants the saved coins and runs `onCollected` when some were waiting.
    virtual void TryCollectMoney(std::function<void()> onCollected) = 0;
};

}  // namespace veloria
