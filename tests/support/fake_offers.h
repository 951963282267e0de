/*
 * Provides offers, their configurations, the service that lists them and the popup that opens
 * them, all in memory. A test builds FakeOffer objects, sets their public state and puts their
 * addresses into the service's active list; the code under test then finds them through the
 * interfaces, and the popup records what it was asked to open. The offers stay owned by the test
 * and must outlive the service's and popup's use of them. Timing, purchase and activation calls do
 * nothing, so state changes only when the test sets it.
 */
#pragma once

#include "engine/reactive/property.h"
#include "game/framework/seams/i_offers.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace veloria::testing {

// Offers as the HUD sees them: configurations, models, the service and the popup, each set by the test.

class FakeOfferConfig final : public IOfferConfig {
public:
    // Id and HUD visibility are fixed here, while `showingType` can be changed later.
    FakeOfferConfig(std::string id, bool showInHud) : _id(std::move(id)), _showInHud(showInHud) {}
    const std::string& Id() const override { return _id; }
    std::int32_t ArtVariant() const override { return 0; }
    std::int32_t Duration() const override { return 0; }
    bool HasCustomWindow() const override { return false; }
    bool RequireNoVIP() const override { return false; }
    OfferCooldownType CooldownType() const override { return OfferCooldownType::None; }
    std::int32_t CooldownDuration() const override { return 0; }
    const std::vector<RewardConfig>& Rewards() const override { return _rewards; }
    std::vector<std::unique_ptr<OfferTrigger>> TriggersCopies() const override { return {}; }
    OfferPriceTier PriceTier() const override { return OfferPriceTier::first_tier; }
    OfferShowingType ShowingType() const override { return showingType; }
    bool HasShowingCooldown() const override { return false; }
    std::int32_t ShowingCooldown() const override { return 0; }
    std::int32_t ActivationCyclesNum() const override { return -1; }
    bool HasFormulas() const override { return false; }
    bool ShowInHUD() const override { return _showInHud; }
    void ApplyFormulasToOffer(IFormulasService&, IFormulasContainer&) override {}

    OfferShowingType showingType = OfferShowingType::None;

private:
    std::string _id;
    bool _showInHud;
    // Nothing in this class fills the list, so the configuration offers no rewards.
    std::vector<RewardConfig> _rewards;
};

class FakeOffer final : public IOfferModel {
public:
    // Builds the configuration in place, visible in the HUD unless the test says otherwise.
    FakeOffer(std::string id, bool showInHud = true) : _config(std::move(id), showInHud) {}
    const std::string& Id() const override { return _config.Id(); }
    const IOfferConfig& Config() const override { return _config; }
    const engine::ReadOnlyProperty<OfferState>& State() const override { return state; }
    std::int64_t StateStartTime() const override { return startTime; }
    const engine::ReadOnlyProperty<std::int32_t>& LeftDuration() const override { return left; }
    bool IsAtShowingCoolDown() const override { return false; }
    // Returns the offer's own list, not the one in its configuration; both are empty.
    const std::vector<RewardConfig>& Rewards() override { return _rewards; }
    std::int32_t PurchasedCount() const override { return 0; }
    void CheckTimings() override {}
    std::string GetInfo() const override { return {}; }
    std::string GetStoreProductName() const override { return {}; }
    void OnPurchase() override {}
    void TryForceTimings() override {}
    void TryForceActivation() override {}
    void TryFinishTimer() override {}
    void TryCancel() override {}
    void StartShowingCooldown() override {}
    void Dispose() override {}
    // Writable access for the test, mainly to set `showingType`; the interface's Config gives a
    // const view of the same object.
    FakeOfferConfig& config() { return _config; }
    // Set by the test; code that holds the reference from State sees the new value.
    engine::Property<OfferState> state{OfferState::Waiting};
    engine::Property<std::int32_t> left{0};
    std::int64_t startTime = 0;

private:
    FakeOfferConfig _config;
    std::vector<RewardConfig> _rewards;
};

class FakeOffers final : public IOffersService {
public:
    // Returns a copy of the list, so a caller may go through it while the test changes `active`.
    // The pointers still lead to the same offers.
    std::vector<IOfferModel*> ActiveOffers() const override { return active; }
    const engine::ReadOnlyProperty<bool>& IsInitialized() const override { return initialized; }
    // Finds nothing even for an id that is in `active`; offers are reached through the list or by
    // showing type.
    IOfferModel* GetOffer(std::string_view) const override { return nullptr; }
    IOfferModel* GetAvailableOfferWithShowingType(OfferShowingType type) const override {
        // The first match in list order wins. If the first offer has the right type but is not
        // active and the second has both, the second is returned; with no match the result is
        // null.
        for (IOfferModel* offer : active)
            if (offer->IsActive() && offer->Config().ShowingType() == type) return offer;
        return nullptr;
    }
    void TryForceTimings(const std::vector<OfferState>&) override {}
    bool IsProductRelativeToOffer(std::string_view) const override { return false; }
    // Holds plain pointers without owning them.
    std::vector<IOfferModel*> active;
    // Starts as false, so a test can also cover the time before the offers are ready by setting it
    // later.
    engine::Property<bool> initialized{false};
};

/// Records which offer a button asked to show.
class FakePopup final : public IOfferPopup {
public:
    void OpenOfferFromSource(std::string source, IOfferModel& offer) override {
        // Keeps the address and not a copy, so a test can check that exactly its own offer was
        // opened.
        opened.emplace_back(std::move(source), &offer);
    }
    std::vector<std::pair<std::string, IOfferModel*>> opened;
};

}  // namespace veloria::testing
