#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veloria::cheats {

/// One text input of the panel: what it shows now and what it showed when the panel opened.
struct EditedText {
    std::string text;
    std::string shown;
    [[nodiscard]] bool Edited() const { return text != shown; }
};

/// What the panel's apply button reads.
struct ApplyInputs {
    EditedText experience, coins, gems, timeScale;
};

/// What applying changes. Wallet fields the developer left as shown are skipped, so an experience with a
/// fraction shown at opening does not stop the coins and gems; the first edited field that is not an integer
/// ends the wallet's changes there. A time scale must be a finite number above 0.
struct ApplyResult {
    std::optional<std::int32_t> experience;
    std::optional<std::int64_t> coins;
    std::optional<std::int32_t> gems;
    std::optional<double> timeScale;
    bool timeScaleRefused = false;  ///< the apply stops there, the panel stays open
};
[[nodiscard]] ApplyResult ReadApply(const ApplyInputs& inputs);

[[nodiscard]] std::optional<std::int64_t> ParseInteger(std::string_view text);
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text);

/// The panel's economy figures.
struct StatusFigures {
    std::int32_t maxServiceExp = 0;
    std::int64_t maxServiceProfit = 0;
    float expMultiplier = 1, coinsMultiplier = 1;
    bool specialVip = false, boughtVip = false;
    bool adsFree = false;
    float softMultiplier = 1, experienceMultiplier = 1;
};
[[nodiscard]] std::string StatusText(const StatusFigures& figures);

/// "hh:mm:ss" of a session's length, whole days dropped.
[[nodiscard]] std::string SessionTimerText(std::chrono::seconds elapsed);

/// "True" or "False", as the developer panels write flags.
[[nodiscard]] inline const char* FlagText(bool value) { return value ? "True" : "False"; }

}  // namespace veloria::cheats
