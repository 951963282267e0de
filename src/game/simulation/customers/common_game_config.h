#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace veloria {

/// The designers' shares of a payoff: what an employee takes as tips and what a customer keeps.
class CommonGameConfig {
public:
    std::int64_t EmployeeTipsInPercents = 33;
    std::int64_t CustomerSavedMoneyInPercents = 33;

    /// The asset in a design file (`_employeeTipsInPercents`, `_customerSavedMoneyInPercents`); a key left
    /// out keeps its default. Nothing, with the reason, for a file that is not such an asset.
    [[nodiscard]] static std::optional<CommonGameConfig> Load(const std::filesystem::path& file,
                                                              std::string* error = nullptr);

    /// The share of `payoff`, worked out in single precision and cut toward zero as the designers' tables
    /// are.
    [[nodiscard]] std::int64_t CalculateEmployeeTips(std::int64_t payoff) const;
    [[nodiscard]] std::int64_t CalculateCustomerSavedMoney(std::int64_t payoff) const;
};

}  // namespace veloria
