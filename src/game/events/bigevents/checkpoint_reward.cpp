/*
 * Turns an amount text such as "250" or "b*5" into a whole-number amount and keeps it current.
 * Resolve parses the text on demand, and the methods that read the amount call it first, so no
 * separate set-up call is needed. Resolve writes a constant straight into the observable amount,
 * while an income-based amount is written by the subscription that SetIncomeValue opens. Copies
 * freeze the current amount.
 */
#include "game/events/bigevents/checkpoint_reward.h"

#include "game/framework/helpers/text_helpers.h"

#include <boost/describe/enum_to_string.hpp>

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace veloria {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// The number of an amount text: a decimal (sign, point and exponent allowed), else a whole number, else 0.
float ReadNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a leading minus but no plus, so the plus is dropped by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return 0;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12.5" gives 12.5, whereas "12x" falls through both parses
    // and ends as 0.
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value)) return value;
    std::int64_t whole = 0;
    const auto [wholeEnd, wholeError] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (wholeError == std::errc() && wholeEnd == text.data() + text.size()) return static_cast<float>(whole);
    return 0;
}

/// Truncates toward zero; amounts past the 64-bit range stop at its ends.
std::int64_t Truncate(float value) {
    if (!std::isfinite(value)) return 0;
    // As a float the 64-bit maximum rounds up to 2^63, one past the range, so >= is needed:
    // casting 2^63 itself would be undefined.
    constexpr auto max = static_cast<float>(std::numeric_limits<std::int64_t>::max());
    if (value >= max) return std::numeric_limits<std::int64_t>::max();
    if (value <= -max) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

}  // namespace

CheckpointReward::CheckpointReward(RewardType type, std::string numFormula, veloria::Rarity rarity)
    : Type(type), NumFormula(std::move(numFormula)), Rarity(rarity) {}

CheckpointReward::~CheckpointReward() { Dispose(); }

void CheckpointReward::Resolve() {
    // A constant is parsed once. Returning here also keeps a sum that TryCombine stored, which a
    // second pass would overwrite with the parsed number.
    if (_baseValue && _isConstantValue) return;
    // "b*5": the first piece says whether the last is minutes of income; pieces between are ignored.
    const std::string_view text = NumFormula;
    // "b*5" gives first "b" and last "5"; "250" has no star, so both pieces are the whole text and
    // the amount is constant.
    const std::string_view first = text.substr(0, text.find('*'));
    const auto lastStar = text.rfind('*');
    const std::string_view last = lastStar == std::string_view::npos ? text : text.substr(lastStar + 1);
    _baseValue = ReadNumber(last);
    _isConstantValue = !SafeEquals(first, "b");
    if (*_isConstantValue) _rewardNum.Set(Truncate(*_baseValue));
}

const engine::ReadOnlyProperty<std::int64_t>& CheckpointReward::RewardNum() {
    Resolve();
    return _rewardNum;
}

void CheckpointReward::SetIncomeValue(const engine::ReadOnlyProperty<float>& incomePerMinute) {
    if (_income == &incomePerMinute) return;
    // The kind must be known before the constant check below decides whether to subscribe.
    Resolve();
    _income = &incomePerMinute;
    _incomeSubscription.Dispose();
    if (_isConstantValue.value_or(true)) return;
    // With "b*5" an income of 12.5 gives 62.5, stored as 62.
    _incomeSubscription = incomePerMinute.Subscribe(
        *this, [this](const float& income) { _rewardNum.Set(Truncate(_baseValue.value_or(0) * income)); });
}

RewardConfig CheckpointReward::ToRewardConfig() {
    Resolve();
    std::string data;
    if (Type == RewardType::Lootbox) data = boost::describe::enum_to_string(Rarity, "None");
    return RewardConfig(Type, std::move(data), std::string(), _rewardNum.Value(), 0, std::string(), false);
}

std::unique_ptr<CheckpointReward> CheckpointReward::GetCopy() {
    Resolve();
    auto copy = std::make_unique<CheckpointReward>(Type, NumFormula, Rarity);
    // The copy keeps the amount it was made with.
    copy->_baseValue = static_cast<float>(_rewardNum.Value());
    // With both optionals set, Resolve returns at once on the copy, so its formula text is not
    // parsed and SetIncomeValue opens no subscription.
    copy->_isConstantValue = true;
    copy->_rewardNum.Set(_rewardNum.Value());
    return copy;
}

bool CheckpointReward::TryCombine(CheckpointReward* other) {
    if (!other || other->Type != Type) return false;
    if (Type == RewardType::Lootbox && other->Rarity != Rarity) return false;
    // Resolving after the sum was stored would replace a constant's sum with its parsed amount.
    Resolve();
    const std::int64_t sum = _rewardNum.Value() + other->RewardNum().Value();
    _rewardNum.Set(sum);
    return true;
}

std::string CheckpointReward::ToString() {
    return fmt::format("{} {} {}", boost::describe::enum_to_string(Type, "None"),
                       boost::describe::enum_to_string(Rarity, "None"), RewardNum().Value());
}

void CheckpointReward::Dispose() {
    _incomeSubscription.Dispose();
    // Forgetting the income lets a later SetIncomeValue with the same property subscribe again.
    _income = nullptr;
}

}  // namespace veloria
