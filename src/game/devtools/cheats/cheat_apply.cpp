/*
 * Turns the raw texts of the cheat panel into checked numbers and formats its figures for display.
 * ReadApply compares each input with its text at opening, runs the edited ones through
 * ParseInteger or ParseNumber, and returns the changes to make without making them. The functions
 * share no state.
 */
#include "game/devtools/cheats/cheat_apply.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace veloria::cheats {

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars accepts no leading plus, so "+50" would be refused without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping before the end counts as a failure: "12.5" parses as 12 with ".5" left over and is
    // refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

namespace {

template <class T>
std::optional<T> InRange(std::optional<std::int64_t> value) {
    // 3000000000 passes the 64-bit parse but does not fit an int32 field; it is refused here, not
    // cut down by the cast.
    if (!value || *value < std::numeric_limits<T>::min() || *value > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(*value);
}

}  // namespace

// The lambda lets a bad wallet text return early while the time scale is still read. With
// experience edited to "10" and coins to "12x", the experience is kept and the gems are skipped.
ApplyResult ReadApply(const ApplyInputs& inputs) {
    ApplyResult result;
    // The wallet, in order; the first edited text that is no integer ends it.
    [&] {
        if (inputs.experience.Edited()) {
            result.experience = InRange<std::int32_t>(ParseInteger(inputs.experience.text));
            if (!result.experience) return;
        }
        if (inputs.coins.Edited()) {
            result.coins = InRange<std::int64_t>(ParseInteger(inputs.coins.text));
            if (!result.coins) return;
        }
        if (inputs.gems.Edited()) result.gems = InRange<std::int32_t>(ParseInteger(inputs.gems.text));
    }();
    if (!inputs.timeScale.Edited()) return result;
    const auto scale = ParseNumber(inputs.timeScale.text);
    // std::from_chars also reads "inf" and "nan", so finiteness needs its own test.
    if (!scale || !std::isfinite(*scale) || *scale <= 0)
        result.timeScaleRefused = true;
    else
        result.timeScale = *scale;
    return result;
}

std::string StatusText(const StatusFigures& f) {
    return fmt::format("Max service exp: {}\n", f.maxServiceExp) +
           fmt::format("Max service profit: {}\n Current buffs:\n", f.maxServiceProfit) +
           fmt::format("Exp: {}\n", f.expMultiplier) + fmt::format("Coins: {}\n", f.coinsMultiplier) +
           fmt::format("VIP: (special: {}) (bought: {})\n", FlagText(f.specialVip), FlagText(f.boughtVip)) +
           fmt::format("Purchases: (Ads free: {}) (x2 coins: {}) x2 exp: {}", FlagText(f.adsFree),
                       f.softMultiplier, f.experienceMultiplier);
}

std::string SessionTimerText(std::chrono::seconds elapsed) {
    const auto total = elapsed.count() < 0 ? 0 : elapsed.count();
    // 90061 seconds are 25 hours, 1 minute and 1 second, shown as 01:01:01.
    const auto hours = (total / 3600) % 24;
    return fmt::format("{:02}:{:02}:{:02}", hours, (total / 60) % 60, total % 60);
}

}  // namespace veloria::cheats
