#pragma once

#include "engine/reactive/property.h"
#include "game/startup/save/serialized_player.h"

#include <cstdint>
#include <string_view>

namespace veloria {

struct OnGetReward;

/// The paid entitlements: freedom from adverts, coin and experience multipliers, the idle-income cap and ad
/// tickets. Readers treat a multiplier of 0 or less as 1.
class IBillsData {
public:
    virtual ~IBillsData() = default;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& AdTickets() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& TryUseAdTickets() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsPayer() const = 0;
    [[nodiscard]] virtual bool IsAdsFree() const = 0;
    [[nodiscard]] virtual float SoftMultiplier() const = 0;
    [[nodiscard]] virtual std::int32_t MaxIdleMinutes() const = 0;
    [[nodiscard]] virtual float ExperienceMultiplier() const = 0;
    [[nodiscard]] virtual bool HasPremium() const = 0;
    virtual void SetTryToUseAdTickets(bool use) = 0;
    /// Applies a bought store product; true for the products that change entitlements.
    virtual bool TryPurchase(std::string_view productId) = 0;
    virtual void OnAdTicketUsed() = 0;
    /// Adds the ad tickets of a grant.
    virtual void OnReceiveReward(const OnGetReward& reward) = 0;
    [[nodiscard]] virtual SerializedBillInfo Serialize() const = 0;
    virtual void Deserialize(const SerializedBillInfo& info) = 0;
};

}  // namespace veloria
