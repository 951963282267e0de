#pragma once

#include "engine/data/json_value.h"
#include "game/framework/seams/i_offers.h"
#include "game/monetisation/offers/offer_trigger.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// One offer of the design data. The triggers are stored as configured prototypes; every enumeration of
/// `TriggersCopies` copies them afresh.
class OfferConfig final : public IOfferConfig {
public:
    /// Reads one entry of the offer catalogue; false with the reason (naming the offer) when it does not fit,
    /// or when a trigger's kind is unknown.
    bool Load(const engine::JsonValue& json, std::string* error);

    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] std::int32_t ArtVariant() const override { return _artVariant; }
    [[nodiscard]] std::int32_t Duration() const override { return _duration; }
    [[nodiscard]] bool HasCustomWindow() const override { return _hasCustomWindow; }
    [[nodiscard]] bool RequireNoVIP() const override { return _requireNoVIP; }
    [[nodiscard]] OfferCooldownType CooldownType() const override { return _cooldownType; }
    [[nodiscard]] std::int32_t CooldownDuration() const override { return _cooldownDuration; }
    [[nodiscard]] const std::vector<RewardConfig>& Rewards() const override { return _rewards; }
    [[nodiscard]] std::vector<std::unique_ptr<OfferTrigger>> TriggersCopies() const override;
    [[nodiscard]] OfferPriceTier PriceTier() const override { return _tier; }
    [[nodiscard]] OfferShowingType ShowingType() const override { return _showingType; }
    [[nodiscard]] bool HasShowingCooldown() const override { return _hasShowingCooldown; }
    [[nodiscard]] std::int32_t ShowingCooldown() const override { return _showingCooldown; }
    [[nodiscard]] std::int32_t ActivationCyclesNum() const override { return _activationCyclesNum; }
    [[nodiscard]] bool HasFormulas() const override { return _hasFormulas; }
    [[nodiscard]] bool ShowInHUD() const override { return _showInHUD; }
    void ApplyFormulasToOffer(IFormulasService& formulas, IFormulasContainer& container) override;

    /// Adds a configured trigger (the catalogue's loader and tests build offers with it).
    void AddTrigger(std::unique_ptr<OfferTrigger> trigger) { _triggers.push_back(std::move(trigger)); }

private:
    std::string _id;
    std::int32_t _artVariant = 0;
    bool _hasFormulas = false;
    bool _showInHUD = false;
    std::vector<RewardConfig> _rewards;
    std::int32_t _duration = 0;
    OfferCooldownType _cooldownType = OfferCooldownType::None;
    std::int32_t _cooldownDuration = 0;
    OfferPriceTier _tier = OfferPriceTier::first_tier;
    bool _hasCustomWindow = false;
    bool _requireNoVIP = false;
    bool _hasShowingCooldown = false;
    std::int32_t _activationCyclesNum = -1;
    std::int32_t _showingCooldown = 0;
    OfferShowingType _showingType = OfferShowingType::None;

    std::vector<std::unique_ptr<OfferTrigger>> _triggers;

    BOOST_DESCRIBE_CLASS(OfferConfig, (), (), (),
                         (_id, _artVariant, _hasFormulas, _showInHUD, _rewards, _duration, _cooldownType,
                          _cooldownDuration, _tier, _hasCustomWindow, _requireNoVIP, _hasShowingCooldown,
                          _activationCyclesNum, _showingCooldown, _showingType))
};

/// The offer catalogue: every offer of the game, in list order.
class OffersServiceConfig {
public:
    /// Reads the catalogue's JSON text (`_configs`); false with the reason when an entry does not fit.
    bool Load(std::string_view text, std::string* error);
    void Add(std::unique_ptr<OfferConfig> config) { _configs.push_back(std::move(config)); }

    [[nodiscard]] std::vector<std::string> AllOffers() const;
    /// The first offer with exactly this id, or none.
    [[nodiscard]] OfferConfig* GetConfig(std::string_view id) const;

private:
    std::vector<std::unique_ptr<OfferConfig>> _configs;
};

/// A new trigger of the kind its design-data wrapper names ("RewardedAdTriggerWrapper"), or none for an
/// unknown kind.
[[nodiscard]] std::unique_ptr<OfferTrigger> MakeOfferTrigger(std::string_view wrapperName);
/// Adds a trigger kind that design data may name by `wrapperName`, beside the game's own (tools' triggers).
void RegisterOfferTrigger(std::string wrapperName, std::function<std::unique_ptr<OfferTrigger>()> make);

}  // namespace veloria
