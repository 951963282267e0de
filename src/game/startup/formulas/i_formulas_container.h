#pragma once

#include "game/startup/formulas/i_formula.h"

#include <string_view>
#include <vector>

namespace veloria {

/// The named formulas of the economy.
class IFormulasContainer {
public:
    virtual ~IFormulasContainer() = default;
    /// Every formula, in list order.
    [[nodiscard]] virtual std::vector<IFormula*> ExistingFormulas() = 0;
    /// The first formula with exactly this id, or null.
    [[nodiscard]] virtual IFormula* Get(std::string_view formulaId) = 0;
    /// Drops every formula's cache, after the editor changed an expression.
    virtual void OnFormulaUpdated() = 0;
    virtual void CopyJsonToClipboard() = 0;
    virtual void LoadJsonFromClipboard() = 0;
    virtual void CopyTableToClipboard() = 0;
    virtual void SaveJsonToPreferences() = 0;
    virtual void LoadJsonFromPreferences() = 0;
};

}  // namespace veloria
