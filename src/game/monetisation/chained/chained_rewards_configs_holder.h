#pragma once

#include "game/events/bigevents/checkpoint_reward.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// One possible reward of one slot of the chained sale.
class ChainedRewardConfig final : public CheckpointReward {
public:
    ChainedRewardConfig() = default;
    ChainedRewardConfig(RewardType type, std::string numFormula, veloria::Rarity rarity,
                        std::int32_t slotIndex, bool isFree, std::int32_t rewardsCount)
        : CheckpointReward(type, std::move(numFormula), rarity),
          SlotIndex(slotIndex),
          IsFree(isFree),
          RewardsCount(rewardsCount) {}

    /// From 1.
    std::int32_t SlotIndex = 0;
    /// The slot's first entry decides for the whole slot.
    bool IsFree = false;
    /// How many rewards the slot draws; the largest among the slot's entries counts.
    std::int32_t RewardsCount = 1;
};

/// The chained sale's design: its trigger, timings, paid products and every slot's possible rewards.
class IChainedRewardsConfigsHolder {
public:
    virtual ~IChainedRewardsConfigsHolder() = default;
    [[nodiscard]] virtual std::int32_t StartDelayInMins() const = 0;
    [[nodiscard]] virtual std::int32_t DurationInHours() const = 0;
    [[nodiscard]] virtual std::int32_t DelayInHours() const = 0;
    /// The chain's last slot.
    [[nodiscard]] virtual std::int32_t MaxSlotIndex() const = 0;
    /// The offer whose end starts the sale; empty for none.
    [[nodiscard]] virtual const std::string& TriggerOffer() const = 0;
    [[nodiscard]] virtual const std::string& TriggerToDoList() const = 0;
    /// Full store ids of the paid slots, in chain order.
    [[nodiscard]] virtual std::vector<std::string> PaidProductsIds() const = 0;
    /// The entries of that slot, in list order.
    [[nodiscard]] virtual std::vector<ChainedRewardConfig*> GetConfigs(std::int32_t slotIndex) const = 0;
    /// The full store id of a paid slot; empty when the design names none.
    [[nodiscard]] virtual std::string GetProductId(std::int32_t slotIndex) const = 0;
};

/// The design data of content/design/ChainedRewardsConfigsHolder.json.
class ChainedRewardsConfigsHolder final : public IChainedRewardsConfigsHolder {
public:
    ChainedRewardsConfigsHolder() = default;
    ~ChainedRewardsConfigsHolder() override;

    /// Reads and checks the design; on a mistake fills `error` and keeps what it had.
    bool Load(std::string_view json, std::string* error);

    [[nodiscard]] std::int32_t StartDelayInMins() const override { return 10; }
    [[nodiscard]] std::int32_t DurationInHours() const override { return 48; }
    [[nodiscard]] std::int32_t DelayInHours() const override { return 72; }
    [[nodiscard]] std::int32_t MaxSlotIndex() const override;
    [[nodiscard]] const std::string& TriggerOffer() const override { return _triggerOffer; }
    [[nodiscard]] const std::string& TriggerToDoList() const override { return _triggerToDoList; }
    [[nodiscard]] std::vector<std::string> PaidProductsIds() const override;
    [[nodiscard]] std::vector<ChainedRewardConfig*> GetConfigs(std::int32_t slotIndex) const override;
    [[nodiscard]] std::string GetProductId(std::int32_t slotIndex) const override;

private:
    std::string _triggerOffer;
    std::string _triggerToDoList = "TODOLIST_8";
    std::vector<std::string> _paidProductsIds;
    std::vector<std::unique_ptr<ChainedRewardConfig>> _configs;
};

}  // namespace veloria
