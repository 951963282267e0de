/*
 * Merges, edits and prints reward entries made of a type, optional texts and two amounts. Combine
 * builds a new list and leaves its input alone, relying on TryCombine to decide which entries
 * belong together. The type, texts and exclusion key form an entry's identity, while the amounts
 * only add up.
 */
#include "game/framework/rewards/reward_config.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

namespace veloria {

// A value with no matching enumerator gives "Unknown", so the result is never null.
const char* RewardTypeName(RewardType type) { return boost::describe::enum_to_string(type, "Unknown"); }

RewardConfig::RewardConfig(RewardType type, std::optional<std::string> data,
                           std::optional<std::string> additionalData, std::int64_t numData, double doubleData,
                           std::optional<std::string> exclusionKey, bool hideInView)
    : _type(type),
      _data(std::move(data)),
      _additionalData(std::move(additionalData)),
      _exclusionKey(std::move(exclusionKey)),
      _numData(numData),
      _doubleData(doubleData),
      _hideInView(hideInView) {}

// An absent text reads as empty; the static string keeps the returned reference valid after the
// call.
const std::string& RewardConfig::TextOf(const std::optional<std::string>& text) {
    static const std::string empty;
    return text ? *text : empty;
}

// An absent text and an empty one count as different here. The hide flag is not compared, so this
// entry keeps its own. When the result is false, nothing has changed.
bool RewardConfig::TryCombine(const RewardConfig& other) {
    if (_type != other._type || _data != other._data || _additionalData != other._additionalData ||
        _exclusionKey != other._exclusionKey) {
        return false;
    }
    // Amounts of one grant kind never come near the 64-bit limit in play; saturate anyway so a hostile design
    // table cannot wrap a reward negative.
    if (__builtin_add_overflow(_numData, other._numData, &_numData)) {
        // A sum overflows only if both amounts have the same sign, so the sign of the other amount
        // picks the limit: INT64_MAX - 1 plus 5 gives INT64_MAX.
        _numData = other._numData > 0 ? INT64_MAX : INT64_MIN;
    }
    _doubleData += other._doubleData;
    return true;
}

// Keeps the order of first appearance: amounts A 1, B 2, A 3 become A 4, B 2.
std::vector<RewardConfig> RewardConfig::Combine(std::span<const RewardConfig> rewards) {
    std::vector<RewardConfig> combined;
    for (const auto& reward : rewards) {
        bool absorbed = false;
        for (auto& entry : combined) {
            if (entry.TryCombine(reward)) {
                absorbed = true;
                break;
            }
        }
        if (!absorbed) combined.push_back(reward.GetCopy());
    }
    return combined;
}

// An empty argument means "keep the current text", so this method cannot clear one.
void RewardConfig::UpdateStringData(const std::string& data, const std::string& additionalData) {
    if (!data.empty()) _data = data;
    if (!additionalData.empty()) _additionalData = additionalData;
}

std::string RewardConfig::ToString() const {
    std::string text = RewardTypeName(_type);
    if (!Data().empty()) text += "-" + Data();
    if (!AdditionalData().empty()) text += "-" + AdditionalData();
    if (_numData > 0) text += fmt::format("-{}", _numData);
    if (_doubleData > 0) text += fmt::format("-{}", _doubleData);
    return text;
}

}  // namespace veloria
