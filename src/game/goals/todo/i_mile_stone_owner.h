#pragma once

#include "engine/reactive/property.h"
#include "game/framework/events/type_identity.h"
#include "game/framework/rewards/loot_box_type.h"

#include <cstdint>

namespace veloria {

/// A scale of milestones whose reached steps queue lootboxes that the player claims one at a time.
class IMileStoneOwner {
public:
    virtual ~IMileStoneOwner() = default;
    /// Progress inside the current step.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& MileStonePoints() const = 0;
    /// The lootbox the scale shows: the one the next claim gives while boxes wait.
    [[nodiscard]] virtual LootBoxType CurrentLootBoxType() const = 0;
    [[nodiscard]] virtual bool HasUnobtainedLootboxes() const = 0;
    /// How many lootboxes wait; changes whenever one is queued or granted, so the scale can redraw.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& UnobtainedLootboxesCount() const = 0;
    /// The size of the step shown, the scale's maximum.
    [[nodiscard]] virtual std::int32_t GetLootboxPointsLimit() const = 0;
    /// Grants the oldest waiting lootbox; nothing when none waits.
    virtual void GiveMileStoneReward() = 0;
};

/// Where a milestone's lootbox goes once claimed: the player's lootboxes.
class IMileStoneLootboxes {
public:
    virtual ~IMileStoneLootboxes() = default;
    virtual void Add(LootBoxType type, const TypeIdentity& source) = 0;
};

}  // namespace veloria
