#include "game/startup/formulas/formula.h"

#include "game/startup/formulas/formula_text.h"

#include <fmt/format.h>
#include <muParser.h>

#include <charconv>
#include <cmath>
#include <map>

namespace veloria {

namespace {

constexpr double kLongConstantThreshold = 1e9;

std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// The text as a plain number: spaces around it, a sign, a decimal point and an exponent allowed.
std::optional<double> ReadDoubleConstant(std::string_view text) {
    text = TrimSpaces(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// The text as a whole 64-bit number: spaces and a sign only.
std::optional<std::int64_t> ReadLongConstant(std::string_view text) {
    text = TrimSpaces(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Keeps what follows the first colon, then what precedes the first line break, trimmed.
std::string CleanMessage(std::string message) {
    if (const auto colon = message.find(':'); colon != std::string::npos) message.erase(0, colon + 1);
    if (const auto newline = message.find('\n'); newline != std::string::npos) message.erase(newline);
    return std::string(TrimSpaces(message));
}

double Pow(double base, double exponent) { return std::pow(base, exponent); }

}  // namespace

/// The evaluator for one prepared expression, with the variables it was given so far. Variables are named
/// with their brackets ("[b]"), so a word of the designer's text can never reach one of the evaluator's own
/// functions or constants.
class Formula::Compiled {
public:
    explicit Compiled(const std::string& prepared) {
        _parser.DefineNameChars("0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ[]");
        _parser.ClearFun();
        _parser.ClearConst();
        _parser.ClearPostfixOprt();
        _parser.DefineFun("Pow", Pow);
        _parser.SetExpr(prepared);
    }

    void Bind(std::string_view name, float value) {
        const std::string key = "[" + std::string(name) + "]";
        auto [slot, added] = _values.try_emplace(key, 0.0);
        slot->second = static_cast<double>(value);
        if (added) _parser.DefineVar(key, &slot->second);
    }

    double Evaluate() { return _parser.Eval(); }

private:
    mu::Parser _parser;
    // Node-based, so the addresses given to the parser stay valid.
    std::map<std::string, double> _values;
};

std::string FormulaResult::ToString() const {
    if (!Succeeded()) return EvaluatedFormula + " failed: " + Exception;
    return fmt::format("{} = {}", EvaluatedFormula, Result);
}

Formula::Formula() = default;
Formula::Formula(std::string id, std::string name, std::string expression)
    : _id(std::move(id)), _name(std::move(name)), _stringExpression(std::move(expression)) {}
Formula::~Formula() = default;
Formula::Formula(const Formula& other)
    : _id(other._id), _name(other._name), _stringExpression(other._stringExpression) {}
Formula& Formula::operator=(const Formula& other) {
    if (this != &other) {
        _id = other._id;
        _name = other._name;
        _stringExpression = other._stringExpression;
        Refresh();
    }
    return *this;
}
Formula::Formula(Formula&&) noexcept = default;
Formula& Formula::operator=(Formula&&) noexcept = default;

void Formula::Set(std::string expression) {
    _stringExpression = std::move(expression);
    Refresh();
}

void Formula::Refresh() {
    _preparedStringExpression.clear();
    _expression.reset();
    _doubleConstantValue.reset();
    _longConstantValue.reset();
}

std::unique_ptr<IFormula> Formula::Copy() const {
    return std::make_unique<Formula>(_id, _name, _stringExpression);
}

void Formula::CopyFrom(const IFormula& source) {
    if (source.Id() != _id) return;
    _name = source.Name();
    _stringExpression = source.StringExpression();
}

void Formula::Prepare() {
    _preparedStringExpression = PrepareFormula(_stringExpression);
    _doubleConstantValue = ReadDoubleConstant(_preparedStringExpression);
    if (_doubleConstantValue && *_doubleConstantValue > kLongConstantThreshold) {
        _longConstantValue = ReadLongConstant(_preparedStringExpression);
    }
}

FormulaResult Formula::Evaluate(FormulaVariables variables) {
    if (_preparedStringExpression.empty()) Prepare();
    if (_longConstantValue) {
        return {_stringExpression, static_cast<double>(*_longConstantValue), *_longConstantValue, {}};
    }
    if (_doubleConstantValue) return {_stringExpression, *_doubleConstantValue, 0, {}};
    try {
        if (!_expression) _expression = std::make_unique<Compiled>(_preparedStringExpression);
        for (const auto& [name, value] : variables) _expression->Bind(name, value);
        const double value = _expression->Evaluate();
        // A value that is not a number cannot price or pay anything; treat it as the failure it is.
        if (std::isnan(value)) return {_stringExpression, 0, 0, "the result is not a number"};
        return {_stringExpression, value, 0, {}};
    } catch (const mu::Parser::exception_type& error) {
        const std::string& token = error.GetToken();
        if (error.GetCode() == mu::ecUNASSIGNABLE_TOKEN && token.size() > 2 && token.front() == '[' &&
            token.back() == ']') {
            return {_stringExpression, 0, 0,
                    "the variable " + token.substr(1, token.size() - 2) + " has no value"};
        }
        return {_stringExpression, 0, 0, CleanMessage(error.GetMsg())};
    } catch (const std::exception& error) {
        return {_stringExpression, 0, 0, CleanMessage(error.what())};
    }
}

}  // namespace veloria
