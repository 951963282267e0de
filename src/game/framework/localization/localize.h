#pragma once

#include <boost/describe/enum_to_string.hpp>

#include <string>
#include <string_view>
#include <type_traits>

namespace veloria {

// One-call lookups on the process-wide localization, for code that is not handed the service. Without a
// localization every key shows as itself.

[[nodiscard]] std::string Localize(std::string_view key);
[[nodiscard]] bool HasLocalization(std::string_view key);

/// The text of `prefix` followed by the enumerator's name: `LocalizeNamed("skin_", SkinType::Gold)` looks up
/// "skin_Gold" (stored as SKIN_GOLD).
template <class Enum>
    requires std::is_enum_v<Enum>
[[nodiscard]] std::string LocalizeNamed(std::string_view prefix, Enum value) {
    return Localize(std::string(prefix) + boost::describe::enum_to_string(value, ""));
}

}  // namespace veloria
