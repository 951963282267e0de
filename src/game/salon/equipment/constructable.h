#pragma once

#include "engine/reactive/property.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace veloria {

class IReturnableWindow;

/// Where a purchasable thing stands: not owned, being built, built and waiting for the player, or working.
/// Saves store the numbers.
enum class ConstructableState : std::int32_t { None = 0, Construction = 1, Complete = 2, Available = 3 };
BOOST_DESCRIBE_ENUM(ConstructableState, None, Construction, Complete, Available)

/// Something with a coin price.
class IBuyable {
public:
    virtual ~IBuyable() = default;
    [[nodiscard]] virtual const std::string& ID() const = 0;
    /// The sprite name of its icon ("sheet:name"), empty when it has none.
    [[nodiscard]] virtual std::string Sprite() const = 0;
    [[nodiscard]] virtual std::int32_t LevelToUpgrade() const = 0;
    /// Reading the price also refreshes `CostString`.
    [[nodiscard]] virtual std::int64_t Cost() = 0;
    [[nodiscard]] virtual const std::string& CostString() const = 0;
};

/// Something that may also be bought for gems; 0 means it has no gem price.
class IHardBuyable : public virtual IBuyable {
public:
    [[nodiscard]] virtual std::int64_t HardCost() const = 0;
};

/// Something bought, built on a real-time timer and then confirmed: equipment and areas.
class IConstructable : public virtual IHardBuyable {
public:
    [[nodiscard]] virtual const engine::ReadOnlyProperty<ConstructableState>& State() const = 0;
    /// Whole seconds of building left; -1 once no timer runs.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& StateLeftTime() const = 0;
    [[nodiscard]] bool IsGained() const { return State().Value() != ConstructableState::None; }
    [[nodiscard]] bool IsConstructing() const { return State().Value() == ConstructableState::Construction; }
    [[nodiscard]] bool IsComplete() const { return State().Value() == ConstructableState::Complete; }
    [[nodiscard]] bool IsAvailable() const { return State().Value() == ConstructableState::Available; }

    /// Counts the timer down against the clock; completes it when it has run out.
    virtual void UpdateStateTime() = 0;
    /// Pays the coin price and starts building. False (and nothing changes) when the player cannot pay.
    virtual bool TryBuy(IReturnableWindow* windowToReturn) = 0;
    /// The player confirmed a finished build.
    virtual void OnCompletedPressed() = 0;
    /// Takes seconds off a running timer; does nothing unless it is being built.
    virtual void Speedup(std::int32_t seconds) = 0;
};

}  // namespace veloria
