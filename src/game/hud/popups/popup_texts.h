#pragma once

#include <string>
#include <string_view>

namespace veloria {

/// `text` with every `mark` replaced by `value` (the "*" and "@" placeholders of the game's texts).
[[nodiscard]] std::string ReplaceEvery(std::string text, std::string_view mark, std::string_view value);

}  // namespace veloria
