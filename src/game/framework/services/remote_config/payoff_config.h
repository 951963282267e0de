#pragma once

#include <cstdint>

namespace veloria {

/// How a customer's payoff is split between the employee's tips and what the customer saves.
class IPayoffConfig {
public:
    virtual ~IPayoffConfig() = default;
    [[nodiscard]] virtual std::int32_t EmployeeTipsInPercents() const = 0;
    [[nodiscard]] virtual std::int32_t CustomerSavedMoneyInPercents() const = 0;
    [[nodiscard]] virtual std::int64_t CalculateEmployeeTips(std::int64_t originalPayoff) const = 0;
    [[nodiscard]] virtual std::int64_t CalculateCustomerSavedMoney(std::int64_t originalPayoff) const = 0;
};

/// The fixed even split.
class PayoffConfig final : public IPayoffConfig {
public:
    [[nodiscard]] std::int32_t EmployeeTipsInPercents() const override { return 50; }
    [[nodiscard]] std::int32_t CustomerSavedMoneyInPercents() const override { return 50; }
    [[nodiscard]] std::int64_t CalculateEmployeeTips(std::int64_t originalPayoff) const override;
    [[nodiscard]] std::int64_t CalculateCustomerSavedMoney(std::int64_t originalPayoff) const override;
};

/// The episode that the end-of-episode screen names for a level counted from 0.
struct LevelToEpisodeConverter {
    [[nodiscard]] static std::int32_t GetEpisode(std::int32_t level);
};

}  // namespace veloria
