#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// Decodes UTF-8; each malformed or truncated sequence becomes one U+FFFD, so text from anywhere is safe to
/// draw.
[[nodiscard]] std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);
[[nodiscard]] std::string Encode(std::u32string_view text);

}  // namespace engine::utf8
