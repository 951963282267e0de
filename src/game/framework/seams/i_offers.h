#pragma once

#include "engine/reactive/property.h"
#include "game/framework/rewards/reward_config.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

class IFormulasContainer;
class IFormulasService;
class OfferTrigger;

enum class OfferState : std::int32_t { None = 0, Waiting = 1, Active = 2, Cooldown = 3, Completed = 4 };
BOOST_DESCRIBE_ENUM(OfferState, None, Waiting, Active, Cooldown, Completed)

/// When an offer's window opens by itself; an offer may combine the flags.
enum class OfferShowingType : std::int32_t {
    None = 0,
    OnActivation = 1,
    OnCloseEquipmentInfoWindow = 2,
    OnFailedPurchase = 4,
    OnStartSession = 8,
    OnFinishShowingCoolDown = 16,
    OnCloseInfluencersWindow = 32,
};
BOOST_DESCRIBE_ENUM(OfferShowingType, None, OnActivation, OnCloseEquipmentInfoWindow, OnFailedPurchase,
                    OnStartSession, OnFinishShowingCoolDown, OnCloseInfluencersWindow)

[[nodiscard]] constexpr bool HasFlag(OfferShowingType value, OfferShowingType flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

/// What follows an offer's active period: waiting for the triggers again, a timed cooldown, or the end.
enum class OfferCooldownType : std::int32_t { None = 0, Delayed = 1, Single = 2 };
BOOST_DESCRIBE_ENUM(OfferCooldownType, None, Delayed, Single)

/// The store price tier; the names are parts of the store's product ids. `free` is claimed without the store.
enum class OfferPriceTier : std::int32_t { first_tier = 0, second_tier = 1, starter_pack = 2, free = 3 };
BOOST_DESCRIBE_ENUM(OfferPriceTier, first_tier, second_tier, starter_pack, free)

/// The store's product id that sells an offer of `tier` to a player who has (`payer`) or has not paid before;
/// "free" for the free tier, which the store never sees.
[[nodiscard]] inline std::string OfferStoreProductId(OfferPriceTier tier, bool payer) {
    constexpr std::string_view kPrefix = "talvenko.veloria.";
    switch (tier) {
        case OfferPriceTier::free:
            return "free";
        case OfferPriceTier::starter_pack:
            return std::string(kPrefix) + (payer ? "starter_pack_paid" : "starter_pack");
        case OfferPriceTier::second_tier:
            return std::string(kPrefix) + (payer ? "offer_second_tier_payer" : "offer_second_tier_nonpayer");
        case OfferPriceTier::first_tier:
            break;
    }
    return std::string(kPrefix) + (payer ? "offer_first_tier_payer" : "offer_first_tier_nonpayer");
}

/// One offer as the designers describe it: its rewards, its triggers, how long it lasts, what follows it, its
/// price tier and when its window opens by itself.
class IOfferConfig {
public:
    virtual ~IOfferConfig() = default;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual std::int32_t ArtVariant() const = 0;
    /// Minutes.
    [[nodiscard]] virtual std::int32_t Duration() const = 0;
    [[nodiscard]] virtual bool HasCustomWindow() const = 0;
    [[nodiscard]] virtual bool RequireNoVIP() const = 0;
    [[nodiscard]] virtual OfferCooldownType CooldownType() const = 0;
    /// Minutes.
    [[nodiscard]] virtual std::int32_t CooldownDuration() const = 0;
    [[nodiscard]] virtual const std::vector<RewardConfig>& Rewards() const = 0;
    /// Fresh copies of the configured triggers, in list order; every call makes new ones.
    [[nodiscard]] virtual std::vector<std::unique_ptr<OfferTrigger>> TriggersCopies() const = 0;
    [[nodiscard]] virtual OfferPriceTier PriceTier() const = 0;
    [[nodiscard]] virtual OfferShowingType ShowingType() const = 0;
    [[nodiscard]] virtual bool HasShowingCooldown() const = 0;
    /// Minutes.
    [[nodiscard]] virtual std::int32_t ShowingCooldown() const = 0;
    /// Activations allowed with a timed cooldown; negative is unlimited.
    [[nodiscard]] virtual std::int32_t ActivationCyclesNum() const = 0;
    [[nodiscard]] virtual bool HasFormulas() const = 0;
    [[nodiscard]] virtual bool ShowInHUD() const = 0;
    /// Recomputes the duration and reward amounts from the offer's formulas (in memory only).
    virtual void ApplyFormulasToOffer(IFormulasService& formulas, IFormulasContainer& container) = 0;
};

/// One offer at run time: a small state machine that waits for its triggers, stays active for a while, then
/// waits again, cools down or completes.
class IOfferModel {
public:
    virtual ~IOfferModel() = default;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual const IOfferConfig& Config() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<OfferState>& State() const = 0;
    /// Unix milliseconds of the game clock at which the current state began; 0 when never set.
    [[nodiscard]] virtual std::int64_t StateStartTime() const = 0;
    /// Whole seconds left in the current timed state.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<std::int32_t>& LeftDuration() const = 0;
    [[nodiscard]] bool IsActive() const { return State().Value() == OfferState::Active; }
    [[nodiscard]] virtual bool IsAtShowingCoolDown() const = 0;
    /// The rewards of the current or last activation (refreshed from the formulas first).
    [[nodiscard]] virtual const std::vector<RewardConfig>& Rewards() = 0;
    [[nodiscard]] virtual std::int32_t PurchasedCount() const = 0;
    /// Re-evaluates the current state against the clock.
    virtual void CheckTimings() = 0;
    /// A developer text: the id, the state, its start, one line per trigger.
    [[nodiscard]] virtual std::string GetInfo() const = 0;
    /// The store's product id for this offer's tier, or "free".
    [[nodiscard]] virtual std::string GetStoreProductName() const = 0;
    /// The offer was bought: counts it, grants its rewards and moves on.
    virtual void OnPurchase() = 0;
    virtual void TryForceTimings() = 0;
    virtual void TryForceActivation() = 0;
    virtual void TryFinishTimer() = 0;
    virtual void TryCancel() = 0;
    virtual void StartShowingCooldown() = 0;
    virtual void Dispose() = 0;

    /// The offer's configuration asks for a HUD button.
    [[nodiscard]] bool ShowInHUD() const { return Config().ShowInHUD(); }
};

/// Every offer of the game: which are active, which has an id, which opens on an occasion.
class IOffersService {
public:
    /// The text that marks the influencer offer's id.
    static constexpr std::string_view INFLUENCER_OFFER = "legendaryinfluencer";
    /// The influencer shown on the influencer offer's HUD button.
    static constexpr std::string_view INFLUENCER_OFFER_ID = "InfluencerEpic1";

    virtual ~IOffersService() = default;
    /// Windows wait for it before they listen to offer events.
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsInitialized() const = 0;
    /// The active offers, earliest started first.
    [[nodiscard]] virtual std::vector<IOfferModel*> ActiveOffers() const = 0;
    /// None when no offer has the id.
    [[nodiscard]] virtual IOfferModel* GetOffer(std::string_view id) const = 0;
    /// The first active offer whose showing type is exactly `type` and that is not in its showing cooldown.
    [[nodiscard]] virtual IOfferModel* GetAvailableOfferWithShowingType(OfferShowingType type) const = 0;
    /// Developer hook: every offer in each given state, in order, moves to its next state.
    virtual void TryForceTimings(const std::vector<OfferState>& states) = 0;
    /// The store product id (with its prefix) is one that an offer sells.
    [[nodiscard]] virtual bool IsProductRelativeToOffer(std::string_view storeProductId) const = 0;
};

/// The offer popup, for the HUD buttons, the shop's slots, the shortage confirmation and the equipment window
/// that show an offer at once.
class IOfferPopup {
public:
    virtual ~IOfferPopup() = default;
    /// Shows `offer` at once, announced with `source`.
    virtual void OpenOfferFromSource(std::string source, IOfferModel& offer) = 0;
};

}  // namespace veloria
