#pragma once

#include "game/startup/player/i_bills_data.h"

#include <string_view>

namespace platform {
class IStore;
}

namespace veloria {

/// What the player bought that changes the rules rather than the wallet: no adverts, coin and experience
/// multipliers, a longer idle-income cap, and ad tickets spent instead of watching adverts. One instance
/// lives for the whole process and is saved inside the player's part.
class BillsData final : public IBillsData {
public:
    static constexpr std::string_view NoAds = "talvenko.veloria.no_ads";
    static constexpr std::string_view ExtendedIdle = "talvenko.veloria.extended_idle";
    static constexpr std::string_view CoinsMultiplier = "talvenko.veloria.coins_multiplier";
    static constexpr std::string_view ExpMultiplier = "talvenko.veloria.exp_multiplier";
    static constexpr std::string_view Premium = "talvenko.veloria.premium";
    static constexpr std::string_view PremiumSub = "talvenko.veloria.premium_sub";
    static constexpr std::string_view PremiumSubTrial = "talvenko.veloria.premium_sub_trial";

    /// `store`, when given, is asked whether a permanent product or a subscription really is owned.
    void Inject(platform::IStore& store) { _store = &store; }

    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& AdTickets() const override {
        return _adTickets;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& TryUseAdTickets() const override {
        return _tryUseAdTickets;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsPayer() const override { return _isPayer; }
    [[nodiscard]] bool IsAdsFree() const override { return _isAdsFree || HasPremium(); }
    [[nodiscard]] float SoftMultiplier() const override { return HasPremium() ? 2.0f : _softMultiplier; }
    [[nodiscard]] std::int32_t MaxIdleMinutes() const override {
        return HasPremium() ? 720 : _maxIdleMinutes;
    }
    [[nodiscard]] float ExperienceMultiplier() const override {
        return HasPremium() ? 2.0f : _experienceMultiplier;
    }
    [[nodiscard]] bool HasPremium() const override;
    void SetTryToUseAdTickets(bool use) override { _tryUseAdTickets.Set(use); }
    /// Developer tools: the entitlements as given, without a purchase.
    void CheatSetEntitlements(bool adsFree, std::int32_t maxIdleMinutes, float softMultiplier,
                              float experienceMultiplier) {
        _isAdsFree = adsFree;
        _maxIdleMinutes = maxIdleMinutes;
        _softMultiplier = softMultiplier;
        _experienceMultiplier = experienceMultiplier;
    }
    bool TryPurchase(std::string_view productId) override;
    void OnAdTicketUsed() override;
    void OnReceiveReward(const OnGetReward& reward) override;
    [[nodiscard]] SerializedBillInfo Serialize() const override;
    void Deserialize(const SerializedBillInfo& info) override;

private:
    [[nodiscard]] bool StoreReportsPurchased(std::string_view productId) const;
    static void SwitchOffAdTicketButtons();

    platform::IStore* _store = nullptr;
    bool _isAdsFree = false;
    float _softMultiplier = 1;
    std::int32_t _maxIdleMinutes = 360;
    float _experienceMultiplier = 1;
    engine::Property<std::int32_t> _adTickets{0};
    engine::Property<bool> _tryUseAdTickets{false};
    engine::Property<bool> _isPayer{false};
};

}  // namespace veloria
