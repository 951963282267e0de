/*
 * Turns version text into a list of numbers and orders two such lists, part by part from the left.
 */
#include "game/startup/steps/version_number.h"

#include <charconv>

namespace veloria {

std::optional<std::vector<long long>> ParseVersion(std::string_view text) {
    // Line ends are dropped at the back only: "1.2\n" reads as 1.2, while "\n1.2" gives none.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    std::vector<long long> parts;
    while (true) {
        const auto dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        // An empty part catches "1..2" and "1."; nine digits at most, up to 999999999, keep the
        // conversion below from overflowing.
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        long long value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

int CompareVersions(const std::vector<long long>& a, const std::vector<long long>& b) {
    for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
        if (i >= a.size()) return -1;
        if (i >= b.size()) return 1;
        // Parts compare as numbers, so 1.10 is newer than 1.9.
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

}  // namespace veloria
