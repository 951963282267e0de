/*
 * Animates two amounts from zero to their targets over one second, each in its own sequence, and
 * writes every step through ShortNumber. Calling Init again restarts both.
 */
#include "game/boosts/idle/income_section.h"

#include "engine/data/component_registry.h"
#include "engine/scene/runtime.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/label.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace veloria {

VELORIA_COMPONENT(IncomeSection);

namespace {

constexpr engine::Seconds kCount{1.0};

/// "", k, M, B, T, then aa to az and ba to bz.
const std::array<std::string, 57>& Suffixes() {
    static const auto table = [] {
        std::array<std::string, 57> suffixes{"", "k", "M", "B", "T"};
        std::size_t i = 5;
        // Two first letters times 26 second ones add 52 entries to the 5 above, exactly filling
        // the 57.
        for (char first : {'a', 'b'})
            for (char second = 'a'; second <= 'z'; ++second) suffixes[i++] = std::string{first, second};
        return suffixes;
    }();
    return table;
}

}  // namespace

std::string IncomeSection::ShortNumber(std::int64_t value) {
    double x = static_cast<double>(value);
    std::size_t unit = 0;
    if (value >= 900) {
        do {
            // Cuts to one decimal and never rounds up: 1234 becomes 12, then 1.2. 900,000 first
            // becomes 900, which is still large enough for another pass and ends as 0.9M.
            x = std::floor(x / 100) / 10;
            ++unit;
        } while (unit + 1 < Suffixes().size() && x >= 900);
    }
    // Whole values drop the decimal, so 12,000 reads 12k.
    const std::string digits = x != std::floor(x) ? fmt::format("{:.1f}", x) : fmt::format("{}", x);
    return digits + Suffixes()[unit];
}

void IncomeSection::Init(Settings settings) {
    // Stored in the member because the tween callbacks read the targets from there on each step.
    _settings = settings;
    auto& tweens = GetRuntime().GetTweens();
    _moneyCount.Kill();
    _expCount.Kill();
    _moneyCount = tweens.NewSequence(*this);
    _moneyCount.Append(tweens.FromTo<double>(
        *this,
        [this](const double& progress) {
            const auto shown = static_cast<std::int64_t>(std::llround(_settings.money * progress));
            if (_money) _money->SetMarkup("<size=60><sprite=1><size=55>+" + ShortNumber(shown));
        },
        0.0, 1.0, kCount));
    _expCount = tweens.NewSequence(*this);
    _expCount.Append(tweens.FromTo<double>(
        *this,
        [this](const double& progress) {
            const auto shown = static_cast<std::int64_t>(std::llround(_settings.exp * progress));
            if (_expirience) _expirience->SetText("Exp. +" + ShortNumber(shown));
        },
        0.0, 1.0, kCount));
}

}  // namespace veloria
