#pragma once

#include <string_view>

namespace veloria {

/// Whether a backend user id may name a save file and a cloud node: 1 to 128 letters, digits, '-' and '_'.
[[nodiscard]] bool IsValidUserId(std::string_view id);

}  // namespace veloria
