#pragma once

#include <cstdint>
#include <string>

namespace veloria {

/// What one evaluation of a formula gave: the value, or the reason it failed.
struct FormulaResult {
    /// The formula's expression as the designer wrote it.
    std::string EvaluatedFormula;
    double Result = 0;
    /// Set only when the formula is a whole constant above 1e9, which a double could not hold exactly.
    std::int64_t LongResult = 0;
    /// Empty on success.
    std::string Exception;

    [[nodiscard]] bool Succeeded() const { return Exception.empty(); }
    [[nodiscard]] std::string ToString() const;
};

}  // namespace veloria
