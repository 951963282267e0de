#pragma once

#include "game/framework/rewards/reward_type.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace veloria {

/// One grant of value: a kind, an amount and up to three text arguments. Shop items, offers, lootboxes,
/// quests and every other source describe what they give with it, and reward handlers apply the kinds they
/// own.
class RewardConfig {
public:
    RewardConfig() = default;
    RewardConfig(RewardType type, std::optional<std::string> data, std::optional<std::string> additionalData,
                 std::int64_t numData, double doubleData, std::optional<std::string> exclusionKey,
                 bool hideInView);

    [[nodiscard]] RewardType GetRewardType() const { return _type; }
    /// The texts; a null text reads as empty, as handlers treat both alike.
    [[nodiscard]] const std::string& Data() const { return TextOf(_data); }
    [[nodiscard]] const std::string& AdditionalData() const { return TextOf(_additionalData); }
    [[nodiscard]] const std::string& ExclusionKey() const { return TextOf(_exclusionKey); }
    [[nodiscard]] std::int64_t NumData() const { return _numData; }
    [[nodiscard]] double DoubleData() const { return _doubleData; }
    [[nodiscard]] bool HideInView() const { return _hideInView; }

    [[nodiscard]] RewardConfig GetCopy() const { return *this; }

    /// Absorbs `other` when it is the same grant (kind and all three texts, null equal only to null).
    bool TryCombine(const RewardConfig& other);
    /// Merges a sequence into a new list, each reward into the first entry that takes it; inputs are
    /// untouched.
    static std::vector<RewardConfig> Combine(std::span<const RewardConfig> rewards);

    /// Replaces each text that is given non-empty.
    void UpdateStringData(const std::string& data, const std::string& additionalData);

    /// "Soft-150", "Skin-chair-gold": the kind, then the parts that are set.
    [[nodiscard]] std::string ToString() const;

    bool operator==(const RewardConfig&) const = default;

private:
    static const std::string& TextOf(const std::optional<std::string>& text);

    RewardType _type = RewardType::None;
    std::optional<std::string> _data;
    std::optional<std::string> _additionalData;
    std::optional<std::string> _exclusionKey;
    std::int64_t _numData = 0;
    double _doubleData = 0;
    bool _hideInView = false;

    BOOST_DESCRIBE_CLASS(RewardConfig, (), (), (),
                         (_type, _data, _additionalData, _exclusionKey, _numData, _doubleData, _hideInView))
};

}  // namespace veloria
