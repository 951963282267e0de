#pragma once

#include <string>
#include <string_view>

namespace veloria {

/// `text` with every byte outside the unreserved set of a URL (letters, digits, "-", ".", "_", "~") written
/// as %XX, so that nothing in it can add a header, a recipient or a second query to a link.
[[nodiscard]] std::string PercentEncode(std::string_view text);

/// The mail link to the help desk with the player's id in the body.
[[nodiscard]] std::string SupportMailLink(std::string_view address, std::string_view userId);

}  // namespace veloria
