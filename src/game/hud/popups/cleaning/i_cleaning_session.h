#pragma once

#include <cstdint>

namespace veloria {

/// What the cleaning reward needs of the formulas, the entitlements, the boosts, the lootboxes, the tutorial
/// and the application's mode.
class ICleaningSession {
public:
    virtual ~ICleaningSession() = default;
    /// The coins of the "CleanupReward" formula.
    [[nodiscard]] virtual std::int64_t CleanupReward() const = 0;
    /// The entitlements' coin multiplier (1 without one).
    [[nodiscard]] virtual float SoftMultiplier() const = 0;
    /// The coin buff's factor now (1 without one).
    [[nodiscard]] virtual float CoinBuffMultiplier() const = 0;
    /// False while the tutorial keeps the shop shut; the advert and gem options need it.
    [[nodiscard]] virtual bool IsAbleToOpenShop() const = 0;
    /// One regular lootbox for the gem option.
    virtual void AddRegularLootbox() = 0;
    /// Ends the cleaning mode when it is the current one.
    virtual void FinishCleaningMode() = 0;
};

}  // namespace veloria
