#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/random.h"
#include "game/framework/seams/i_offers.h"
#include "game/monetisation/chained/i_chained_rewards_service.h"

#include <functional>
#include <memory>

namespace engine {
template <class T>
class Lazy;
}  // namespace engine

namespace veloria {

class ChainedRewardSlot;
class IChainedRewardsConfigsHolder;
class IFeaturesAvailabilityService;
class IOffersService;
class IProductService;
class ISalonContainer;
class IStorePurchases;
class IToDoManager;
struct OnCloseWindow;
struct StoreProduct;

/// The chained rewards sale. Its trigger (the trigger offer shown to its end, or the trigger to-do list
/// completed) starts a pause of 10 minutes; then runs of 48 hours, each with a fresh chain, alternate with
/// pauses of 72 hours. A paid slot is bought with the payload "chain:" and its index, so its purchase is
/// granted by whoever is running when the store answers: the slot itself while it is current, otherwise
/// its rewards alone.
class ChainedRewardsService final : public IChainedRewardsService, public engine::Owner {
public:
    static constexpr std::size_t MIN_SLOTS_COUNT = 6;
    static constexpr std::string_view kPurchaseSource = "vip_offer";

    struct Services {
        /// The state of the offer with an id, or none when there is no such offer.
        std::function<const engine::ReadOnlyProperty<OfferState>*(std::string_view)> offerState;
        std::function<bool(std::string_view)> isToDoListCompleted;
        const IChainedRewardsConfigsHolder& configs;
        const engine::ReadOnlyProperty<float>& incomePerMinute;
        IFeaturesAvailabilityService& features;
        IStorePurchases& purchases;
        /// The store's price text of a product.
        std::function<std::string(const std::string&)> priceOf;
        /// The popup, resolved on first use (it needs this service too).
        std::function<IChainedRewardsPopup&()> popup;
    };

    explicit ChainedRewardsService(engine::Random& random);
    ~ChainedRewardsService() override;
    void Inject(IOffersService& offers, const IChainedRewardsConfigsHolder& configs, ISalonContainer& salon,
                IFeaturesAvailabilityService& features, IToDoManager& toDo, IStorePurchases& purchases,
                IProductService& products, engine::Lazy<IChainedRewardsPopup> popup);
    void Construct(Services services);

    [[nodiscard]] bool IsActive() const override { return _state.Value() == ChainedRewardsState::Active; }
    [[nodiscard]] const engine::ReadOnlyProperty<ChainedRewardsState>& State() const override {
        return _state;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int32_t>& LeftStateTime() const override {
        return _leftStateTime;
    }
    [[nodiscard]] const engine::ReactiveCollection<IChainedRewardSlot*>& Slots() const override {
        return _slotViews;
    }
    [[nodiscard]] std::int64_t StateEndTime() const override { return _stateEndTime; }
    void TryClaim(IChainedRewardSlot& slot) override;
    [[nodiscard]] SerializedChainedRewards Serialize() const override;
    void Deserialize(const SerializedChainedRewards* record) override;
    [[nodiscard]] std::int32_t GetActualRelativeSlotIndex(const IChainedRewardSlot& slot) const override;
    [[nodiscard]] std::optional<std::int64_t> GetOfferActivationTime() const override;

    /// The frame's timing step.
    void Tick();
    /// Stops listening with the scene.
    void Dispose();

    /// Developer tools: starts a run now, ends the run now, or ends the current state in `seconds`.
    void CheatForceActivation();
    void CheatForceDeactivation();
    void CheatSkipStateTime(std::int32_t seconds);

private:
    void SetState(ChainedRewardsState state, std::int64_t endTime);
    void UpdateStateTime();
    void HandleTriggersState();
    void OnTriggered();
    void RunDelayedState(bool first);
    void OnStarted();
    void OnEnded();
    void ClearSlots();
    void GenerateSlots();
    ChainedRewardSlot* GenerateNewSlot();
    [[nodiscard]] std::unique_ptr<ChainedRewardSlot> MakeSlot(std::int32_t index);
    [[nodiscard]] ChainedRewardSlot* FindSlot(std::int32_t index) const;
    void Grant(ChainedRewardSlot& slot);
    void GiveRewards(const std::vector<ChainedRewardConfig*>& rewards) const;
    void OnPurchase(const StoreProduct& product);
    void OnWindowClosed(const OnCloseWindow& closed);
    [[nodiscard]] std::size_t ActualCount() const;
    [[nodiscard]] bool InfluencersUnlocked() const;

    engine::Random& _random;
    std::unique_ptr<Services> _services;
    engine::Property<ChainedRewardsState> _state{ChainedRewardsState::Waiting};
    engine::Property<std::int32_t> _leftStateTime{0};
    std::unique_ptr<engine::Lifetime> _triggers;
    std::unique_ptr<engine::Lifetime> _stateLifetime;
    std::vector<std::unique_ptr<ChainedRewardSlot>> _slots;
    engine::ReactiveCollection<IChainedRewardSlot*> _slotViews;
    std::int64_t _stateEndTime = 0;
};

}  // namespace veloria
