#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"
#include "game/framework/seams/i_offers.h"
#include "game/monetisation/offers/offer_trigger.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Container;
}  // namespace engine

namespace veloria {

class IBillsData;

/// One offer at run time. It waits for its triggers, stays active for its configured minutes, then waits
/// again, cools down or completes; it counts purchases, grants its rewards when bought, and writes and
/// restores its own save record with its triggers' progress. Time moves by `OnSecond`, once a second of game
/// time while the model lives; state starts are unix milliseconds of the game clock, so timed states go on
/// across restarts.
class OfferModel final : public IOfferModel, public engine::Owner {
public:
    /// The save record of one offer.
    struct Serialized {
        std::string Id;
        OfferState State = OfferState::None;
        std::vector<RewardConfig> Rewards;
        std::vector<OfferTrigger::Serialized> Triggers;
        std::int64_t StateStartTime = 0;
        std::int32_t PurchasedCount = 0;
        std::int32_t CyclesLeft = -1;
    };

    explicit OfferModel(IOfferConfig& config);
    ~OfferModel() override;
    void Inject(engine::Container& container, IFormulasService& formulas,
                IFormulasContainer& formulasContainer, IBillsData& billsData);

    // IOfferModel
    [[nodiscard]] const std::string& Id() const override { return _config.Id(); }
    [[nodiscard]] const IOfferConfig& Config() const override { return _config; }
    [[nodiscard]] const engine::ReadOnlyProperty<OfferState>& State() const override { return _state; }
    [[nodiscard]] std::int64_t StateStartTime() const override { return _stateStartTime; }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& LeftDuration() const override {
        return _leftDuration;
    }
    [[nodiscard]] bool IsAtShowingCoolDown() const override { return _showingCooldownSeconds > 0; }
    [[nodiscard]] const std::vector<RewardConfig>& Rewards() override;
    [[nodiscard]] std::int32_t PurchasedCount() const override { return _purchasedCount; }
    void CheckTimings() override;
    [[nodiscard]] std::string GetInfo() const override;
    [[nodiscard]] std::string GetStoreProductName() const override;
    void OnPurchase() override;
    void TryForceTimings() override;
    void TryForceActivation() override;
    void TryFinishTimer() override;
    void TryCancel() override;
    void StartShowingCooldown() override;
    void Dispose() override;

    [[nodiscard]] Serialized Serialize() const;
    void Deserialize(const Serialized& record);
    /// One second of game time has passed.
    void OnSecond();
    [[nodiscard]] bool IsDisposed() const { return _disposed; }
    /// The trigger objects of the current waiting period (developer tools and tests read them).
    [[nodiscard]] const std::vector<std::unique_ptr<OfferTrigger>>& Triggers() const { return _triggers; }

private:
    void SetState(OfferState state);
    void SwitchToNextState();
    void Complete();
    void WaitOffer();
    void SubscribeTriggers(bool createActualTriggers);
    void DisposeTriggers();
    void CheckActivation(const OfferTrigger& emitted);
    void ActivateOffer();
    void RefreshRewards();
    void StepShowingCooldown();
    [[nodiscard]] std::int64_t GetStateEndTime(std::int32_t minutes) const;
    [[nodiscard]] bool HasPremium() const;

    IOfferConfig& _config;
    engine::Container* _diContainer = nullptr;
    IFormulasService* _formulas = nullptr;
    IFormulasContainer* _formulasContainer = nullptr;
    IBillsData* _billsData = nullptr;

    engine::Property<OfferState> _state{OfferState::None};
    engine::Property<std::int32_t> _leftDuration{0};
    std::vector<engine::Subscription> _triggersDisposable;
    std::vector<RewardConfig> _rewards;
    std::vector<std::unique_ptr<OfferTrigger>> _triggers;
    std::int32_t _cyclesLeft = -1;
    std::int32_t _showingCooldownSeconds = 0;
    std::int64_t _stateStartTime = 0;
    std::int32_t _purchasedCount = 0;
    bool _disposed = false;
    bool _arming = false;
    /// The triggers are armed at the next second instead of now (a period that ended inside its own start).
    bool _armAtNextSecond = false;
    std::int32_t _activationDepth = 0;
};

BOOST_DESCRIBE_STRUCT(OfferModel::Serialized, (),
                      (Id, State, Rewards, Triggers, StateStartTime, PurchasedCount, CyclesLeft))

}  // namespace veloria
