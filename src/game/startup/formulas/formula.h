#pragma once

#include "game/startup/formulas/i_formula.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>
#include <string>

namespace veloria {

/// A formula of the design data: an id, a name for the editor and the designer's expression. It prepares and
/// compiles the expression on first use and keeps it; plain numbers skip the evaluator entirely.
class Formula final : public IFormula {
public:
    Formula();
    Formula(std::string id, std::string name, std::string expression);
    ~Formula() override;
    /// Copies carry the stored fields only; their caches start empty.
    Formula(const Formula& other);
    Formula& operator=(const Formula& other);
    Formula(Formula&&) noexcept;
    Formula& operator=(Formula&&) noexcept;

    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] const std::string& Name() const override { return _name; }
    [[nodiscard]] const std::string& StringExpression() const override { return _stringExpression; }
    [[nodiscard]] const std::string& PreparedStringExpression() const { return _preparedStringExpression; }

    void Set(std::string expression) override;
    FormulaResult Evaluate(FormulaVariables variables) override;
    [[nodiscard]] std::unique_ptr<IFormula> Copy() const override;
    void CopyFrom(const IFormula& source) override;
    /// Drops everything derived from the expression.
    void Refresh();

private:
    class Compiled;

    std::string _id;
    std::string _name;
    std::string _stringExpression;

    std::string _preparedStringExpression;
    std::unique_ptr<Compiled> _expression;
    std::optional<double> _doubleConstantValue;
    std::optional<std::int64_t> _longConstantValue;

    void Prepare();

    BOOST_DESCRIBE_CLASS(Formula, (), (), (), (_id, _name, _stringExpression))
};

}  // namespace veloria
