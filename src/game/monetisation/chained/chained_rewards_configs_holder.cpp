#include "game/monetisation/chained/chained_rewards_configs_holder.h"

#include "engine/core/log.h"
#include "engine/data/json_describe.h"

#include <boost/describe/class.hpp>

#include <fmt/format.h>
#include <algorithm>
#include <optional>

namespace veloria {

namespace {

constexpr std::string_view kProductPrefix = "talvenko.veloria.";

struct EntryRecord {
    RewardType Type = RewardType::None;
    std::string NumFormula;
    veloria::Rarity Rarity = veloria::Rarity::None;
    std::int32_t SlotIndex = 0;
    bool IsFree = false;
    std::int32_t RewardsCount = 1;
};
BOOST_DESCRIBE_STRUCT(EntryRecord, (), (Type, NumFormula, Rarity, SlotIndex, IsFree, RewardsCount))

struct HolderRecord {
    std::string _triggerOffer;
    std::string _triggerToDoList = "TODOLIST_8";
    std::vector<std::string> _paidProductsIds;
    std::vector<EntryRecord> _configs;
};
BOOST_DESCRIBE_STRUCT(HolderRecord, (), (_triggerOffer, _triggerToDoList, _paidProductsIds, _configs))

}  // namespace

ChainedRewardsConfigsHolder::~ChainedRewardsConfigsHolder() {
    // The entries stop following the income with the design data.
    for (const auto& config : _configs) config->Dispose();
}

bool ChainedRewardsConfigsHolder::Load(std::string_view json, std::string* error) {
    const auto record = engine::FromJsonText<HolderRecord>(json, error);
    if (!record) return false;
    if (record->_configs.empty()) {
        if (error) *error = "the chain has no slots";
        return false;
    }
    std::vector<std::unique_ptr<ChainedRewardConfig>> configs;
    for (std::size_t i = 0; i < record->_configs.size(); ++i) {
        const EntryRecord& entry = record->_configs[i];
        if (entry.SlotIndex < 1 || entry.RewardsCount < 1 || entry.Type == RewardType::None) {
            if (error)
                *error = fmt::format(
                    "entry {} of _configs needs a SlotIndex and a RewardsCount of 1 or more "
                    "and a reward type",
                    i + 1);
            return false;
        }
        configs.push_back(std::make_unique<ChainedRewardConfig>(
            entry.Type, entry.NumFormula, entry.Rarity, entry.SlotIndex, entry.IsFree, entry.RewardsCount));
    }
    for (const auto& config : _configs) config->Dispose();
    _triggerOffer = record->_triggerOffer;
    _triggerToDoList = record->_triggerToDoList;
    _paidProductsIds = record->_paidProductsIds;
    _configs = std::move(configs);
    return true;
}

std::int32_t ChainedRewardsConfigsHolder::MaxSlotIndex() const {
    std::int32_t max = 0;
    for (const auto& config : _configs) max = std::max(max, config->SlotIndex);
    return max;
}

std::vector<std::string> ChainedRewardsConfigsHolder::PaidProductsIds() const {
    std::vector<std::string> ids;
    ids.reserve(_paidProductsIds.size());
    for (const std::string& suffix : _paidProductsIds) ids.push_back(std::string(kProductPrefix) + suffix);
    return ids;
}

std::vector<ChainedRewardConfig*> ChainedRewardsConfigsHolder::GetConfigs(std::int32_t slotIndex) const {
    std::vector<ChainedRewardConfig*> entries;
    for (const auto& config : _configs)
        if (config->SlotIndex == slotIndex) entries.push_back(config.get());
    return entries;
}

std::string ChainedRewardsConfigsHolder::GetProductId(std::int32_t slotIndex) const {
    // Paid slots take the suffixes in chain order: the n-th group of paid entries the n-th suffix.
    std::int32_t counter = -1;
    std::optional<std::int32_t> previous;
    std::optional<std::int32_t> position;
    for (const auto& config : _configs) {
        if (config->IsFree) continue;
        if (config->SlotIndex != previous) ++counter;
        previous = config->SlotIndex;
        if (config->SlotIndex == slotIndex) {
            position = counter;
            break;
        }
    }
    const std::size_t at = static_cast<std::size_t>(position.value_or(0));
    if (at >= _paidProductsIds.size()) {
        engine::log::Error("The chained sale's slot {} has no product: _paidProductsIds holds {} suffixes",
                           slotIndex, _paidProductsIds.size());
        return {};
    }
    return std::string(kProductPrefix) + _paidProductsIds[at];
}

}  // namespace veloria
