#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veloria {

/// The standard Base64 form (with padding) of the text's bytes; empty for an empty text.
[[nodiscard]] std::string Base64Encode(std::string_view text);
/// The text whose Base64 form is given; empty for an empty input, nothing for input that is not Base64.
[[nodiscard]] std::optional<std::string> Base64Decode(std::string_view base64);

}  // namespace veloria
