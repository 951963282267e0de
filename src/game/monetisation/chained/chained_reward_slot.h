#pragma once

#include "engine/core/random.h"
#include "game/monetisation/chained/i_chained_rewards_service.h"

#include <functional>

namespace veloria {

class IChainedRewardsConfigsHolder;

/// One step of the chain: its possible rewards from the design, the ones drawn for this run, and its state.
class ChainedRewardSlot final : public IChainedRewardSlot {
public:
    /// `priceOf` answers the store's price text of a product; `relativeIndex` the slot's place among the
    /// actual slots of its chain.
    ChainedRewardSlot(std::int32_t index, const IChainedRewardsConfigsHolder& configs,
                      std::function<std::string(const std::string&)> priceOf, engine::Random& random,
                      std::function<std::int32_t(const IChainedRewardSlot&)> relativeIndex);

    [[nodiscard]] std::int32_t Index() const override { return _index; }
    [[nodiscard]] std::int32_t ActualRelativeIndex() const override { return _relativeIndex(*this); }
    [[nodiscard]] const engine::ReadOnlyProperty<ChainedRewardSlotState>& State() const override {
        return _state;
    }
    [[nodiscard]] const std::vector<ChainedRewardConfig*>& Rewards() const override { return _rewards; }
    [[nodiscard]] bool IsActual() const override;
    [[nodiscard]] bool IsFree() const override { return _isFree; }
    [[nodiscard]] const std::string& ProductId() const override { return _productId; }
    [[nodiscard]] std::string PriceTag() const override;
    IChainedRewardSlot& GenerateRewards(std::optional<RewardType> previous,
                                        const std::vector<RewardType>* disfavoured,
                                        bool influencersUnlocked) override;
    IChainedRewardSlot& SetIncomeValue(const engine::ReadOnlyProperty<float>& incomePerMinute) override;
    void Skip() override { _state.Set(ChainedRewardSlotState::Skipped); }
    void Unlock() override { _state.Set(ChainedRewardSlotState::Current); }
    void Claim() override { _state.Set(ChainedRewardSlotState::Claimed); }
    [[nodiscard]] std::optional<SerializedChainedRewardSlot> Serialize() const override;
    IChainedRewardSlot& Deserialize(const SerializedChainedRewardSlot& record) override;

    /// The design has at least one reward for this slot.
    [[nodiscard]] bool HasPossibleRewards() const { return !_possibleRewards.empty(); }

private:
    std::function<std::string(const std::string&)> _priceOf;
    engine::Random& _random;
    std::function<std::int32_t(const IChainedRewardSlot&)> _relativeIndex;
    std::vector<ChainedRewardConfig*> _possibleRewards;
    engine::Property<ChainedRewardSlotState> _state{ChainedRewardSlotState::Locked};
    std::int32_t _index = 0;
    std::vector<ChainedRewardConfig*> _rewards;
    bool _isFree = false;
    std::string _productId;
};

}  // namespace veloria
