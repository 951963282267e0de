/*
 * Builds the help desk's mailto link and escapes the player's id byte by byte, so that an '&' or
 * '?' in it stays part of the body text.
 */
#include "game/hud/popups/settings/support_mail.h"

#include <array>

namespace veloria {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string encoded;
    encoded.reserve(text.size());
    for (const char raw : text) {
        // `char` may be signed; a byte such as 0xE9 would then be negative and index outside
        // `kHex`. As unsigned it splits into 14 and 9 and gives "%E9".
        const auto c = static_cast<unsigned char>(raw);
        if (IsUnreserved(c)) {
            encoded += raw;
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

std::string SupportMailLink(std::string_view address, std::string_view userId) {
    // The address is the game's own; only the id comes from outside.
    return "mailto:" + std::string(address) + "?subject=I%20have%20a%20trouble&body=My%20UUID:%20" +
           PercentEncode(userId);
}

}  // namespace veloria
