/*
 * Compares texts without regard to case, shortens type names, strips the wrapping from outside
 * JSON and orders dotted versions. No state is kept between calls. A version check first refuses
 * blank texts, then parses both versions into four numbers each and compares those from left to
 * right.
 */
#include "game/framework/helpers/text_helpers.h"

#include "engine/text/case_mapping.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace veloria {
namespace {

// The language is fixed, so a comparison does not depend on the player's own.
std::string Folded(std::string_view text) { return engine::UpperCase(text, "en"); }

// `what` must not be empty: an empty match would be found at the same place forever.
void EraseAll(std::string& text, std::string_view what) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

/// The parts of a version; a part that is not there is -1, so it ranks below 0.
using VersionParts = std::array<std::int64_t, 4>;

void RequireVersion(std::string_view text, const char* parameter) {
    const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
    if (blank) throw std::invalid_argument(std::string("Version should not be empty. (") + parameter + ")");
}

// "1.2.0" gives {1, 2, 0, -1}; "1", "1.2." and "1.2b" throw.
VersionParts ParseVersion(std::string_view text, const char* parameter) {
    VersionParts parts{-1, -1, -1, -1};
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        const auto part =
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        std::int64_t value = -1;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The count is tested first, so a fifth part throws before it could be written past the
        // array. The test of `end` refuses a part that is a number only at its start, such as
        // "2b".
        if (count == parts.size() || part.empty() || error != std::errc() ||
            end != part.data() + part.size() || value < 0 ||
            value > std::numeric_limits<std::int32_t>::max()) {
            throw std::invalid_argument(std::string("Invalid version format. (") + parameter + ")");
        }
        parts[count++] = value;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (count < 2) throw std::invalid_argument(std::string("Invalid version format. (") + parameter + ")");
    return parts;
}

}  // namespace

bool SafeEquals(std::string_view a, std::string_view b) { return a == b || Folded(a) == Folded(b); }

bool SafeContains(std::string_view text, std::string_view part) {
    return Folded(text).find(Folded(part)) != std::string::npos;
}

std::string GetClearTypeNameString(const TypeIdentity& type) {
    if (type.Empty()) return "unknown";
    const std::string& name = type.Name();
    const auto colons = name.rfind("::");
    const auto dot = name.rfind('.');
    std::size_t cut = std::string::npos;
    if (colons != std::string::npos) cut = colons + 2;
    // The later separator wins: in "a::b.C" the cut moves from 3 to 5 and leaves "C".
    if (dot != std::string::npos && (cut == std::string::npos || dot + 1 > cut)) cut = dot + 1;
    return cut == std::string::npos ? name : name.substr(cut);
}

std::string CleanExternalJsonData(std::string_view input) {
    std::string text(input);
    if (text.empty()) return text;
    for (const std::string_view what : {"\\n", "\n", "\r", "\\r"}) EraseAll(text, what);
    // The search goes on after the quote that stays, so that quote cannot join the next pair: four
    // quotes in a row become two.
    for (auto at = text.find("\"\""); at != std::string::npos; at = text.find("\"\"", at + 1))
        text.erase(at, 1);
    if (text.size() > 1 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return text;
}

bool IsVersionNewerThan(std::string_view currentVersion, std::string_view otherVersion) {
    RequireVersion(currentVersion, "currentVersion");
    RequireVersion(otherVersion, "otherVersion");
    const auto current = ParseVersion(currentVersion, "currentVersion");
    const auto other = ParseVersion(otherVersion, "otherVersion");
    // Arrays compare from the first part on, so 1.10 is newer than 1.9, and equal versions give
    // false.
    return current > other;
}

}  // namespace veloria
