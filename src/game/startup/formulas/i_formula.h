#pragma once

#include "game/startup/formulas/formula_result.h"
#include "game/startup/formulas/formula_variables.h"

#include <memory>
#include <string>

namespace veloria {

/// One named formula of the economy.
class IFormula {
public:
    virtual ~IFormula() = default;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual const std::string& StringExpression() const = 0;
    /// Replaces the expression; the next evaluation prepares it afresh.
    virtual void Set(std::string expression) = 0;
    /// Never throws: evaluation errors come back in the result.
    virtual FormulaResult Evaluate(FormulaVariables variables) = 0;
    [[nodiscard]] virtual std::unique_ptr<IFormula> Copy() const = 0;
    /// Takes the name and expression of a formula with the same id; others are ignored.
    virtual void CopyFrom(const IFormula& source) = 0;
};

}  // namespace veloria
