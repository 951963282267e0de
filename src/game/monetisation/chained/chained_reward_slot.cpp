#include "game/monetisation/chained/chained_reward_slot.h"

#include "engine/core/log.h"
#include "game/framework/helpers/weighted_random.h"
#include "game/framework/localization/localization.h"
#include "game/monetisation/chained/chained_rewards_configs_holder.h"

#include <algorithm>

namespace veloria {

ChainedRewardSlot::ChainedRewardSlot(std::int32_t index, const IChainedRewardsConfigsHolder& configs,
                                     std::function<std::string(const std::string&)> priceOf,
                                     engine::Random& random,
                                     std::function<std::int32_t(const IChainedRewardSlot&)> relativeIndex)
    : _priceOf(std::move(priceOf)),
      _random(random),
      _relativeIndex(std::move(relativeIndex)),
      _possibleRewards(configs.GetConfigs(index)),
      _index(index) {
    _isFree = !_possibleRewards.empty() && _possibleRewards.front()->IsFree;
    if (!_possibleRewards.empty() && !_isFree) _productId = configs.GetProductId(index);
}

bool ChainedRewardSlot::IsActual() const {
    const ChainedRewardSlotState state = _state.Value();
    return state == ChainedRewardSlotState::Locked || state == ChainedRewardSlotState::Current;
}

std::string ChainedRewardSlot::PriceTag() const {
    if (_isFree) return Localization::Instance()->GetText("FREE");
    return _priceOf(_productId);
}

IChainedRewardSlot& ChainedRewardSlot::GenerateRewards(std::optional<RewardType> previous,
                                                       const std::vector<RewardType>* disfavoured,
                                                       bool influencersUnlocked) {
    _rewards.clear();
    std::int32_t wanted = 0;
    for (const ChainedRewardConfig* reward : _possibleRewards)
        wanted = std::max(wanted, reward->RewardsCount);
    std::vector<ChainedRewardConfig*> candidates;
    for (ChainedRewardConfig* reward : _possibleRewards)
        if (reward->Type != RewardType::Lootbox || influencersUnlocked) candidates.push_back(reward);
    // Consecutive slots avoid repeating the type that ended the slot before, while enough remain.
    if (previous && static_cast<std::size_t>(wanted) < candidates.size())
        std::erase_if(candidates,
                      [&](const ChainedRewardConfig* reward) { return reward->Type == *previous; });
    while (_rewards.size() < static_cast<std::size_t>(wanted) && !candidates.empty()) {
        std::vector<float> weights;
        for (const ChainedRewardConfig* reward : candidates) {
            const bool disliked =
                disfavoured && std::ranges::find(*disfavoured, reward->Type) != disfavoured->end();
            weights.push_back(disliked ? 0.5f : 1.0f);
        }
        const int picked = GetRandomItemIndex(std::span<const float>(weights), _random);
        const auto at =
            static_cast<std::size_t>(std::clamp<int>(picked, 0, static_cast<int>(candidates.size()) - 1));
        _rewards.push_back(candidates[at]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return *this;
}

IChainedRewardSlot& ChainedRewardSlot::SetIncomeValue(
    const engine::ReadOnlyProperty<float>& incomePerMinute) {
    for (ChainedRewardConfig* reward : _rewards) reward->SetIncomeValue(incomePerMinute);
    return *this;
}

std::optional<SerializedChainedRewardSlot> ChainedRewardSlot::Serialize() const {
    if (!IsActual()) return std::nullopt;
    SerializedChainedRewardSlot record;
    record.Index = _index;
    record.State = static_cast<std::int32_t>(_state.Value());
    for (const ChainedRewardConfig* reward : _rewards)
        record.Rewards.push_back(static_cast<std::int32_t>(reward->Type));
    return record;
}

IChainedRewardSlot& ChainedRewardSlot::Deserialize(const SerializedChainedRewardSlot& record) {
    // One possible reward for each saved type, in saved order: a slot holding a type twice restores both
    // entries, and one holding it once restores one.
    _rewards.clear();
    std::vector<ChainedRewardConfig*> left = _possibleRewards;
    for (const std::int32_t type : record.Rewards) {
        const auto found = std::ranges::find_if(left, [type](const ChainedRewardConfig* reward) {
            return static_cast<std::int32_t>(reward->Type) == type;
        });
        if (found == left.end()) {
            engine::log::Error("The chained sale's slot {} has no reward of type {} any more; it is left out",
                               _index, type);
            continue;
        }
        _rewards.push_back(*found);
        left.erase(found);
    }
    const bool current = record.State == static_cast<std::int32_t>(ChainedRewardSlotState::Current);
    _state.Set(current ? ChainedRewardSlotState::Current : ChainedRewardSlotState::Locked);
    return *this;
}

}  // namespace veloria
