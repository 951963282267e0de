#pragma once

#include <cstdint>

namespace veloria {

/// What the salon's best service earns, as the save document sums it up for the backend: the profit and the
/// experience of the highest-level bought service.
class IIncomeSummary {
public:
    virtual ~IIncomeSummary() = default;
    [[nodiscard]] virtual std::int64_t MeanCoins() const = 0;
    [[nodiscard]] virtual std::int32_t MeanExp() const = 0;
};

}  // namespace veloria
