#pragma once

#include <cstdint>
#include <string_view>

namespace veloria {

// What the wallet asks of the main scene's services when it applies a grant. Both are optional: without
// them, buffs count as 0 and a buyable's price as 0.

/// The active buffs' multipliers, by buff kind name ("MultiplyCoins", "SpecialVIP" ...).
class IWalletBuffs {
public:
    virtual ~IWalletBuffs() = default;
    [[nodiscard]] virtual float GetMultiplier(std::string_view baffType) const = 0;
    [[nodiscard]] virtual bool IsActive(std::string_view baffType) const = 0;
};

/// The coin price of an area or equipment by id.
class IBuyablePrices {
public:
    virtual ~IBuyablePrices() = default;
    [[nodiscard]] virtual std::int64_t GetPriceOfBuyableInSoft(std::string_view id) const = 0;
};

}  // namespace veloria
