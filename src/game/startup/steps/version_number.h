#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace veloria {

/// Two to four dot-separated non-negative numbers, such as "1.10.0"; none for anything else.
[[nodiscard]] std::optional<std::vector<long long>> ParseVersion(std::string_view text);

/// Below 0 when `a` is older than `b`, 0 when equal, above 0 when newer. Parts compare from the left and a
/// missing part ranks below any present one, so 1.2 is older than 1.2.0.
[[nodiscard]] int CompareVersions(const std::vector<long long>& a, const std::vector<long long>& b);

}  // namespace veloria
