#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace veloria {

/// A variable bound for one evaluation: its name in the expression and its value. Values are 32-bit floats,
/// as every value the economy binds is one.
using FormulaVariable = std::pair<std::string_view, float>;
using FormulaVariables = std::span<const FormulaVariable>;

}  // namespace veloria
