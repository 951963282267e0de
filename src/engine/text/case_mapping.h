#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Upper-cases UTF-8 text by the Unicode rules ("straße" becomes "STRASSE"), with a locale's own rules where
/// it has them ("tr": "i" becomes "İ"). Text keys are compared this way, and titles drawn in capitals.
[[nodiscard]] std::string UpperCase(std::string_view text, const char* locale = "");

}  // namespace engine
