#pragma once

#include <string>
#include <string_view>

namespace veloria {

/// Turns the designers' formula text into the evaluator's: every word becomes a variable written [name], and
/// [base^exponent] becomes Pow(base, exponent). "b*[1.05^lvl]" gives "[b]*Pow(1.05, [lvl])".
std::string PrepareFormula(std::string_view expression);

}  // namespace veloria
