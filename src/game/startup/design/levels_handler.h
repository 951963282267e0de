#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace veloria {

/// The design table of the player's levels: border k is the total experience at which level k (counted
/// from 0) ends. Lookups on a table that is too short give level 0 and zero ranges instead of failing.
class LevelsHandler {
public:
    /// The smallest and largest experience of a level.
    using Range = std::pair<std::int32_t, std::int32_t>;

    LevelsHandler() = default;
    explicit LevelsHandler(std::vector<std::int32_t> borders) : _borders(std::move(borders)) {}

    /// The level that `experience` falls in, and its range; at or beyond the last border, the last level.
    std::int32_t GetLevel(std::int32_t experience, Range& range) const;
    [[nodiscard]] std::int32_t GetMaxForCurrentLevel(std::int32_t level) const;
    [[nodiscard]] std::int32_t GetMinForCurrentLevel(std::int32_t level) const;
    /// The highest level.
    [[nodiscard]] std::int32_t Max() const;
    /// Sorts the borders ascending, for designers who typed them out of order.
    void Sort();

    [[nodiscard]] const std::vector<std::int32_t>& Borders() const { return _borders; }

private:
    std::vector<std::int32_t> _borders;

    [[nodiscard]] std::int32_t Border(std::int64_t index) const;

    BOOST_DESCRIBE_CLASS(LevelsHandler, (), (), (), (_borders))
};

}  // namespace veloria
