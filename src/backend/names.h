#pragma once

#include <string_view>

namespace backend {

/// A user id as the backend makes them, or the shared editor node's name: letters, digits, '-' and '_'.
[[nodiscard]] bool IsValidUserId(std::string_view id);

/// A storage object name: one path segment of letters, digits, '-', '_' and '.', not starting with '.'.
/// Rejects everything that could leave the storage folder.
[[nodiscard]] bool IsSafeObjectName(std::string_view name);

}  // namespace backend
