/*
 * Stands in for the player's entitlements, with public fields that a test sets and the code under
 * test reads through the interface. Ticket count, ticket use and payer state are observable
 * properties, so changes reach code that already holds them; the multipliers and idle limit are
 * fixed.
 */
#pragma once

#include "engine/reactive/property.h"
#include "game/startup/player/i_bills_data.h"

#include <cstdint>
#include <string_view>

namespace veloria::testing {

/// Entitlements of a player who bought nothing: no premium, tickets and adverts as the test sets them.
class FakeBills final : public IBillsData {
public:
    const engine::ReadOnlyProperty<std::int32_t>& AdTickets() const override { return tickets; }
    const engine::ReadOnlyProperty<bool>& TryUseAdTickets() const override { return useTickets; }
    const engine::ReadOnlyProperty<bool>& IsPayer() const override { return payer; }
    bool IsAdsFree() const override { return adsFree; }
    float SoftMultiplier() const override { return 1; }
    std::int32_t MaxIdleMinutes() const override { return 360; }
    float ExperienceMultiplier() const override { return 1; }
    bool HasPremium() const override { return premium; }
    void SetTryToUseAdTickets(bool use) override { useTickets.Set(use); }
    // Refuses whatever product is asked for and changes no entitlement.
    bool TryPurchase(std::string_view) override { return false; }
    // Goes through Set, so a holder of AdTickets sees the change, for example from 3 to 2. The
    // count starts at 0, so a test sets it first.
    void OnAdTicketUsed() override { tickets.Set(tickets.Value() - 1); }
    void OnReceiveReward(const OnGetReward&) override {}
    SerializedBillInfo Serialize() const override { return {}; }
    void Deserialize(const SerializedBillInfo&) override {}

    engine::Property<std::int32_t> tickets{0};
    engine::Property<bool> useTickets{false};
    engine::Property<bool> payer{false};
    bool adsFree = false;
    bool premium = false;
};

}  // namespace veloria::testing
