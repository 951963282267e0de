#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"
#include "game/framework/rewards/rarity.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/rewards/reward_type.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace veloria {

/// One reward of a checkpoint's pool: a kind, an amount text and a lootbox rarity. The amount text is a
/// constant ("250") or a number of minutes of the salon's income ("b*5"), kept up to date while the income
/// changes once an income is given.
class CheckpointReward : public engine::Owner {
public:
    CheckpointReward() = default;
    CheckpointReward(RewardType type, std::string numFormula, veloria::Rarity rarity);
    ~CheckpointReward() override;

    RewardType Type = RewardType::None;
    std::string NumFormula;
    veloria::Rarity Rarity = veloria::Rarity::None;

    /// The current amount; an income-based amount stays 0 until an income is given.
    [[nodiscard]] const engine::ReadOnlyProperty<std::int64_t>& RewardNum();
    /// Follows `incomePerMinute` for an income-based amount. A second call with the same income does
    /// nothing; a call with another income (the salon of a reloaded scene) replaces the earlier one.
    void SetIncomeValue(const engine::ReadOnlyProperty<float>& incomePerMinute);
    /// The grant: the kind, the rarity's name as data for a lootbox, and the current amount.
    [[nodiscard]] RewardConfig ToRewardConfig();
    /// The same kind, text and rarity with the current amount, following no income.
    [[nodiscard]] std::unique_ptr<CheckpointReward> GetCopy();
    /// Adds `other`'s amount when it is the same kind (and, for a lootbox, the same rarity).
    bool TryCombine(CheckpointReward* other);
    /// "Soft None 250".
    [[nodiscard]] std::string ToString();
    /// Stops following the income.
    void Dispose();

private:
    void Resolve();

    engine::Property<std::int64_t> _rewardNum{0};
    engine::Subscription _incomeSubscription;
    const engine::ReadOnlyProperty<float>* _income = nullptr;
    std::optional<float> _baseValue;
    std::optional<bool> _isConstantValue;
};

}  // namespace veloria
