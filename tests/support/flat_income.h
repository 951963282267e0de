#pragma once

#include "game/startup/formulas/formula_inputs.h"

namespace testing_support {

/// A salon that earns 60 coins a minute, for the formulas over `b`.
class FlatIncome final : public veloria::ISalonIncome {
public:
    [[nodiscard]] float IncomePerMinute() const override { return 60; }
    [[nodiscard]] float BaseIncome() const override { return 1; }
    [[nodiscard]] float BaseIncomeMultiplier() const override { return 1; }
    [[nodiscard]] float BaseIncomeGapModifier() const override { return 0; }
};

}  // namespace testing_support
