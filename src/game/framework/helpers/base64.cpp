/*
 * Turns bytes into padded Base64 text and back, three bytes to four letters at a time. Both
 * directions share one alphabet: encoding indexes it directly, decoding uses a reverse table built
 * from it at compile time, so the two cannot drift apart. Decoding is strict and gives up at the
 * first character out of place.
 */
#include "game/framework/helpers/base64.h"

#include <array>
#include <cstdint>

namespace veloria {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> DecodeTable() {
    std::array<std::int8_t, 256> table{};
    // -1 marks a byte that is no Base64 letter, '=' included; 0 would not do, since it is the
    // value of 'A'.
    table.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

}  // namespace

std::string Base64Encode(std::string_view text) {
    std::string out;
    out.reserve((text.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < text.size(); i += 3) {
        const std::size_t left = text.size() - i;
        // The cast keeps a byte from 0x80 up from sign-extending over the rest of the group. A
        // lone "M" (0x4D) gives 0x4D0000, so indices 19 and 16 and the text "TQ==".
        std::uint32_t group = static_cast<unsigned char>(text[i]) << 16;
        if (left > 1) group |= static_cast<unsigned char>(text[i + 1]) << 8;
        if (left > 2) group |= static_cast<unsigned char>(text[i + 2]);
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view base64) {
    static constexpr auto kTable = DecodeTable();
    if (base64.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(base64.size() / 4 * 3);
    for (std::size_t i = 0; i < base64.size(); i += 4) {
        const bool last = i + 4 == base64.size();
        int padding = 0;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = base64[i + j];
            // Padding counts only in the last two places of the final group; any other '=' falls
            // through to the table and is rejected there.
            if (c == '=' && last && j >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            const auto value = kTable[static_cast<unsigned char>(c)];
            if (value < 0 || padding > 0) return std::nullopt;  // a letter after padding is not Base64 either
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        out += static_cast<char>((group >> 16) & 0xFF);
        if (padding < 2) out += static_cast<char>((group >> 8) & 0xFF);
        if (padding < 1) out += static_cast<char>(group & 0xFF);
    }
    return out;
}

}  // namespace veloria
